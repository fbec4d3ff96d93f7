// The credits and the how-to-play picture: the credit lines, the buttons and the Back key of the
// credits, and the picture with and without its enter button.

#include "MenuFixture.h"
#include "tests/TestName.h"

#include "app/SingletonGameState.h"
#include "menus/AboutScene.h"
#include "menus/Intro.h"

#include "assets/SpriteFrameCache.h"
#include "runtime/Director.h"
#include "scene/Scene.h"

#include <ostream>

namespace {

// The points come from the scenes' own constants, in the 480 x 320 design space that tap()
// expects.
const ov::Vec2 kHowToPlayButton{AboutScene::kHowToPlayX, AboutScene::kHowToPlayY};
const ov::Vec2 kCreditsBackButton{AboutScene::kBackX, AboutScene::kBackY};
const ov::Vec2 kEnterButton{Intro::kEnterX, Intro::kEnterY};

class CreditsTest : public MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        ov::SpriteFrameCache* frames = ov::SpriteFrameCache::getInstance();
        // The sprite frame cache is one object for the whole process and is emptied only when the
        // suite ends, so the atlas is loaded by the first test that finds it missing and kept for
        // the rest.
        if (!frames->isSpriteFramesWithFileLoaded("tex-img.plist")) frames->addSpriteFramesWithFile("tex-img.plist");
    }
};

TEST_F(CreditsTest, TheCreditLines)
{
    AboutScene* credits = run<AboutScene>(AboutScene::scene());
    ASSERT_NE(credits, nullptr);
    // labelTexts() walks the direct children in order, so this pins the order of the lines as well
    // as their words, down to the space after the second one.
    EXPECT_EQ(labelTexts(credits),
              (std::vector<std::string>{"ABOUT", "PELMARA ", "DEVELOPED BY TAVEL", "POWERED BY OVINDO ENGINE",
                                        "PHYSICAL BY BOX2D", "THANK YOU FOR PLAYING"}));
}

// One way out of the credits: `at` is used only when `key` is false, and empty `changes` means the
// screen must stay.
struct CreditsCase {
    const char* what;
    bool key;
    ov::Vec2 at;
    std::vector<std::string> changes;
    std::vector<std::string> effects;
};

// GoogleTest finds this overload by the argument's type and prints the case by its words when a
// check fails.
[[maybe_unused]] void PrintTo(const CreditsCase& c, std::ostream* os) { *os << c.what; }

class CreditsWayOut : public CreditsTest, public ::testing::WithParamInterface<CreditsCase> {};

TEST_P(CreditsWayOut, LeadsToTheHowToPlayPictureOrBackToTheMenu)
{
    const CreditsCase& c = GetParam();
    run<AboutScene>(AboutScene::scene());
    backOrTap(c.key, c.at);
    EXPECT_EQ(changes, c.changes);
    EXPECT_EQ(effects(), c.effects);
    // Without a scene change no fade runs, and fadeSeconds() would give 0 and fadeColor() "none".
    if (!c.changes.empty()) {
        EXPECT_FLOAT_EQ(fadeSeconds(), 0.5f);
        EXPECT_EQ(fadeColor(), "white");
    }
}

const CreditsCase kCreditsCases[] = {
    {"how to play", false, kHowToPlayButton, {"Intro"}, {"click.mp3"}},
    {"the back button", false, kCreditsBackButton, {"MenuScene"}, {"click.mp3"}},
    {"the Back key", true, {}, {"MenuScene"}, {"click.mp3"}},
    {"the middle", false, {240, 160}, {}, {}},
};

INSTANTIATE_TEST_SUITE_P(CreditsTest, CreditsWayOut, ::testing::ValuesIn(kCreditsCases),
                         [](const ::testing::TestParamInfo<CreditsCase>& info) {
                             // GoogleTest takes no spaces in a test's name, so the words of the
                             // case have to be joined first.
                             return testname::fromWords(info.param.what);
                         });

TEST_F(CreditsTest, ThePlainPictureLeadsToTheMenuOnAnyTouch)
{
    Intro* intro = run<Intro>(Intro::scene());
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->acceptsTouches());
    EXPECT_EQ(intro->getChildByTag(Intro::kEnterMenuTag), nullptr);
    // The spot where the other form of the picture has its enter button; here no such button
    // exists, so the touch goes to the picture itself.
    tap(kEnterButton);
    EXPECT_EQ(changes, std::vector<std::string>{"MenuScene"});
    EXPECT_EQ(effects(), std::vector<std::string>{"click.mp3"});
    EXPECT_FLOAT_EQ(fadeSeconds(), 0.8f);
}

TEST_F(CreditsTest, BeforeTheFirstLevelOnlyTheEnterButtonLeadsOnIntoTheLevel)
{
    SingletonGameState* state = SingletonGameState::share();
    // Set before Intro::scene() runs, because the flag is read and cleared while the picture is
    // built.
    state->introBeforePlay = true;
    state->box = 0;
    state->stage = 1;
    Intro* intro = run<Intro>(Intro::scene());
    ASSERT_NE(intro, nullptr);
    EXPECT_FALSE(state->introBeforePlay) << "cleared as the picture is built";
    EXPECT_FALSE(intro->acceptsTouches());
    ov::Node* menu = intro->getChildByTag(Intro::kEnterMenuTag);
    ASSERT_NE(menu, nullptr);
    ov::Node* enter = menu->getChildren().front();
    // 126 frames, after which the button must stand at exactly half a turn.
    seconds(2.1);
    EXPECT_FLOAT_EQ(enter->getRotation(), 180.0f);

    tap({240, 160});
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(effects().empty());
    tap(kEnterButton);
    EXPECT_EQ(changes, std::vector<std::string>{"CoverScene"});
    EXPECT_EQ(playBuilt, std::vector<std::string>{"0 1"});
    EXPECT_EQ(effects(), std::vector<std::string>{"Au_3.mp3"});
    EXPECT_FLOAT_EQ(fadeSeconds(), 0.8f);

    // A later visit from the credits shows the plain picture.
    Intro* later = run<Intro>(Intro::scene());
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->getChildByTag(Intro::kEnterMenuTag), nullptr);
    EXPECT_TRUE(later->acceptsTouches());
}

} // namespace
