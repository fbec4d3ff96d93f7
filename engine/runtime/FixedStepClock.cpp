/*
 * Banks display time and pays it out in whole game frames.
 */
#include "runtime/FixedStepClock.h"

#include <algorithm>
#include <cmath>

namespace ov {

void FixedStepClock::reset() { pending_ = kFrameInterval / 2; }

int FixedStepClock::advance(double seconds)
{
    if (std::isfinite(seconds) && seconds > 0) pending_ += seconds;
    // After a long stall 4.5 intervals remain: 4 run and half stays, as after reset().
    pending_ = std::min(pending_, kMaxCatchUpSteps * kFrameInterval + kFrameInterval / 2);
    const int steps = std::min(kMaxCatchUpSteps, static_cast<int>(pending_ / kFrameInterval));
    pending_ -= steps * kFrameInterval;
    return steps;
}

} // namespace ov
