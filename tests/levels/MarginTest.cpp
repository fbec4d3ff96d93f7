// A player aims within a few points: every committed solution still wins under a seed the proofs
// do not use with all its cover taps moved together 5 points left, right, down or up, and with
// each cover tap alone moved so. A solution whose comment says its winning window is narrower is
// held to the widest margin it states. Played in-process, as the solver plays.

#include "tools/solver/HostPlay.h"
#include "tools/solver/Margin.h"
#include "tools/solver/SessionPlay.h"

#include "physics/levels/LevelTable.h"
#include "shape/GameShape.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

} // namespace

class SolutionMargin : public ::testing::TestWithParam<int> {};

TEST_P(SolutionMargin, WinsWithItsTapsMoved)
{
    const levels::Level& level = *levels::byNumber(GetParam());
    if (!level.laidOut()) GTEST_SKIP() << "level " << level.number() << " has no layout yet";
    char name[32];
    std::snprintf(name, sizeof name, "%d-%02d.script", level.box, level.stage);
    const fs::path file = fs::path(OVINDO_SOLUTIONS) / name;
    std::string text, prefix, error;
    ASSERT_TRUE(readScriptFile(file.string(), text)) << "no solution: " << file.string();
    const std::optional<Placement> placement =
        placementFromScript(text, int(level.covers.size()), prefix, error);
    ASSERT_TRUE(placement) << file.string() << ": " << error;
    ASSERT_TRUE(prepareSessionPlay(OVINDO_RESOURCE_ROOT));

    const int margin = statedMargin(text);
    for (const MarginCase& moved : marginCases(*placement, float(margin))) {
        PlayRequest request;
        request.box = level.box;
        request.stage = level.stage;
        request.seed = kMarginSeeds[0];
        request.script = moved.placement.script({}, prefix, 0);
        request.frameLimit = long((moved.placement.lastTap() + kPlayAfterLastTap) * ov::kFramesPerSecond);
        const PlayResult result = playInSession(request, &error);
        EXPECT_TRUE(result.won()) << "level " << level.number() << ", " << moved.name << " by " << margin
                                  << " points: " << result.describe();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, SolutionMargin, ::testing::Range(1, shape::kLevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });
