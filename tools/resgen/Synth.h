#pragma once
// A small synthesiser: tones with glides and vibrato, filtered noise, and a loop mode in which
// everything that runs past the end wraps round to the start, so loops join without a seam.

#include <cstdint>
#include <string>
#include <vector>

namespace resgen {

enum class Wave { Sine, Triangle, Square, Saw };

/// One tone: a pitch gliding from `f0` to `f1` with an attack and an exponential decay.
struct Tone {
    double start = 0, duration = 0.2; ///< Seconds.
    double f0 = 440, f1 = 440;        ///< Hz at the start and at the end (exponential glide).
    double amp = 0.5;                 ///< Peak amplitude, 0..1.
    double attack = 0.005;            ///< Seconds to full amplitude.
    double decay = 6;                 ///< Exponential decay rate, 1/s (0 holds the level).
    Wave wave = Wave::Sine;
    double vibratoHz = 0, vibratoDepth = 0; ///< Vibrato rate and depth (fraction of the pitch).
    double release = 0.02;                  ///< Seconds of fade at the end.
};

/// A burst of filtered noise.
struct Noise {
    double start = 0, duration = 0.2; ///< Seconds.
    double amp = 0.5;                 ///< Peak amplitude.
    double attack = 0.002;            ///< Seconds.
    double decay = 10;                ///< Exponential decay rate, 1/s.
    double lowpass = 4000;            ///< One-pole low-pass corner, Hz.
    double highpass = 100;            ///< One-pole high-pass corner, Hz.
};

class Synth final {
public:
    /// Sample rate of every sound, Hz.
    static constexpr int kRate = 22050;

    /// A buffer of `seconds`; with `loop` set, sounds wrap round its end.
    Synth(double seconds, bool loop, std::uint64_t seed);

    void add(const Tone& t);
    void add(const Noise& n);
    /// A bed of noise over the whole buffer, with a slow periodic swell (`swells` cycles per buffer).
    void noiseBed(double amp, double lowpass, double highpass, int swells, double swellDepth);
    /// Highest peak a finished sound may have, 0..1 (-1 dBFS: room for the encoder's overshoot).
    static constexpr double kPeakCeiling = 0.89;
    /// Length of the window whose RMS is a one-shot sound's loudness, seconds.
    static constexpr double kLoudnessWindow = 0.05;

    /// Scales the sound to `loudnessDb` (dBFS: the RMS of its loudest kLoudnessWindow, or of
    /// the whole buffer for a loop), less where that would lift its peak above kPeakCeiling, and
    /// fades the end of a one-shot sound.
    void finish(double loudnessDb);
    /// The loudness as `finish` measures it, dBFS.
    double loudness() const;
    /// The samples, -1..1.
    const std::vector<float>& samples() const { return buf_; }
    /// Length in seconds.
    double seconds() const { return static_cast<double>(buf_.size()) / kRate; }

private:
    void put(long index, double value);
    double white();

    std::vector<float> buf_;
    bool loop_;
    std::uint64_t state_;
};

/// MIDI note number to Hz.
double midiHz(double note);

} // namespace resgen
