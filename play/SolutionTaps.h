#pragma once
// A level's committed solution read for the hint: the points its cover taps touch, in order.
// The solution is a script of the desktop host, one command a line ("4.92 tap 279 235"); only its
// taps place covers, and those that close the level's opening pages come first.

#include "core/Math.h"

#include <string>
#include <vector>

namespace play {

/// The resource name of the solution of `box` and `stage`: "solutions/B-SS.script".
std::string solutionFile(int box, int stage);

/// The cover taps of a solution script's `text`, in order, after the first `openingTaps` taps (the
/// go-on buttons of the level's opening pages). Blank lines and '#' comments are skipped, other
/// commands pass. False, with the line named in `error`, when a line has no time, or a tap lacks
/// its two numbers.
bool readCoverTaps(const std::string& text, int openingTaps, std::vector<ov::Vec2>* taps, std::string* error);

} // namespace play
