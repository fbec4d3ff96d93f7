#pragma once
// The cover pieces a level offers, in queue order, as its row in the table of levels lists them.
// The icons are made as pictures only (no body), at the origin, by the level builder; the kind of
// each goes with it, so that when the player drops one the session builds that kind with a body.

#include "core/RefVector.h"
#include "physics/levels/LevelTable.h"

#include <vector>

class b2Element;
class TvSprite;

class CoverSet final {
public:
    /// The kinds of cover piece, each tied to one builder call (the table of levels lists them).
    using Piece = levels::CoverPiece;

    /// The icons of a level's pieces and their kinds, in the same order.
    struct Queue {
        ov::RefVector<TvSprite> icons;
        std::vector<Piece> kinds;
    };

    /// The pieces of `box` (0 or 1) and `stage` (1 to 20), front first; empty for any other box or stage.
    static const std::vector<Piece>& piecesFor(int box, int stage);
    /// Makes the picture of `piece` with `builder` (on the builder's layer, at the origin); none when
    /// its frame is missing.
    static TvSprite* makeIcon(b2Element& builder, Piece piece);
    /// The icons of every piece of `box` and `stage`, in order, with their kinds; pieces whose frame
    /// is missing are left out.
    static Queue build(b2Element& builder, int box, int stage);

    CoverSet() = delete;
};
