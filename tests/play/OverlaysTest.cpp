// The overlays over the play: the story of the very first level, the pause menu, the bubble
// question; and the antivirus bubble with its offer dialog and the rewarded video.

#include "PlayFixture.h"

#include "app/SingletonGameState.h"
#include "bridge/VideoResult.h"
#include "characters/RoleSprite.h"
#include "physics/b2Element.h"
#include "play/CoverScene.h"

#include "platform/SettingsStore.h"
#include "runtime/Director.h"
#include "scene/LabelBMFont.h"
#include "scene/Menu.h"

#include <algorithm>
#include <ostream>

namespace {

const ov::Vec2 kGoOn{342, 70};

bool hudEnabled(CoverScene* scene)
{
    auto* menu = dynamic_cast<ov::Menu*>(scene->getChildByTag(2));
    return menu && menu->isEnabled();
}

void pressBack()
{
    ov::Director::getInstance()->keyPressed(ov::KeyCode::Back);
    ov::Director::getInstance()->keyReleased(ov::KeyCode::Back);
}

} // namespace

// --- story ----------------------------------------------------------------------------------------

TEST_F(PlayFixture, LevelOneOpensWithThreeStoryPagesOverTheRunningWorld)
{
    SingletonGameState::share()->failCount = 5; // the story comes first, never the question
    open(0, 1);
    for (int page = 1; page <= 3; ++page) {
        EXPECT_EQ(scene->overlayState, page);
        ASSERT_NE(scene->getChildByTag(CoverScene::kOverlayTag), nullptr) << "page " << page;
        EXPECT_EQ(scene->getChildByTag(CoverScene::kOverlayTag)->getLocalZOrder(), 22);
        EXPECT_FALSE(scene->isTouchEnabled());
        EXPECT_FALSE(hudEnabled(scene));
        pressBack(); // ignored while a page is shown
        seconds(1);
        EXPECT_EQ(scene->getChildByTag(3), nullptr);
        EXPECT_FALSE(ov::Director::getInstance()->isPaused());
        EXPECT_EQ(scene->score, 1002) << "the score waits for the story";
        tap(kGoOn);
    }
    EXPECT_EQ(scene->overlayState, 0);
    EXPECT_EQ(scene->getChildByTag(CoverScene::kOverlayTag), nullptr);
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_TRUE(hudEnabled(scene));
    // The world ran underneath: the first cover has been on offer since 0.7 s.
    EXPECT_TRUE(scene->currentCover);
    const std::vector<std::string> played = effects();
    EXPECT_EQ(std::count(played.begin(), played.end(), "click.mp3"), 4);
    seconds(1.1);
    EXPECT_LT(scene->score, 1002);
}

TEST_F(PlayFixture, OnlyLevelOneShowsTheStoryAndEveryRestartShowsItAgain)
{
    for (const auto& [box, stage] : {std::pair{0, 2}, std::pair{1, 1}, std::pair{0, 20}}) {
        open(box, stage);
        EXPECT_EQ(scene->overlayState, 0) << box << "/" << stage;
        EXPECT_EQ(scene->getChildByTag(CoverScene::kOverlayTag), nullptr) << box << "/" << stage;
        ov::Director::getInstance()->reset();
    }
    open(0, 1);
    tapThroughStory();
    seconds(1);
    tap({23, 19}); // the reset button
    seconds(1);
    auto* running = ov::Director::getInstance()->getRunningScene();
    ASSERT_NE(running, nullptr);
    auto* again = dynamic_cast<CoverScene*>(running->getChildren().front());
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, scene);
    EXPECT_EQ(again->overlayState, 1);
    EXPECT_NE(again->getChildByTag(CoverScene::kOverlayTag), nullptr);
}

// --- pause menu -------------------------------------------------------------------------------------

namespace {

const ov::Vec2 kPauseButton{455, 19};
const ov::Vec2 kSoundButton{139, 139};
const ov::Vec2 kMusicButton{178, 257};
const ov::Vec2 kRestartButton{348, 139};
const ov::Vec2 kLevelsButton{313, 257};
const ov::Vec2 kBackButton{245, 57};

/// Where the crow and every drop are now.
std::vector<ov::Vec2> movingPieces(CoverScene* scene)
{
    std::vector<ov::Vec2> at;
    for (ov::Node* child : scene->getChildren()) {
        if (child->getTag() == 9 || child->getTag() == 10) at.push_back(child->getPosition());
    }
    return at;
}

int storedGameInfo(const char* key) { return ov::SettingsStore::getInstance()->getIntegerForKey(key, -1); }

} // namespace

