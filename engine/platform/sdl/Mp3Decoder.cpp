/*
 * Reads mp3 files through libmpg123 into interleaved float samples. Both entry points go through
 * openHandle, which allows float output alone and asks for the stream's format, so an unusable
 * file is turned down there. probe stops at that point, while decode goes on reading blocks until
 * the stream ends.
 */
#include "platform/sdl/Mp3Decoder.h"

#include <mpg123.h>

#include <memory>

namespace ov {

namespace {

struct HandleDeleter {
    void operator()(mpg123_handle* handle) const
    {
        // Runs as well for a handle whose open failed, since openHandle's early returns still own
        // it.
        mpg123_close(handle);
        mpg123_delete(handle);
    }
};

constexpr size_t kReadBytes = 16384; ///< decoded bytes asked for per read

using Handle = std::unique_ptr<mpg123_handle, HandleDeleter>;

/// An open decoder of `path` with its rate and channels, or none with the reason in `error`.
Handle openHandle(const std::string& path, long& rate, int& channels, std::string& error)
{
    int result = MPG123_OK;
    Handle handle(mpg123_new(nullptr, &result));
    if (!handle) {
        error = mpg123_plain_strerror(result);
        return nullptr;
    }
    // Gapless decoding trims the encoder's delay and padding; float output at the file's own
    // rate and channels.
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
    // Empties the list of accepted output formats, so that the loop below leaves float as the sole
    // encoding; with any other, decode would misread the bytes it casts.
    mpg123_format_none(handle.get());
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(handle.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    if (mpg123_open(handle.get(), path.c_str()) != MPG123_OK) {
        error = mpg123_strerror(handle.get());
        return nullptr;
    }
    int encoding = 0;
    // Opening the file does not yet decode a header; asking for the format does, so a file without
    // mp3 frames fails here.
    if (mpg123_getformat(handle.get(), &rate, &channels, &encoding) != MPG123_OK || encoding != MPG123_ENC_FLOAT_32) {
        error = "no audio stream";
        return nullptr;
    }
    return handle;
}

} // namespace

bool Mp3Decoder::probe(const std::string& path, std::string& error)
{
    long rate = 0;
    int channels = 0;
    return openHandle(path, rate, channels, error) != nullptr;
}

std::optional<DecodedSound> Mp3Decoder::decode(const std::string& path, std::string& error)
{
    long rate = 0;
    int channels = 0;
    Handle handle = openHandle(path, rate, channels, error);
    if (!handle) return std::nullopt;

    DecodedSound sound;
    sound.rate = static_cast<int>(rate);
    sound.channels = channels;
    std::vector<unsigned char> buffer(kReadBytes);
    for (;;) {
        size_t done = 0;
        const int result = mpg123_read(handle.get(), buffer.data(), buffer.size(), &done);
        const auto* floats = reinterpret_cast<const float*>(buffer.data());
        // Samples are taken before the result is checked, because the last read can deliver bytes
        // together with MPG123_DONE. A full buffer of 16384 bytes gives 4096 floats, or 2048
        // stereo frames.
        sound.samples.insert(sound.samples.end(), floats, floats + done / sizeof(float));
        if (result == MPG123_DONE) break;
        if (result == MPG123_NEW_FORMAT) continue; // the same float format, announced once
        if (result != MPG123_OK) {
            error = mpg123_strerror(handle.get());
            return std::nullopt;
        }
    }
    if (sound.samples.empty()) {
        error = "no samples";
        return std::nullopt;
    }
    return sound;
}

} // namespace ov
