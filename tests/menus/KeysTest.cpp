// The menu screens by keyboard and controller: where each screen's focus starts, how the arrows
// move it, Return pressing it, and what the Back key does on each screen with or without a dialog.

#include "MenuFixture.h"
#include "tests/TestName.h"

#include "app/SingletonGameState.h"
#include "bridge/BubbleOfferDialog.h"
#include "menus/AboutScene.h"
#include "menus/AllStageScene.h"
#include "menus/Intro.h"
#include "menus/MenuScene.h"
#include "menus/StageScene.h"

#include "assets/SpriteFrameCache.h"
#include "runtime/Director.h"
#include "scene/MenuFocus.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

#include <functional>
#include <ostream>

namespace {

class MenuKeys : public MenuFixture {
public:
    // The cases of a table open their screens through these.
    using MenuFixture::run;
    void SetUp() override
    {
        MenuFixture::SetUp();
        ov::SpriteFrameCache* frames = ov::SpriteFrameCache::getInstance();
        for (const char* atlas : {"tex-img.plist", "img-box2.plist"}) {
            if (!frames->isSpriteFramesWithFileLoaded(atlas)) frames->addSpriteFramesWithFile(atlas);
        }
    }
    void press(ov::KeyCode key)
    {
        ov::Director::getInstance()->keyPressed(key);
        ov::Director::getInstance()->keyReleased(key);
        frames(1);
    }
    MenuScene* openBuiltMenu()
    {
        if (!MenuScene::isMenuLoaded()) {
            run<MenuScene>(MenuScene::scene());
            seconds(5.2);
        }
        return run<MenuScene>(MenuScene::scene());
    }
    /// The focus of the running screen's layer.
    static ov::MenuFocus* focusOf(ov::Node* layer)
    {
        for (ov::Node* child : layer->getChildren()) {
            if (auto* focus = dynamic_cast<ov::MenuFocus*>(child)) return focus;
        }
        return nullptr;
    }
    static ov::Vec2 focusedAt(ov::Node* layer)
    {
        ov::MenuFocus* focus = focusOf(layer);
        ov::Node* node = focus ? focus->getFocused() : nullptr;
        return node ? node->convertToWorldSpace(
                   ov::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2))
                    : ov::Vec2(-1, -1);
    }
};

struct BackCase {
    const char* what;
    std::function<ov::Node*(MenuKeys&)> open;
    std::vector<std::string> changes; ///< the scene Back leads to
    bool ends;                        ///< the game ends
    bool dialogLeft;                  ///< the main menu's offer is still open afterwards
};

[[maybe_unused]] void PrintTo(const BackCase& c, std::ostream* os) { *os << c.what; }

class BackKey : public MenuKeys, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKey, OnEveryScreenAndDialog)
{
    const BackCase& c = GetParam();
    ov::Node* layer = c.open(*this);
    ASSERT_NE(layer, nullptr);
    changes.clear();
    back();
    EXPECT_EQ(changes, c.changes);
    EXPECT_EQ(ov::Director::getInstance()->hasEnded(), c.ends);
    EXPECT_EQ(layer->getChildByTag(BubbleOfferDialog::kTag) != nullptr, c.dialogLeft);
}

const BackCase kBackCases[] = {
    {"the bare main menu", [](MenuKeys& t) { return static_cast<ov::Node*>(t.openBuiltMenu()); }, {}, true, false},
    {"the main menu with the bubble offer",
     [](MenuKeys& t) {
         MenuScene* menu = t.openBuiltMenu();
         menu->showBuyDialog(nullptr);
         return static_cast<ov::Node*>(menu);
     },
     {},
     false,
     false},
    {"box selection",
     [](MenuKeys& t) { return static_cast<ov::Node*>(t.run<AllStageScene>(AllStageScene::scene())); },
     {"MenuScene"},
     false,
     false},
    {"stage selection",
     [](MenuKeys& t) { return static_cast<ov::Node*>(t.run<StageScene>(StageScene::scene())); },
     {"AllStageScene"},
     false,
     false},
    {"credits",
     [](MenuKeys& t) { return static_cast<ov::Node*>(t.run<AboutScene>(AboutScene::scene())); },
     {"MenuScene"},
     false,
     false},
    {"how to play from the credits",
     [](MenuKeys& t) { return static_cast<ov::Node*>(t.run<Intro>(Intro::scene())); },
     {"AboutScene"},
     false,
     false},
    {"how to play before the first level",
     [](MenuKeys& t) {
         SingletonGameState::share()->introBeforePlay = true;
         return static_cast<ov::Node*>(t.run<Intro>(Intro::scene()));
     },
     {"StageScene"},
     false,
     false},
};

