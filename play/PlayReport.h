#pragma once
// What the play tells a host about a level's course, whatever the sound switches say: every cover
// dropped (its kind and where), every egg lost, the start of the rain and every decided outcome.
// The desktop host writes these into its trace (`cover KIND X Y`, `egg hit`, `egg fallen`, `rain`,
// `outcome won`, `outcome lost`), and the tools judge a run by them.

#include "physics/levels/LevelTable.h"

#include "core/Math.h"

#include <functional>
#include <string>

class PlayReport final {
public:
    /// Receives one report: its kind ("cover", "egg", "rain", "outcome") and its detail
    /// ("tyre-2 240.0 262.0", "hit", "fallen", none, "won", "lost").
    using Observer = std::function<void(const std::string& kind, const std::string& detail)>;

    /// Installs the observer of every report from now on; an empty function removes it.
    static void setObserver(Observer observer);
    /// A cover piece of `kind` was dropped at `at` (points).
    static void cover(levels::CoverPiece kind, const ov::Vec2& at);
    /// An egg was hit by a drop or killed by a blast (`fallen` false), or fell out of the scene.
    static void egg(bool fallen);
    /// The crow has faded in and the rain begins.
    static void rain();
    /// The level was won (the crow left a level not lost) or lost.
    static void outcome(bool won);

    PlayReport() = delete;
};
