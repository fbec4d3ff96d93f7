/*
 * Mixes tones and filtered noise into one float buffer, then scales the mix to a wanted loudness.
 * Tones and noise bursts reach the buffer through put, which wraps or drops samples outside it,
 * while noiseBed writes the whole buffer directly. Both kinds of noise draw from one seeded
 * generator, so the order of the noise calls decides which random values each gets. finish belongs
 * last: it measures and scales only what has been mixed so far.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace resgen {

// Twelve semitones double the frequency: note 69 gives 440 Hz, 81 gives 880 Hz and 57 gives 220
// Hz.
double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

Synth::Synth(double seconds, bool loop, std::uint64_t seed)
    : buf_(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0f), loop_(loop),
      state_(seed * 2862933555777941757ULL + 3037000493ULL)
{}

double Synth::white()
{
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // The top 53 bits give 0 up to just under 2, so the result lies in -1 to just under 1.
    return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 52) - 1.0;
}

void Synth::put(long i, double v)
{
    const long n = static_cast<long>(buf_.size());
    // The second modulo handles negative positions: with n = 100, -3 becomes 97 and 103 becomes 3.
    if (loop_) i = ((i % n) + n) % n;
    if (i < 0 || i >= n) return;
    buf_[static_cast<std::size_t>(i)] += static_cast<float>(v);
}

void Synth::add(const Tone& t)
{
    const long start = std::lround(t.start * kRate);
    const long count = std::lround(t.duration * kRate);
    double phase = 0;
    for (long k = 0; k < count; ++k) {
        const double s = static_cast<double>(k) / kRate;
        const double u = t.duration > 0 ? s / t.duration : 0;
        // The glide is even in musical steps: 400 to 100 Hz passes 200 Hz halfway. The ratio and
        // the power need f0 and f1 to be positive.
        double f = t.f0 * std::pow(t.f1 / t.f0, u);
        if (t.vibratoDepth > 0) f *= 1 + t.vibratoDepth * std::sin(2 * M_PI * t.vibratoHz * s);
        // Summing the frequency sample by sample keeps the wave continuous while the pitch moves.
        // Dropping the whole cycles leaves 0..1, the range the wave shapes below expect.
        phase += f / kRate;
        phase -= std::floor(phase);
        double w = 0;
        switch (t.wave) {
        case Wave::Sine: w = std::sin(2 * M_PI * phase); break;
        case Wave::Triangle: w = 1 - 4 * std::fabs(phase - 0.5); break;
        case Wave::Square: w = phase < 0.5 ? 0.7 : -0.7; break;
        case Wave::Saw: w = 2 * phase - 1; break;
        }
        double env = std::exp(-t.decay * s);
        // An attack of 0 never gets here, as s is not below 0, so nothing is divided by zero.
        if (s < t.attack) env *= s / t.attack;
        const double left = t.duration - s;
        if (left < t.release) env *= left / t.release;
        put(start + k, w * env * t.amp);
    }
}

void Synth::add(const Noise& nz)
{
    const long start = std::lround(nz.start * kRate);
    const long count = std::lround(nz.duration * kRate);
    const double aLow = 1 - std::exp(-2 * M_PI * nz.lowpass / kRate);
    const double aHigh = 1 - std::exp(-2 * M_PI * nz.highpass / kRate);
    double low = 0, slow = 0;
    for (long k = 0; k < count; ++k) {
        const double s = static_cast<double>(k) / kRate;
        low += aLow * (white() - low);
        // slow follows the content below the highpass corner, and subtracting it from low leaves
        // the band between the two corners.
        slow += aHigh * (low - slow);
        double env = std::exp(-nz.decay * s);
        if (s < nz.attack) env *= s / nz.attack;
        const double left = nz.duration - s;
        if (left < 0.01) env *= left / 0.01;
        put(start + k, (low - slow) * env * nz.amp * 2.5);
    }
}

void Synth::noiseBed(double amp, double lowpass, double highpass, int swells, double swellDepth)
{
    const long n = static_cast<long>(buf_.size());
    std::vector<double> src(static_cast<std::size_t>(n));
    // The noise is stored because both passes below must filter the same input.
    for (auto& v : src) v = white();
    const double aLow = 1 - std::exp(-2 * M_PI * lowpass / kRate);
    const double aHigh = 1 - std::exp(-2 * M_PI * highpass / kRate);
    double low = 0, slow = 0;
    // Two passes over the periodic input: the second starts in the filters' steady state, so
    // the last sample flows into the first.
    for (long k = 0; k < 2 * n; ++k) {
        low += aLow * (src[static_cast<std::size_t>(k % n)] - low);
        slow += aHigh * (low - slow);
        if (k >= n) {
            const long i = k - n;
            // A whole number of swells brings the sine back to its start at the buffer's end. A
            // swellDepth of 0.4 moves the level between 1 and 0.6.
            const double swell = 1 - swellDepth * 0.5 * (1 + std::sin(2 * M_PI * swells * static_cast<double>(i) / n));
            buf_[static_cast<std::size_t>(i)] += static_cast<float>((low - slow) * amp * 2.5 * swell);
        }
    }
}

double Synth::loudness() const
{
    if (buf_.empty()) return -std::numeric_limits<double>::infinity();
    double energy = 0;
    if (loop_) {
        for (float v : buf_) energy += static_cast<double>(v) * v;
        energy /= static_cast<double>(buf_.size());
    } else {
        // The loudest window of a sliding sum of squares.
        const std::size_t window = std::min(buf_.size(), static_cast<std::size_t>(kLoudnessWindow * kRate));
        double sum = 0;
        for (std::size_t i = 0; i < buf_.size(); ++i) {
            sum += static_cast<double>(buf_[i]) * buf_[i];
            // The sample that leaves the window is taken off, so each step costs the same whatever
            // the window's length. The shorter sums at the start can only be smaller than a full
            // window's, so they do not distort the maximum.
            if (i >= window) sum -= static_cast<double>(buf_[i - window]) * buf_[i - window];
            energy = std::max(energy, sum);
        }
        energy /= static_cast<double>(window);
    }
    // The floor keeps the logarithm finite: a silent buffer reads -300 dB.
    return 10 * std::log10(std::max(energy, 1e-30));
}

void Synth::finish(double loudnessDb)
{
    float top = 0;
    for (float v : buf_) top = std::max(top, std::fabs(v));
    if (top > 0) {
        const double toLoudness = std::pow(10.0, (loudnessDb - loudness()) / 20);
        // The smaller gain wins: with a peak of 0.5 the gain stops at 1.78, even if the loudness
        // asks for 3. Silence skips this block, so top is never a zero divisor.
        const float g = static_cast<float>(std::min(toLoudness, kPeakCeiling / top));
        for (float& v : buf_) v *= g;
    }
    if (!loop_) {
        // The fade lasts 220 samples, about 10 ms, or a quarter of a very short sound, and brings
        // the last sample to exactly 0. A loop gets none, as it would leave a dip at the seam.
        const std::size_t fade = std::min<std::size_t>(buf_.size() / 4, kRate / 100);
        for (std::size_t i = 0; i < fade; ++i) buf_[buf_.size() - 1 - i] *= static_cast<float>(i) / fade;
    }
}

} // namespace resgen
