// The proof of every laid-out level, through the real host, headless, one run a case: its
// committed solution wins under each of five seeds, and thrown aside (every cover tapped far to
// one side) its covers leave it lost. A level without a layout is skipped by name. The game steps
// 1/60 s at a time whatever the display's rate: each solution replayed at other rates than 60 Hz
// wins and writes the very trace of the run at 60 Hz.

#include "tools/solver/HostPlay.h"

#include "physics/levels/LevelTable.h"
#include "shape/GameShape.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <tuple>

namespace {

namespace fs = std::filesystem;

/// Seed of the runs with the covers thrown aside.
constexpr unsigned kAsideSeed = 1;

std::string levelName(const levels::Level& level)
{
    return "level " + std::to_string(level.number()) + " (box " + std::to_string(level.box) + ", stage "
           + std::to_string(level.stage) + ")";
}

fs::path solutionFile(const levels::Level& level)
{
    char name[32];
    std::snprintf(name, sizeof name, "%d-%02d.script", level.box, level.stage);
    return fs::path(OVINDO_SOLUTIONS) / name;
}

std::string workDir(const std::string& what)
{
    return (fs::temp_directory_path() / ("ovindo-proof-" + std::to_string(getpid()) + "-" + what)).string();
}

/// The replay of `level`'s solution under `seed` in the folder `dir`, played to the script's end.
PlayRequest solutionReplay(const levels::Level& level, unsigned seed, const std::string& dir)
{
    PlayRequest request;
    request.host = OVINDO_HOST;
    request.box = level.box;
    request.stage = level.stage;
    request.seed = seed;
    EXPECT_TRUE(readScriptFile(solutionFile(level).string(), request.script)) << "cannot read " << solutionFile(level);
    request.workDir = dir;
    request.runToEnd = true;
    return request;
}

/// Display rates besides the game's own 60 Hz: slow, odd, usual and fast monitors.
constexpr int kRates[] = {30, 75, 120, 144, 240};
/// Seed of the runs at other rates.
constexpr unsigned kRateSeed = 2;

} // namespace

class SolutionReplay : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(SolutionReplay, WinsUnderTheSeed)
{
    const auto [number, seed] = GetParam();
    const levels::Level& level = *levels::byNumber(number);
    if (!level.laidOut()) GTEST_SKIP() << levelName(level) << " has no layout yet";
    // A laid-out level is proven by its committed solution: without one its proof fails.
    ASSERT_TRUE(fs::exists(solutionFile(level)))
        << levelName(level) << " has no committed solution (" << solutionFile(level).string() << ")";
    const PlayRequest request =
        solutionReplay(level, unsigned(seed), workDir("replay-" + std::to_string(number) + "-" + std::to_string(seed)));
    const PlayResult result = playLevel(request);
    EXPECT_EQ(result.coversPlaced, int(level.covers.size()));
    EXPECT_TRUE(result.won()) << levelName(level) << ", seed " << seed << ": " << result.describe();
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, SolutionReplay,
                         ::testing::Combine(::testing::Range(1, shape::kLevelCount + 1),
                                            ::testing::Range(1, kSolutionSeeds + 1)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return "Level" + std::to_string(std::get<0>(info.param)) + "_Seed"
                                    + std::to_string(std::get<1>(info.param));
                         });

class LostUnprotected : public ::testing::TestWithParam<std::tuple<int, float>> {};

TEST_P(LostUnprotected, WithItsCoversThrownAside)
{
    const auto [number, side] = GetParam();
    const levels::Level& level = *levels::byNumber(number);
    if (!level.laidOut()) GTEST_SKIP() << levelName(level) << " has no layout yet";
    // A level that opens with pages (the story of box 0 stage 1) has them tapped through first.
    const ThrownAside aside = thrownAside(level.box, level.stage, level.covers.size(), side);

    PlayRequest request;
    request.host = OVINDO_HOST;
    request.box = level.box;
    request.stage = level.stage;
    request.seed = kAsideSeed;
    request.script = aside.script;
    request.workDir = workDir("aside-" + std::to_string(number) + "-" + std::to_string(int(side)));
    request.frameLimit = aside.frameLimit;
    const PlayResult result = playLevel(request);
    EXPECT_EQ(result.coversPlaced, int(level.covers.size()));
    EXPECT_EQ(result.end, PlayResult::End::Lost) << levelName(level) << ": " << result.describe();
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LostUnprotected,
                         ::testing::Combine(::testing::Range(1, shape::kLevelCount + 1),
                                            ::testing::ValuesIn(ThrownAside::kSides)),
                         [](const ::testing::TestParamInfo<std::tuple<int, float>>& info) {
                             return "Level" + std::to_string(std::get<0>(info.param))
                                    + (std::get<1>(info.param) < 240 ? "_Left" : "_Right");
                         });

class FrameRate : public ::testing::TestWithParam<int> {};

TEST_P(FrameRate, TheSolutionEndsAsAt60Hz)
{
    const levels::Level& level = *levels::byNumber(GetParam());
    if (!level.laidOut()) GTEST_SKIP() << levelName(level) << " has no layout yet";
    ASSERT_TRUE(fs::exists(solutionFile(level))) << "no solution: " << solutionFile(level);
    // One folder for every run of the level, so that the paths the trace names are the same.
    PlayRequest request = solutionReplay(level, kRateSeed, workDir("rate-" + std::to_string(level.number())));
    request.keepTrace = true;
    const PlayResult reference = playLevel(request);
    ASSERT_TRUE(reference.won()) << levelName(level) << " at 60 Hz: " << reference.describe();

    for (int hz : kRates) {
        SCOPED_TRACE(std::to_string(hz) + " Hz");
        request.hz = hz;
        const PlayResult result = playLevel(request);
        EXPECT_TRUE(result.won()) << result.describe();
        EXPECT_EQ(result.trace, reference.trace);
    }
    fs::remove_all(request.workDir);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, FrameRate, ::testing::Range(1, shape::kLevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });
