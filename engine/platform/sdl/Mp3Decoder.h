#pragma once
// Decodes a whole mp3 file into float samples, gaplessly: the encoder's delay at the start and
// its padding at the end, which the file's encoder tag records, are cut off, so a loop decodes
// to exactly the samples it was made of and joins its own start without a gap.

#include <optional>
#include <string>
#include <vector>

namespace ov {

struct DecodedSound {
    int rate = 0;               ///< sample frames per second
    int channels = 0;           ///< interleaved channels of `samples`
    std::vector<float> samples; ///< -1..1, interleaved
};

class Mp3Decoder final {
public:
    /// The samples of the mp3 file at `path`, or none with the reason in `error`.
    static std::optional<DecodedSound> decode(const std::string& path, std::string& error);
    /// Whether `path` opens as an mp3 with an audio stream (its header only: quick); the reason
    /// in `error` when not.
    static bool probe(const std::string& path, std::string& error);

private:
    Mp3Decoder() = delete;
};

} // namespace ov
