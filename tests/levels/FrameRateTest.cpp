// The game steps 1/60 s at a time whatever the display's rate: every committed solution, replayed
// headless at other rates than 60 Hz, wins and writes the very trace of the run at 60 Hz (the same
// sounds, scenes and host calls at the same game times).

#include "tools/solver/HostPlay.h"

#include "physics/levels/LevelTable.h"
#include "shape/GameShape.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

/// Display rates besides the game's own 60 Hz: slow, odd, usual and fast monitors.
constexpr int kRates[] = {30, 75, 120, 144, 240};
/// The seed of every run.
constexpr unsigned kSeed = 2;

fs::path solutionFile(const levels::Level& level)
{
    char name[32];
    std::snprintf(name, sizeof name, "%d-%02d.script", level.box, level.stage);
    return fs::path(OVINDO_SOLUTIONS) / name;
}

} // namespace

class FrameRate : public ::testing::TestWithParam<int> {};

TEST_P(FrameRate, TheSolutionEndsAsAt60Hz)
{
    const levels::Level& level = *levels::byNumber(GetParam());
    if (!level.laidOut()) GTEST_SKIP() << "level " << level.number() << " has no layout yet";
    ASSERT_TRUE(fs::exists(solutionFile(level))) << "no solution: " << solutionFile(level);
    std::string script;
    ASSERT_TRUE(readScriptFile(solutionFile(level).string(), script)) << "cannot read " << solutionFile(level);

    PlayRequest request;
    request.host = OVINDO_HOST;
    request.box = level.box;
    request.stage = level.stage;
    request.seed = kSeed;
    request.script = script;
    // One folder for every run of the level, so that the paths the trace names are the same.
    request.workDir =
        (fs::temp_directory_path() / ("ovindo-rate-" + std::to_string(getpid()) + "-" + std::to_string(level.number())))
            .string();
    request.runToEnd = true;
    request.keepTrace = true;
    const PlayResult reference = playLevel(request);
    ASSERT_TRUE(reference.won()) << "at 60 Hz: " << reference.describe();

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
