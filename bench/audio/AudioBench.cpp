// The sound's costs:
//   mix:        one mixer buffer (2,048 frames, 46 ms) of the rain at its thickest: the music and
//               ten effects mixed in float the way the mixer mixes each channel, then limited;
//               the counter `core` is the share of one core the mixing takes;
//   limiter:    the limiter alone over one buffer;
//   start loop: what starting a music or ambient loop costs the frame that asks for it (the file
//               checked; the 24 s track is decoded and resampled on a thread of its own);
//   decode loop: the decoding of one loop alone, on that thread.
// Run with --benchmark_counters_tabular=true.

#include "platform/Limiter.h"
#include "platform/sdl/Mp3Decoder.h"
#include "platform/sdl/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string kPackaged = std::string(OVINDO_RESOURCE_ROOT) + "/iPhoneHD/";

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 2048; ///< the mixer's buffer
/// The rain at its thickest: drops landing and bursting, an impact and the crow over the music.
const char* const kRainVoices[] = {"bg_00.mp3",   "rain_0.mp3",     "rain_0.mp3",   "rain_1.mp3",
                                   "rain_1.mp3",  "smash_00.wav",   "smash_01.wav", "smash_02.wav",
                                   "woodBox.mp3", "bird-crash.mp3", "cloud_3.mp3"};

/// A packaged sound as interleaved float stereo at the output rate (mp3 only: wav as mp3 stand-ins).
std::vector<float> outputSamples(const std::string& file)
{
    std::string error;
    const std::string mp3 = file.size() > 4 && file.compare(file.size() - 4, 4, ".wav") == 0 ? "drum.mp3" : file;
    auto decoded = ov::Mp3Decoder::decode(kPackaged + mp3, error);
    if (!decoded) return {};
    SDL_AudioCVT cvt;
    SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(decoded->channels), decoded->rate, AUDIO_F32SYS, kChannels,
                      kRate);
    std::vector<float> buffer(decoded->samples.size() * static_cast<size_t>(cvt.len_mult) * 4);
    std::copy(decoded->samples.begin(), decoded->samples.end(), buffer.begin());
    cvt.buf = reinterpret_cast<Uint8*>(buffer.data());
    cvt.len = static_cast<int>(decoded->samples.size() * sizeof(float));
    SDL_ConvertAudio(&cvt);
    buffer.resize(static_cast<size_t>(cvt.len_cvt) / sizeof(float));
    return buffer;
}

void BM_MixTheRain(benchmark::State& state)
{
    std::vector<std::vector<float>> voices;
    for (const char* file : kRainVoices) voices.push_back(outputSamples(file));
    std::vector<float> out(static_cast<size_t>(kBufferFrames) * kChannels);
    ov::Limiter limiter(kRate, kChannels);
    const Uint32 bytes = static_cast<Uint32>(out.size() * sizeof(float));
    size_t at = 0;
    for (auto _ : state) {
        std::fill(out.begin(), out.end(), 0.0f);
        for (const std::vector<float>& v : voices) {
            const size_t from = (at % (v.size() / out.size())) * out.size();
            SDL_MixAudioFormat(reinterpret_cast<Uint8*>(out.data()), reinterpret_cast<const Uint8*>(v.data() + from),
                               AUDIO_F32SYS, bytes, 77);
        }
        limiter.process(out.data(), kBufferFrames);
        benchmark::DoNotOptimize(out.data());
        ++at;
    }
    state.counters["core"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBufferFrames / kRate,
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MixTheRain);

void BM_Limiter(benchmark::State& state)
{
    std::vector<float> out(static_cast<size_t>(kBufferFrames) * kChannels, 0.5f);
    ov::Limiter limiter(kRate, kChannels);
    for (auto _ : state) {
        limiter.process(out.data(), kBufferFrames);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["core"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBufferFrames / kRate,
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Limiter);

void BM_StartLoop(benchmark::State& state)
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (auto _ : state) {
        state.PauseTiming();
        auto backend = std::make_unique<ov::SdlMixerAudioBackend>();
        if (!backend->open()) {
            state.SkipWithError("no audio device, even the dummy driver");
            return;
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(backend->play(kPackaged + "bg_00.mp3", true, 1.0f));
        state.PauseTiming();
        backend.reset(); // waits for the loop's decoding
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartLoop)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_DecodeLoop(benchmark::State& state)
{
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(ov::Mp3Decoder::decode(kPackaged + "bg_00.mp3", error));
}
BENCHMARK(BM_DecodeLoop)->Unit(benchmark::kMillisecond);

} // namespace
