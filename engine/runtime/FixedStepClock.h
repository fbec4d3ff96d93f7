#pragma once
// Turns the display's frame times into whole frames of game time. The time a display frame took
// is gathered until a game frame (kFrameInterval) is due; a display at 144 Hz runs a game frame
// on most of its frames, one at 30 Hz runs two a frame, and the game advances alike on both.
// A stall (a dragged window, a suspended laptop) brings at most kMaxCatchUpSteps game frames:
// the rest of it is dropped, so the game resumes where it stopped instead of running a burst of
// frames that would let pieces pass through one another.

#include "core/FrameTime.h"

namespace ov {

class FixedStepClock final {
public:
    /// Most game frames one display frame runs.
    static constexpr int kMaxCatchUpSteps = 4;

    FixedStepClock() { reset(); }

    /// Adds `seconds` of display time (negative or not a number counts as none); returns the
    /// game frames now due, 0 to kMaxCatchUpSteps.
    int advance(double seconds);
    /// Forgets the time gathered (the frame loop starts again). The clock keeps half a frame in
    /// hand, so that a display at the game's own rate, whose frame times wander a little about
    /// the interval, still runs exactly one game frame each.
    void reset();

private:
    double pending_ = 0;
};

} // namespace ov
