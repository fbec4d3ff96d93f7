#pragma once
// Re-centring a solution in its winning window: a player aims within a few points, so the placement
// should stand where every tap may move a little and the level is still won. A placement's score is
// its margin (the largest d of kMarginPoints or less such that every margin case moved 1 to d
// points wins under the margin seeds) and then how many of its full-margin cases win; only a placement
// that wins under seeds 1 to N unmoved counts. The search plays nearby placements (the best so far
// nudged) and random ones within the budget and keeps the best scored; then each cover tap in turn
// goes to the winning point of a grid around it farthest from any losing one, kept when the score
// does not drop.

#include "tools/solver/Placement.h"

#include <string>

class PlayWorkers;

struct CentreRequest {
    int box = 0;
    int stage = 1;
    /// The solution's text, comments and all.
    std::string script;
    /// Seeds 1 to this must win, unmoved.
    int seeds = 5;
    /// Wall-clock seconds of the search before the grid step.
    double budget = 60;
    /// Seed of the search's own random choices.
    unsigned seed = 0;
};

struct CentreResult {
    /// Whether any placement won under every seed (the start itself, or one found).
    bool found = false;
    Placement placement;
    /// The widest margin found, in points, and the full-margin cases won of all of them.
    int margin = -1;
    int fullMarginWins = 0;
    int fullMarginCases = 0;
    /// Placements the search played, and those that won unmoved under seed 1 and were scored.
    long tried = 0;
    long scored = 0;
    /// The script to commit: the start's comments but its margin line, the margin line, the taps
    /// before the covers, the cover taps and a quit after the latest winning run's end.
    std::string script;
};

/// Re-centres `request.script`'s placement, playing on `workers`; `error` is set (and nothing
/// found) when the script cannot be read as a placement of the level's covers.
CentreResult centreSolution(const CentreRequest& request, PlayWorkers& workers, std::string& error);
