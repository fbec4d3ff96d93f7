// The game's real sound through the crow's rain: the built `ovindo` plays a level in a window
// with SDL's disk audio driver, which writes the mixed output to a file in real time instead of
// a sound card. No sample reaches full scale, the limiter hardly ever has to act (the levels
// alone keep the rain clean), and every second of the rain is as loud as a mix should be.

#include "WindowTestSupport.h"

#include "../platform/MixCapture.h"
#include "platform/Limiter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace ov::test {
namespace {

/// Loudness range of each second of the rain, dBFS: the music alone sits near -25.
constexpr double kQuietestSecond = -32;
constexpr double kLoudestSecond = -14;
/// Share of the samples the limiter may hold at its threshold: a rare pile-up of impacts, a few
/// samples at its peak, not the rain.
constexpr double kMostLimitedShare = 1e-5;
/// Drop sounds a run must have played for its capture to show the rain.
constexpr int kLeastDropSounds = 20;

/// Shell assignments put before a windowed run of the host (see CMakeLists.txt).
#ifdef OVINDO_WINDOWED_HOST_WITHOUT_LEAK_CHECK
constexpr const char* kWindowedHostEnvironment = "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\"";
#else
constexpr const char* kWindowedHostEnvironment = "";
#endif

struct Level {
    const char* name;
    int box, stage;
    /// Places the covers; the crow comes after the last and rains until it leaves or an egg is hit.
    const char* script;
};

// A tap where no cover is offered does nothing, so each is given twice over: a run slowed down
// (the sanitizers, a busy machine) that misses the first still places its covers.
const Level kLevels[] = {
    // The wooden box over the egg: the rain runs off it and the crow leaves, the level is won.
    // Level 1 opens with three story pages, whose go-on button (342, 70) takes turns with the
    // box's tap: during the story the box's tap goes nowhere, and once the box is down a tap on
    // the button's place finds no cover; two more of each let a slowed run miss two taps.
    {"level1", 0, 1,
     "1.5 tap 342 70\n2.0 tap 240 250\n2.5 tap 342 70\n3.0 tap 240 250\n3.5 tap 342 70\n4.0 tap 240 250\n"
     "4.5 tap 342 70\n5.0 tap 240 250\n5.5 tap 342 70\n6.0 tap 240 250\n22.0 quit\n"},
    // Two tyres dropped on the towers: bricks fall, an egg is lost while the rain goes on.
    {"level14", 0, 14, "1.5 tap 157 250\n3.0 tap 323 250\n4.5 tap 157 250\n6.0 tap 323 250\n16 quit\n"},
};

struct Capture {
    int exitCode = -1;
    std::vector<float> samples;
    double rainStart = -1; ///< seconds: the crow's first call, when the rain begins
    int dropSounds = 0;
    std::string output; ///< what the host wrote, and its trace
};

Capture capture(const Level& level, const ScratchDir& scratch)
{
    const std::string base = scratch.path(level.name);
    {
        std::ofstream script(base + ".script");
        script << level.script;
    }
    std::ostringstream command;
    command << kWindowedHostEnvironment << " SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" << base << ".raw' '"
            << OVINDO_HOST << "' --seed 7 --play " << level.box << ' ' << level.stage << " --script '" << base
            << ".script' --trace '" << base << ".trace' --data-dir '" << base << "-data' </dev/null >'" << base
            << ".out' 2>&1";
    Capture c;
    const int status = std::system(command.str().c_str());
    c.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    c.samples = mixtest::readCapture(base + ".raw");
    std::ifstream out(base + ".out");
    c.output.assign(std::istreambuf_iterator<char>(out), std::istreambuf_iterator<char>());
    std::ifstream trace(base + ".trace");
    for (std::string line; std::getline(trace, line);) {
        c.output += line + "\n";
        if (line.find(" effect rain_") != std::string::npos) ++c.dropSounds;
        if (c.rainStart < 0 && line.find(" effect cloud_") != std::string::npos) c.rainStart = std::stod(line);
    }
    return c;
}

TEST(MixCapture, TheRainOnLevelsOneAndFourteenNeverClipsAndStaysInRange)
{
    ScratchDir scratch;
    std::vector<Capture> captures(std::size(kLevels));
    std::vector<std::thread> runs;
    for (size_t i = 0; i < std::size(kLevels); ++i)
        runs.emplace_back([&, i] { captures[i] = capture(kLevels[i], scratch); });
    for (std::thread& run : runs) run.join();

    const size_t second = static_cast<size_t>(mixtest::kRate) * mixtest::kChannels;
    for (size_t i = 0; i < std::size(kLevels); ++i) {
        SCOPED_TRACE(kLevels[i].name);
        const Capture& c = captures[i];
        ASSERT_EQ(c.exitCode, 0) << c.output;
        ASSERT_GE(c.dropSounds, kLeastDropSounds) << "the rain did not fall:\n" << c.output;
        ASSERT_GT(c.rainStart, 0);
        ASSERT_GT(c.samples.size(), static_cast<size_t>(c.rainStart + 3) * second) << "capture too short";

        const mixtest::Stretch whole = mixtest::measure(c.samples, 0, c.samples.size());
        std::printf("%s: peak %.3f (%.1f dBFS), %ld samples at full scale\n", kLevels[i].name, whole.peak,
                    20 * std::log10(whole.peak), whole.fullScale);
        EXPECT_EQ(whole.fullScale, 0);
        long limited = 0;
        for (float v : c.samples) limited += std::fabs(v) >= ov::Limiter::kThreshold * 0.99f;
        EXPECT_LE(static_cast<double>(limited), kMostLimitedShare * static_cast<double>(c.samples.size()));
        // Every whole second from the first drop on, but the last (the run may end inside it).
        for (size_t from = static_cast<size_t>(c.rainStart + 1) * second; from + 2 * second <= c.samples.size();
             from += second) {
            const mixtest::Stretch s = mixtest::measure(c.samples, from, from + second);
            EXPECT_GE(s.rmsDb, kQuietestSecond) << "second " << from / second;
            EXPECT_LE(s.rmsDb, kLoudestSecond) << "second " << from / second;
        }
    }
}

} // namespace
} // namespace ov::test
