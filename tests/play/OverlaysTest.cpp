// The overlays over the play: the story of the very first level, the pause menu, the bubble
// question; and the antivirus bubble with its offer dialog and the rewarded video.

#include "PlayFixture.h"

#include "app/SingletonGameState.h"
#include "bridge/VideoResult.h"
#include "characters/RoleSprite.h"
#include "physics/b2Element.h"
#include "play/CoverScene.h"

#include "runtime/Director.h"
#include "scene/LabelBMFont.h"
#include "scene/Menu.h"

#include <algorithm>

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