INSTANTIATE_TEST_SUITE_P(MenuKeys, BackKey, ::testing::ValuesIn(kBackCases),
                         [](const ::testing::TestParamInfo<BackCase>& info) {
                             return testname::fromWords(info.param.what);
                         });

TEST_F(MenuKeys, TheMainMenusFocusStartsOnPlayAndTheArrowsMoveItToTheNearest)
{
    // The main menu on its play button; the arrows go to the nearest button their way.
    MenuScene* menu = openBuiltMenu();
    EXPECT_EQ(focusedAt(menu), ov::Vec2(240, MenuScene::kPlayButtonY));
    const ov::Vec2 options(MenuScene::kOptionsButtonX, MenuScene::kOptionsButtonY);
    press(ov::KeyCode::Right); // the options button is nearer than the about button above it
    EXPECT_EQ(focusedAt(menu), options);
    press(ov::KeyCode::Right); // nothing further right: it stays
    EXPECT_EQ(focusedAt(menu), options);
    press(ov::KeyCode::Up);
    EXPECT_EQ(focusedAt(menu), ov::Vec2(MenuScene::kAboutButtonX, MenuScene::kAboutButtonY));
    press(ov::KeyCode::Down);
    EXPECT_EQ(focusedAt(menu), options);
    press(ov::KeyCode::Down);
    EXPECT_EQ(focusedAt(menu), ov::Vec2(240, MenuScene::kPlayButtonY));
    press(ov::KeyCode::Down);
    EXPECT_EQ(focusedAt(menu), ov::Vec2(45, 30)) << "the bubble button";

    // A dialog takes the focus on its first button and gives it back when it closes.
    press(ov::KeyCode::Enter);
    ASSERT_NE(menu->getChildByTag(BubbleOfferDialog::kTag), nullptr);
    EXPECT_NE(focusedAt(menu), ov::Vec2(45, 30));
    back();
    EXPECT_EQ(focusedAt(menu), ov::Vec2(45, 30));
}

TEST_F(MenuKeys, TheStageSelectionsFocusStartsOnTheLastOpenedStage)
{
    // Three records: stages 1 to 3 open.
    storeRecords(0, {500, 400, 0});
    StageScene* stages = run<StageScene>(StageScene::scene());
    EXPECT_EQ(focusedAt(stages), ov::Vec2(241, 280));
    press(ov::KeyCode::Down);
    EXPECT_EQ(focusedAt(stages).x, 241);
    EXPECT_NEAR(focusedAt(stages).y, 214.8148f, 0.01f) << "the stage below";
}

TEST_F(MenuKeys, TheBoxSelectionsFocusStartsOnTheCurrentBoxAndRightGlidesToTheNext)
{
    AllStageScene* boxes = run<AllStageScene>(AllStageScene::scene());
    EXPECT_EQ(focusedAt(boxes), ov::Vec2(240, 160));
    press(ov::KeyCode::Right);
    seconds(AllStageScene::kFocusGlideSeconds + 0.1);
    EXPECT_NEAR(focusedAt(boxes).x, 240, 0.01);
    EXPECT_EQ(boxes->getBoxSprites().at(1)->getPositionX(), 240);
}

TEST_F(MenuKeys, ReturnPressesTheFocusedButtonOnlyWhenPressedOnThisScreen)
{
    MenuScene* menu = openBuiltMenu();
    ASSERT_NE(menu, nullptr);
    clearSounds();
    // A Return held from the screen before: its release alone presses nothing.
    ov::Director::getInstance()->keyReleased(ov::KeyCode::Enter);
    frames(1);
    EXPECT_TRUE(changes.empty());
    press(ov::KeyCode::Space);
    EXPECT_EQ(changes, std::vector<std::string>{"AllStageScene"});
    EXPECT_EQ(effects(), std::vector<std::string>{"click.mp3"});
}

} // namespace
