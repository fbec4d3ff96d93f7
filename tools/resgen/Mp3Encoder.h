#pragma once
// Writes sounds: 16-bit mono WAV directly, mp3 through Debian's `lame` (run without a shell).

#include <string>
#include <vector>

namespace resgen {

class Mp3Encoder final {
public:
    /// Average bit rate of every mp3, kbit/s (mono, 22050 Hz).
    static constexpr int kBitRate = 48;

    /// Writes a 16-bit mono WAV file; false with one line on stderr on failure.
    static bool writeWav(const std::vector<float>& samples, int rate, const std::string& path);
    /// Encodes the samples to `path` with lame; false with one line on stderr on failure.
    static bool writeMp3(const std::vector<float>& samples, int rate, const std::string& path);
};

} // namespace resgen