TEST_F(PlayFixture, PauseDuringTheCrowsFlightHoldsEverythingAndBackGoesOnWhereItStopped)
{
    open(0, 1);
    tapThroughStory();
    seconds(0.9);
    tap({240, 250}); // the box over the egg; the crow comes
    seconds(3);
    ASSERT_NE(scene->getChildByTag(9), nullptr);
    ASSERT_TRUE(scene->rainStarted);
    const float crowX = scene->getChildByTag(9)->getPositionX();

    tap(kPauseButton);
    const std::vector<ov::Vec2> held = movingPieces(scene);
    EXPECT_GT(held.size(), 2u) << "the crow and its drops";
    EXPECT_TRUE(ov::Director::getInstance()->isPaused());
    ASSERT_NE(scene->getChildByTag(3), nullptr);
    EXPECT_EQ(scene->getChildByTag(3)->getLocalZOrder(), 22);
    EXPECT_FALSE(scene->isTouchEnabled());
    EXPECT_FALSE(hudEnabled(scene));
    seconds(2);
    pressBack();     // a second Back while the menu is open does nothing
    tap({240, 250}); // nor does a tap beside the buttons
    seconds(1);
    EXPECT_EQ(movingPieces(scene), held);
    EXPECT_TRUE(ov::Director::getInstance()->isPaused());

    tap(kBackButton);
    EXPECT_FALSE(ov::Director::getInstance()->isPaused());
    EXPECT_EQ(scene->getChildByTag(3), nullptr);
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_TRUE(hudEnabled(scene));
    seconds(1);
    // The flight goes on at 10 points every 0.2 s from where it stopped.
    EXPECT_NEAR(scene->getChildByTag(9)->getPositionX() - crowX, 50, 10.1);
}

TEST_F(PlayFixture, TheBackKeyOpensThePauseMenuOnlyWhileThePlayTakesTouches)
{
    open(0, 3);
    pressBack();
    frames(1);
    ASSERT_NE(scene->getChildByTag(3), nullptr);
    EXPECT_TRUE(ov::Director::getInstance()->isPaused());
    EXPECT_TRUE(played("click.mp3"));
    tap(kBackButton);
    EXPECT_EQ(scene->getChildByTag(3), nullptr);
    pressBack();
    frames(1);
    EXPECT_NE(scene->getChildByTag(3), nullptr);
}

TEST_F(PlayFixture, TheSoundSwitchSilencesTheClicksAndIsStored)
{
    open(0, 3);
    tap(kPauseButton);
    const size_t clicks = effects().size();
    tap(kSoundButton);
    SingletonGameState* state = SingletonGameState::share();
    EXPECT_FALSE(state->soundOn);
    ASSERT_NE(scene->getChildByTag(6), nullptr);
    EXPECT_EQ(scene->getChildByTag(6)->getPosition(), kSoundButton);
    EXPECT_EQ(storedGameInfo("GAMEINFOS_ISSOUND"), 0);
    EXPECT_EQ(effects().size(), clicks) << "switching the sound off gives no click";
    tap(kBackButton);
    EXPECT_EQ(scene->getChildByTag(6), nullptr) << "the cross goes with the menu";
    EXPECT_EQ(effects().size(), clicks);

    tap(kPauseButton); // the menu opens with its cross over the switched-off sound
    ASSERT_NE(scene->getChildByTag(6), nullptr);
    tap(kSoundButton);
    EXPECT_TRUE(state->soundOn);
    EXPECT_EQ(scene->getChildByTag(6), nullptr);
    EXPECT_EQ(storedGameInfo("GAMEINFOS_ISSOUND"), 1);
    EXPECT_EQ(effects().size(), clicks + 1) << "switching it on again clicks";
}

TEST_F(PlayFixture, TheMusicSwitchInStageTwelvePlaysTheSecondTrack)
{
    open(0, 12);
    EXPECT_EQ(loops().back(), "bg_00.mp3");
    tap(kPauseButton);
    tap(kMusicButton);
    SingletonGameState* state = SingletonGameState::share();
    EXPECT_FALSE(state->musicOn);
    ASSERT_NE(scene->getChildByTag(7), nullptr);
    EXPECT_EQ(loops().back().rfind("bgsound_0", 0), 0u) << loops().back();
    EXPECT_EQ(storedGameInfo("GAMEINFOS_ISMUSIC"), 0);
    tap(kMusicButton);
    EXPECT_TRUE(state->musicOn);
    EXPECT_EQ(scene->getChildByTag(7), nullptr);
    EXPECT_EQ(loops().back(), "bg_01.mp3");
    EXPECT_EQ(storedGameInfo("GAMEINFOS_ISMUSIC"), 1);
}

struct LeaveCase {
    const char* name;
    ov::Vec2 button;
    const char* next; ///< the scene change asked for
    int storedStage;  ///< the stage stored on the way out (-1: the first-run record is left)
};

[[maybe_unused]] void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class LeavePause : public PlayFixture, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavePause, LeavesThePausedLevelThroughAWhiteFade)
{
    const LeaveCase& c = GetParam();
    open(1, 7);
    const int storedBefore = storedGameInfo("GAMEINFOS_STAGE");
    tap(kPauseButton);
    tap(c.button);
    EXPECT_FALSE(ov::Director::getInstance()->isPaused());
    EXPECT_EQ(sceneChanges(), std::vector<std::string>{c.next});
    EXPECT_EQ(storedGameInfo("GAMEINFOS_STAGE"), c.storedStage < 0 ? storedBefore : c.storedStage);
    if (c.storedStage > 0) {
        EXPECT_EQ(storedGameInfo("GAMEINFOS_BOXID"), 1);
    }
    frames(1);
    EXPECT_EQ(fadeColor(), "white");
}

INSTANTIATE_TEST_SUITE_P(Play, LeavePause,
                         ::testing::Values(LeaveCase{"restart", kRestartButton, "CoverScene", -1},
                                           LeaveCase{"levels", kLevelsButton, "other", 7}),
                         [](const auto& info) { return std::string(info.param.name); });
