#pragma once
// The one table of levels. Each row names a box and stage, the level function that builds its
// layout (none while the level is still to be made), how many of its machines a motor drives
// (they never come to rest), and the cover pieces the player drops, in queue order. The level
// dispatch, the play scene's cover queue, the tests and the tools all read it: a new level adds
// its own file and fills in its row.

#include "shape/GameShape.h"

#include <vector>

class b2Element;

namespace levels {

/// The kinds of cover piece, each tied to one builder call of the play scene.
enum class CoverPiece {
    WoodBox,         ///< the wooden box of box 0
    WoodBoxNamed,    ///< the wooden box "woodBox_2.png" of box 1
    BarrelNamed,     ///< the barrel "Barrel_2.png" (kind 18)
    Drum,            ///< a drum (kind 19)
    Tyre,            ///< a tyre 60 points across
    TyreNamed,       ///< the tyre "tyre_2.png" at its own size
    TriangleStatic,  ///< a yellow triangle made with the static body type (no effect on an icon)
    TriangleDynamic, ///< a yellow triangle made with the dynamic body type
};

/// The name of a cover piece's kind as reports and traces write it ("wood-box", "tyre-2", ...).
const char* coverName(CoverPiece kind);

/// A level function: builds one layout with the level builder.
using LevelFunction = void (b2Element::*)();

/// One row of the table.
struct Level {
    /// Box 0 or 1.
    int box = 0;
    /// Stage 1 to 20 within the box.
    int stage = 0;
    /// Builds the layout; none while the level is still to be laid out.
    LevelFunction build = nullptr;
    /// Machines of the layout that a motor keeps moving (a turning cross, a lift).
    int motors = 0;
    /// The cover pieces, front of the queue first.
    std::vector<CoverPiece> covers;

    /// The level's number, 1 to 40.
    int number() const { return shape::levelNumber(box, stage); }
    /// Whether the level has a layout.
    bool laidOut() const { return build != nullptr; }
};

/// Every level, in the order of their numbers (row n - 1 is level n).
const std::vector<Level>& all();
/// The row of `box` and `stage`; none for a box or stage the game lacks.
const Level* find(int box, int stage);
/// The row of level `number` (1 to 40); none for any other number.
const Level* byNumber(int number);

} // namespace levels
