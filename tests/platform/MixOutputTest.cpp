// The mixer's real output. Each loop, played through SdlMixerAudioBackend and captured by SDL's
// disk audio driver, repeats sample for sample at its own length, with no gap and no click where
// it joins its start. And the game's worst case, mixed offline from the packaged sounds at the
// mixer's volumes with every peak on the same sample, stays below full scale.

#include "MixCapture.h"

#include "platform/Limiter.h"
#include "platform/sdl/Mp3Decoder.h"
#include "platform/sdl/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using ov::SdlMixerAudioBackend;

namespace {

const std::string kPackaged = std::string(OVINDO_RESOURCE_ROOT) + "/iPhoneHD/";

/// Length every music and ambient loop is made with, seconds.
constexpr double kLoopSeconds = 24.0;
/// Longest wait for the capture of one loop test, seconds of wall time.
constexpr double kCaptureTimeout = 60.0;
/// Frames on either side of a seam in which a click is looked for.
constexpr long kSeamReach = 4;
/// Largest difference between a loop's first and second time round.
constexpr float kRepeatTolerance = 1e-5f;

long fileBytes(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : 0;
}

/// Plays `file` looped through the real backend and returns the left channel of the output once
/// it holds at least `frames` frames from the loop's first sound on. The device plays silence
/// until the loop starts (it is decoded beside the mixer, which meanwhile runs some forty times
/// faster than real time), so the file is read as it grows until the loop is found.
std::vector<float> captureLoop(const std::string& file, long frames)
{
    const std::string capture = "/tmp/ovindo-loop-" + std::to_string(::getpid()) + "-" + file + ".raw";
    // The disk driver writes the mix to a file; with 1 ms a buffer instead of the buffer's own
    // length it runs some forty times faster than real time.
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIODELAY", "1", 1);
    ::setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
    {
        SdlMixerAudioBackend backend;
        if (!backend.open()) return {};
        if (backend.play(kPackaged + file, true, 1.0f) < 0) return {};
        const long frameBytes = mixtest::kChannels * static_cast<long>(sizeof(float));
        std::ifstream in(capture, std::ios::binary);
        long scanned = 0; // frames looked at for the loop's first sound
        long start = -1;  // the frame where it begins
        const auto began = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - began < std::chrono::duration<double>(kCaptureTimeout)) {
            const long available = fileBytes(capture) / frameBytes;
            if (start >= 0 && available >= start + frames) break;
            if (start < 0 && scanned < available) {
                std::vector<float> block(static_cast<size_t>((available - scanned) * mixtest::kChannels));
                in.clear();
                in.seekg(scanned * frameBytes);
                in.read(reinterpret_cast<char*>(block.data()),
                        static_cast<std::streamsize>(block.size() * sizeof(float)));
                const long got = static_cast<long>(in.gcount()) / frameBytes;
                for (long f = 0; f < got && start < 0; ++f)
                    if (block[static_cast<size_t>(f * mixtest::kChannels)] != 0.0f) start = scanned + f;
                scanned += got;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    std::vector<float> stereo = mixtest::readCapture(capture);
    std::remove(capture.c_str());
    std::vector<float> left(stereo.size() / mixtest::kChannels);
    for (size_t i = 0; i < left.size(); ++i) left[i] = stereo[i * mixtest::kChannels];
    return left;
}

class LoopSeam : public ::testing::TestWithParam<const char*> {};

TEST_P(LoopSeam, RepeatsAtItsLengthWithoutGapOrClick)
{
    const std::string file = GetParam();
    const long period = std::lround(kLoopSeconds * mixtest::kRate);
    // Two whole rounds and a little more.
    const std::vector<float> out = captureLoop(file, 2 * period + period / 4);
    ASSERT_FALSE(out.empty()) << "no audio device, even the disk driver";
    long start = 0;
    while (start < static_cast<long>(out.size()) && out[static_cast<size_t>(start)] == 0.0f) ++start;
    ASSERT_GE(static_cast<long>(out.size()), start + 2 * period + kSeamReach) << "capture too short";

    // The second round is the first again, sample for sample: no gap, nothing added or lost.
    float repeatError = 0;
    for (long t = start; t < start + period; ++t)
        repeatError =
            std::max(repeatError, std::fabs(out[static_cast<size_t>(t + period)] - out[static_cast<size_t>(t)]));
    EXPECT_LE(repeatError, kRepeatTolerance) << file << " does not repeat at " << kLoopSeconds << " s";

    // Where it joins its start, no step larger than any inside the loop.
    auto step = [&out](long t) { return std::fabs(out[static_cast<size_t>(t)] - out[static_cast<size_t>(t - 1)]); };
    float seamStep = 0, bodyStep = 0;
    const long seam = start + period;
    for (long t = seam - kSeamReach; t <= seam + kSeamReach; ++t) seamStep = std::max(seamStep, step(t));
    for (long t = start + kSeamReach + 1; t < seam - kSeamReach; ++t) bodyStep = std::max(bodyStep, step(t));
    EXPECT_LE(seamStep, bodyStep) << file << " clicks where it joins its start";
}

INSTANTIATE_TEST_SUITE_P(EveryLoop, LoopSeam,
                         ::testing::Values("menuBg.mp3", "bg_00.mp3", "bg_01.mp3", "bgsound_00.mp3", "bgsound_01.mp3",
                                           "bgsound_02.mp3"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name;
                             for (const char* c = info.param; *c && *c != '.'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

// --- the worst case, mixed offline ------------------------------------------------------------

/// A packaged sound as mono samples at its own rate.
std::vector<float> monoSamples(const std::string& file)
{
    std::vector<float> mono;
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".mp3") == 0) {
        std::string error;
        auto decoded = ov::Mp3Decoder::decode(kPackaged + file, error);
        if (!decoded) return mono;
        for (size_t i = 0; i < decoded->samples.size(); i += static_cast<size_t>(decoded->channels))
            mono.push_back(decoded->samples[i]);
        return mono;
    }
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV((kPackaged + file).c_str(), &wav, &buffer, &length)) return mono;
    if (wav.format == AUDIO_S16SYS) {
        const auto* s = reinterpret_cast<const Sint16*>(buffer);
        for (Uint32 i = 0; i < length / 2; i += wav.channels) mono.push_back(static_cast<float>(s[i]) / 32768.0f);
    }
    SDL_FreeWAV(buffer);
    return mono;
}

/// Sounds that sound together, each `copies` times, at the mixer's `volume`.
struct Voices {
    std::vector<const char*> files;
    int copies;
    float volume;
};

/// Mixes every copy of every voice with all their peaks, turned the same way, on one sample:
/// the highest level these sounds can ever reach together.
std::vector<float> alignedAtPeaks(const std::vector<Voices>& groups)
{
    struct Part {
        std::vector<float> samples;
        size_t peakAt = 0;
    };
    std::vector<Part> parts;
    size_t before = 0, after = 0;
    for (const Voices& g : groups) {
        for (const char* file : g.files) {
            Part p{monoSamples(file)};
            EXPECT_FALSE(p.samples.empty()) << file;
            if (p.samples.empty()) continue;
            for (size_t i = 0; i < p.samples.size(); ++i)
                if (std::fabs(p.samples[i]) > std::fabs(p.samples[p.peakAt])) p.peakAt = i;
            const float gain = (p.samples[p.peakAt] < 0 ? -1.0f : 1.0f) * g.volume * static_cast<float>(g.copies);
            for (float& v : p.samples) v *= gain;
            before = std::max(before, p.peakAt);
            after = std::max(after, p.samples.size() - p.peakAt);
            parts.push_back(std::move(p));
        }
    }
    std::vector<float> mix(before + after, 0.0f);
    for (const Part& p : parts)
        for (size_t i = 0; i < p.samples.size(); ++i) mix[before - p.peakAt + i] += p.samples[i];
    return mix;
}

float peakOf(const std::vector<float>& samples)
{
    float peak = 0;
    for (float v : samples) peak = std::max(peak, std::fabs(v));
    return peak;
}

constexpr int kCopies = SdlMixerAudioBackend::kMaxCopiesOfOneEffect;
constexpr float kEffect = SdlMixerAudioBackend::kEffectVolume;
constexpr float kLoop = SdlMixerAudioBackend::kLoopVolume;

/// The loudest loop, one of which always plays.
const Voices kLoudestLoop{{"bg_01.mp3"}, 1, kLoop};

TEST(WorstCaseMix, TheRainOverTheMusicStaysBelowTheLimiter)
{
    // The rain's own pile-up: as many copies of a drop's sound and of a burst's as the mixer lets
    // sound at once, each at its peak on the music's loudest sample. The levels alone keep this
    // clean; the limiter is left for rarer crowds.
    const std::vector<float> mix = alignedAtPeaks({kLoudestLoop, {{"rain_0.mp3", "smash_00.wav"}, kCopies, kEffect}});
    const float peak = peakOf(mix);
    std::printf("the rain over the music: peak %.3f (%.1f dBFS)\n", peak, 20 * std::log10(peak));
    EXPECT_LT(peak, ov::Limiter::kThreshold);
}

TEST(WorstCaseMix, EverythingALevelCanSoundAtOnceNeverReachesFullScale)
{
    // The most a level ever sounds at one instant, every copy the mixer allows, all peaks on one
    // sample: the rain, every kind of impact and an egg's cry, the crow, a loss with an egg
    // falling out, the bomb, and the music.
    const std::vector<Voices> worst = {
        kLoudestLoop,
        {{"rain_0.mp3", "rain_1.mp3", "smash_00.wav", "smash_01.wav", "smash_02.wav"}, kCopies, kEffect},
        {{"woodBox.mp3", "bochkaD.mp3", "drum.mp3", "koleso.mp3", "tringl.mp3", "orangeJump.mp3", "Au_4.mp3"},
         kCopies,
         kEffect},
        {{"cloud_3.mp3", "bird-crash.mp3", "say_1.mp3"}, 1, kEffect},
        {{"lose_0.mp3", "drop_00.mp3", "bomb.mp3"}, 1, kEffect},
    };
    std::vector<float> mix = alignedAtPeaks(worst);
    const float unlimited = peakOf(mix);
    ov::Limiter limiter(mixtest::kRate, 1);
    limiter.process(mix.data(), static_cast<int>(mix.size()));
    const float limited = peakOf(mix);
    std::printf("worst case: %.2f of full scale unlimited, %.3f after the limiter\n", unlimited, limited);
    EXPECT_LT(limited, 1.0f);
    EXPECT_LE(limited, ov::Limiter::kThreshold * (1 + 1e-6f));
}

} // namespace
