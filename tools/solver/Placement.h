#pragma once
// A placement of a level's covers: one tap a cover, in queue order. A tap places the offered piece
// 30 points above the finger (never lower than the boundary line), so a tap is the whole of a
// placement; the time between taps lets the pieces already down settle.

#include <optional>
#include <string>
#include <vector>

// Where the solver's placements tap, in design points.
constexpr float kMinX = 8.0f;
constexpr float kMaxX = 472.0f;
/// A tap this low puts any piece on the boundary line (the piece goes 30 points above the finger).
constexpr float kMinY = 140.0f;
/// Highest tap: the piece then hangs just under the crow's path (and below the HUD's bubble button).
constexpr float kMaxY = 285.0f;

struct Tap {
    /// Game time since the level opened, in seconds.
    double time = 0;
    /// Where the finger touches, in design points.
    float x = 0;
    float y = 0;
};

struct Placement {
    /// One tap a cover, in queue order.
    std::vector<Tap> covers;

    /// The time of the last tap, in seconds.
    double lastTap() const { return covers.empty() ? 0 : covers.back().time; }
    /// The script's text: `comments` (each line gets "# "), `prefix` (script lines, as they are),
    /// the cover taps and, when `quitTime` is positive, a quit.
    std::string script(const std::vector<std::string>& comments, const std::string& prefix, double quitTime) const;
    /// "(240, 250) at 1.50 s; ..."
    std::string describe() const;
};

/// The placement of a script: its last `coverCount` taps are the covers, anything before them
/// (the taps through the story pages) goes into `prefix` as script lines. Nothing, with `error`
/// set, when the script is malformed or has too few taps.
std::optional<Placement> placementFromScript(const std::string& text, int coverCount, std::string& prefix,
                                             std::string& error);
