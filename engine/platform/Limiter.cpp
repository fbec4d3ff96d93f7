/*
 * Scales each frame by one gain that carries over between calls, so successive buffers of a stream
 * must pass through the same object in order.
 */
#include "platform/Limiter.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace ov {

Limiter::Limiter(int rate, int channels)
    : channels_(channels), recovery_(1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(rate))))
{
    assert(rate > 0 && channels > 0);
}

void Limiter::process(float* samples, int frameCount)
{
    for (int f = 0; f < frameCount; ++f) {
        float* frame = samples + static_cast<long>(f) * channels_;
        float peak = 0.0f;
        for (int c = 0; c < channels_; ++c) peak = std::max(peak, std::fabs(frame[c]));
        gain_ += (1.0f - gain_) * recovery_;
        // Runs after the recovery step so that the gain about to be applied is the one tested. A
        // peak of 1.78 at gain 1 sets it to 0.89 / 1.78 = 0.5; a silent frame never gets here, so
        // peak is not zero.
        if (peak * gain_ > kThreshold) gain_ = kThreshold / peak;
        if (gain_ < 1.0f) {
            for (int c = 0; c < channels_; ++c) frame[c] *= gain_;
        }
    }
}

} // namespace ov
