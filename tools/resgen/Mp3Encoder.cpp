#include "Mp3Encoder.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>

extern char** environ;

namespace resgen {

namespace {

void le(std::ofstream& out, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

} // namespace

bool Mp3Encoder::writeWav(const std::vector<float>& samples, int rate, const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    le(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    le(out, 16, 4);
    le(out, 1, 2); // PCM
    le(out, 1, 2); // mono
    le(out, static_cast<std::uint32_t>(rate), 4);
    le(out, static_cast<std::uint32_t>(rate * 2), 4);
    le(out, 2, 2);
    le(out, 16, 2);
    out.write("data", 4);
    le(out, dataBytes, 4);
    for (float v : samples) {
        const long s = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        le(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(s))), 2);
    }
    if (!out) {
        std::fprintf(stderr, "resgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool Mp3Encoder::writeMp3(const std::vector<float>& samples, int rate, const std::string& path)
{
    const std::string wav = path + ".tmp.wav";
    if (!writeWav(samples, rate, wav)) return false;
    const std::string bitrate = std::to_string(kBitRate);
    // An average bit rate rather than a constant one: the first frame then has room for the
    // encoder's tag, which records the delay lame puts before the sound and the padding after it,
    // so a gapless decoder gives back exactly the samples (a loop joins its start without a gap).
    // --noreplaygain keeps the tag free of computed gain; nothing variable (time, version
    // strings aside) is written, so the same samples give the same bytes.
    const char* argv[] = {"lame", "--quiet",        "--abr",     bitrate.c_str(), "-m",
                          "m",    "--noreplaygain", wav.c_str(), path.c_str(),    nullptr};
    pid_t pid = 0;
    int status = 0;
    const int err = posix_spawnp(&pid, "lame", nullptr, nullptr, const_cast<char* const*>(argv), environ);
    const bool ran = err == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::remove(wav.c_str());
    if (!ran) std::fprintf(stderr, "resgen: lame could not encode %s\n", path.c_str());
    return ran;
}

} // namespace resgen
