// The output limiter: transparent below its threshold, never above it, and back to full gain
// soon after a peak.

#include "platform/Limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using ov::Limiter;

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;

/// A stereo sine of `seconds` at `level` of full scale.
std::vector<float> sine(double seconds, float level)
{
    std::vector<float> s(static_cast<size_t>(seconds * kRate) * kChannels);
    for (size_t f = 0; f < s.size() / kChannels; ++f) {
        const float v = level * static_cast<float>(std::sin(2 * M_PI * 440.0 * static_cast<double>(f) / kRate));
        s[f * kChannels] = v;
        s[f * kChannels + 1] = -v;
    }
    return s;
}

float peak(const std::vector<float>& s, size_t from = 0)
{
    float p = 0;
    for (size_t i = from; i < s.size(); ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

TEST(Limiter, QuietSoundPassesUntouched)
{
    std::vector<float> s = sine(0.1, 0.8f);
    const std::vector<float> original = s;
    Limiter limiter(kRate, kChannels);
    limiter.process(s.data(), static_cast<int>(s.size() / kChannels));
    EXPECT_EQ(s, original);
    EXPECT_EQ(limiter.gain(), 1.0f);
}

TEST(Limiter, PileUpStaysUnderTheThresholdAndTheGainComesBack)
{
    std::vector<float> loud = sine(0.2, 6.0f);
    Limiter limiter(kRate, kChannels);
    limiter.process(loud.data(), static_cast<int>(loud.size() / kChannels));
    EXPECT_LE(peak(loud), Limiter::kThreshold * (1 + 1e-6f));
    EXPECT_GT(peak(loud), Limiter::kThreshold * 0.99f); // turned down just enough, not silenced

    // Silence after the pile-up: five release times later the gain is nearly whole again.
    std::vector<float> silence(static_cast<size_t>(5 * Limiter::kReleaseSeconds * kRate) * kChannels, 0.0f);
    limiter.process(silence.data(), static_cast<int>(silence.size() / kChannels));
    EXPECT_GT(limiter.gain(), 0.99f);
}

} // namespace
