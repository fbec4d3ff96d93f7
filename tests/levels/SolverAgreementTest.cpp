// The solver plays its tries in its own process (a level session under a scene of its own, as the
// play scene plays it); the host plays the whole game. For every laid-out level, its committed
// solution and its two thrown-aside runs, under two seeds, both must end alike: won or lost, and
// at the same moment, which holds only when both run the same frames.

#include "tools/solver/HostPlay.h"
#include "tools/solver/SessionPlay.h"

#include "physics/levels/LevelTable.h"
#include "core/FrameTime.h"
#include "shape/GameShape.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr unsigned kSeeds[] = {1, 2};

struct PlayOfLevel {
    std::string name;
    PlayRequest request;
};

std::vector<PlayOfLevel> runsOf(const levels::Level& level)
{
    std::vector<PlayOfLevel> runs;
    char name[32];
    std::snprintf(name, sizeof name, "%d-%02d.script", level.box, level.stage);
    std::string solution;
    if (readScriptFile((fs::path(OVINDO_SOLUTIONS) / name).string(), solution)) {
        PlayOfLevel run{"the solution", {}};
        run.request.script = solution;
        run.request.frameLimit = 0;
        runs.push_back(run);
    }
    for (float side : ThrownAside::kSides) {
        const ThrownAside aside = thrownAside(level.box, level.stage, level.covers.size(), side);
        PlayOfLevel run{"thrown aside to x " + std::to_string(int(side)), {}};
        run.request.script = aside.script;
        run.request.frameLimit = aside.frameLimit;
        runs.push_back(run);
    }
    for (PlayOfLevel& run : runs) {
        run.request.box = level.box;
        run.request.stage = level.stage;
    }
    return runs;
}

} // namespace

class SolverAgreesWithHost : public ::testing::TestWithParam<int> {};

TEST_P(SolverAgreesWithHost, OnEveryRunOfTheLevel)
{
    const levels::Level& level = *levels::byNumber(GetParam());
    if (!level.laidOut()) GTEST_SKIP() << "level " << level.number() << " has no layout yet";
    ASSERT_TRUE(prepareSessionPlay(OVINDO_RESOURCE_ROOT));
    for (const PlayOfLevel& run : runsOf(level)) {
        for (unsigned seed : kSeeds) {
            PlayRequest request = run.request;
            request.seed = seed;
            std::string error;
            const PlayResult inProcess = playInSession(request, &error);
            EXPECT_EQ(error, "");

            request.host = OVINDO_HOST;
            request.workDir =
                (fs::temp_directory_path() / ("ovindo-agree-" + std::to_string(getpid()))).string();
            request.runToEnd = request.frameLimit == 0;
            const PlayResult host = playLevel(request);
            ASSERT_NE(host.end, PlayResult::End::Failed) << host.describe();
            EXPECT_EQ(inProcess.describe(), host.describe())
                << "level " << level.number() << ", " << run.name << ", seed " << seed;
            EXPECT_EQ(inProcess.coversPlaced, host.coversPlaced);
            // The trace stamps to the millisecond: the same frame is within half a frame.
            EXPECT_NEAR(inProcess.endTime, host.endTime, 0.5 * ov::kFrameInterval);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, SolverAgreesWithHost, ::testing::Range(1, shape::kLevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });
