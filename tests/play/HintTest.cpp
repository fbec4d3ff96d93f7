// The pause menu's hint: a ghost of the next piece where the committed solution drops it, for
// three seconds, and none once the solution's pieces are all down.

#include "PlayFixture.h"
#include "tests/TestName.h"

#include "physics/TvSprite.h"
#include "play/CoverScene.h"
#include "play/PlayConstants.h"
#include "play/SolutionTaps.h"

#include "assets/FileUtils.h"
#include "runtime/Director.h"

#include <algorithm>
#include <ostream>

namespace {

class HintTest : public PlayFixture {
protected:
    static void SetUpTestSuite()
    {
        PlayFixture::SetUpTestSuite();
        // The solutions as the build packages them beside the program.
        ov::FileUtils::getInstance()->addResourceRoot(OVINDO_SOLUTIONS_ROOT);
    }
};

} // namespace

namespace {

struct FirstDropCase {
    int box, stage;
    int openingTaps; ///< the story's go-on taps before the solution's first drop
};

[[maybe_unused]] void PrintTo(const FirstDropCase& c, std::ostream* os) { *os << c.box << "-" << c.stage; }

class FirstDropTest : public HintTest, public ::testing::WithParamInterface<FirstDropCase> {};

TEST_P(FirstDropTest, TheGhostStandsWhereTheSolutionDropsTheNextPieceForThreeSeconds)
{
    const FirstDropCase& c = GetParam();
    // The committed solution's first drop, read as the hint reads it.
    bool read = false;
    const std::string text = ov::FileUtils::getInstance()->getStringFromFile(play::solutionFile(c.box, c.stage), &read);
    std::vector<ov::Vec2> taps;
    std::string error;
    ASSERT_TRUE(read && play::readCoverTaps(text, c.openingTaps, &taps, &error) && !taps.empty()) << error;
    const ov::Vec2 tap = taps.front();
    open(c.box, c.stage);
    if (c.stage == 1) tapThroughStory();
    seconds(1);
    ASSERT_NE(scene->currentCover, nullptr);
    scene->goToPauseMenu(nullptr);
    scene->showHint(nullptr);
    EXPECT_FALSE(ov::Director::getInstance()->isPaused()) << "the menu closed";
    ov::Node* ghost = scene->getChildByTag(kTagHintGhost);
    ASSERT_NE(ghost, nullptr);
    const float lowest = kBoundaryY + ghost->getContentSize().height / 2;
    EXPECT_FLOAT_EQ(ghost->getPositionX(), tap.x);
    EXPECT_FLOAT_EQ(ghost->getPositionY(), std::max(tap.y + kTouchHold, lowest));
    seconds(2.5);
    EXPECT_NE(scene->getChildByTag(kTagHintGhost), nullptr);
    seconds(0.6);
    EXPECT_EQ(scene->getChildByTag(kTagHintGhost), nullptr) << "gone after three seconds";
}

const FirstDropCase kFirstDropCases[] = {{0, 3, 0}, {0, 1, 3}};

INSTANTIATE_TEST_SUITE_P(HintTest, FirstDropTest, ::testing::ValuesIn(kFirstDropCases),
                         [](const ::testing::TestParamInfo<FirstDropCase>& info) {
                             return "Box" + std::to_string(info.param.box) + "Stage" + std::to_string(info.param.stage);
                         });

} // namespace

TEST_F(HintTest, PastTheSolutionsPiecesThereIsNoGhost)
{
    open(0, 3); // one piece
    seconds(1);
    tap({100, 250}); // dropped somewhere else
    ASSERT_EQ(scene->currentCover, nullptr);
    scene->goToPauseMenu(nullptr);
    scene->showHint(nullptr);
    EXPECT_EQ(scene->getChildByTag(kTagHintGhost), nullptr);
}
