#pragma once
// What the tests read from the mixer's real output, captured by SDL's disk audio driver: the
// mixer opens the device in float, interleaved stereo, at the rate asked for (the disk driver
// takes any format and rate), so the file holds the mix exactly as it was made.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

namespace mixtest {

/// Frames per second of the capture.
constexpr int kRate = 44100;
/// Interleaved channels of the capture.
constexpr int kChannels = 2;

/// Every sample of a capture file.
inline std::vector<float> readCapture(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(samples.size() * sizeof(float)),
              reinterpret_cast<char*>(samples.data()));
    return samples;
}

/// One stretch of a capture: how many samples reached full scale, its peak and its loudness.
struct Stretch {
    long fullScale = 0;  ///< samples at or beyond full scale (what a 16-bit device clips)
    float peak = 0;      ///< highest absolute sample, 0..1 of full scale
    double rmsDb = -300; ///< RMS over the stretch, dBFS
};

/// The samples [from, to) of `samples`, taken apart.
inline Stretch measure(const std::vector<float>& samples, size_t from, size_t to)
{
    Stretch s;
    to = std::min(to, samples.size());
    if (from >= to) return s;
    double energy = 0;
    for (size_t i = from; i < to; ++i) {
        const float v = std::fabs(samples[i]);
        s.fullScale += v >= 1.0f;
        s.peak = std::max(s.peak, v);
        energy += static_cast<double>(samples[i]) * samples[i];
    }
    s.rmsDb = 10 * std::log10(std::max(energy / static_cast<double>(to - from), 1e-30));
    return s;
}

} // namespace mixtest
