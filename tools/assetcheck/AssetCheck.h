#pragma once
// The check of one artist's file: an atlas, a bitmap font or a particle file read as the game
// reads it, described in one line.

#include <string>

namespace ov::assetcheck {

struct Verdict {
    bool ok = false;
    /// "ok atlas frames=N", "ok font glyphs=N lineHeight=H kernings=K pages=P",
    /// "ok particles max=N texture=embedded|FILE blend=SRC,DST" or "refused REASON".
    std::string line;
    /// Lines the engine logged while reading a file it took (a lowered count, skipped frames).
    std::string notes;
};

/// Reads `file` (a path, relative to the working directory or absolute) through the engine's
/// readers, with every cache emptied before and after.
Verdict check(const std::string& file);

} // namespace ov::assetcheck
