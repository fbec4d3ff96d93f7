#pragma once
// A peak limiter for the mixed output: below its threshold it passes the sound untouched; a peak
// above it turns the gain down at once, just enough, and the gain then recovers smoothly. So no
// sample ever leaves [-threshold, threshold], and a rare pile-up of sounds is made quieter for a
// moment instead of being clipped into a crackle.

namespace ov {

class Limiter final {
public:
    /// Highest output level, 0..1 of full scale (-1 dBFS).
    static constexpr float kThreshold = 0.89f;
    /// Time for the gain to win back most (1 - 1/e) of what a peak took, seconds.
    static constexpr float kReleaseSeconds = 0.08f;

    /// A limiter for `channels` interleaved channels at `rate` frames per second.
    Limiter(int rate, int channels);

    /// Limits `frameCount` interleaved frames in place; every channel of a frame gets one gain.
    void process(float* samples, int frameCount);
    /// The gain now, 0..1 (1: the limiter is idle).
    float gain() const { return gain_; }

private:
    int channels_;
    float recovery_; ///< share of the lost gain won back per frame
    float gain_ = 1.0f;
};

} // namespace ov
