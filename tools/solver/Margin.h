#pragma once
// How far a solution's taps may move and it still wins: a player aims within a few points. The
// margin cases of a placement move all its cover taps together by d points (left, right, down, up)
// and each cover tap alone by d points the same four ways. A committed solution states its margin
// in its comment, in one of two phrases (tools/solver/README.md): the full margin of kMarginPoints,
// or the narrower widest margin found for it.

#include "tools/solver/Placement.h"

#include <string>
#include <vector>

/// The margin every solution should have, in points.
constexpr int kMarginPoints = 5;
/// The seeds the margin is judged under: seeds the proofs do not use.
constexpr unsigned kMarginSeeds[] = {7, 8};

/// One placement moved for a margin case, with its name ("all +x", "tap 2 -y", ...).
struct MarginCase {
    std::string name;
    Placement placement;
};

/// The margin cases of `placement` moved by `points`: all taps together, then each alone (none
/// more for a single tap, which moves alone as all of them do).
std::vector<MarginCase> marginCases(const Placement& placement, float points);

/// The comment line (without "# ") of a solution whose every margin case of kMarginPoints wins.
std::string fullMarginComment();
/// The comment line of a solution whose widest margin found is `points` (less than kMarginPoints).
std::string narrowMarginComment(int points);
/// Whether `line` (a comment's text) states a margin in either phrase.
bool isMarginComment(const std::string& line);
/// The margin a solution's text states: N from the narrow phrase, else kMarginPoints.
int statedMargin(const std::string& script);
