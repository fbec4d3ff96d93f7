// The main menu's offer of bubbles for a rewarded video: the bubble button opens it, every video
// result leaves it open, and a granted bubble lands on the counter.

#include "MenuFixture.h"
#include "bridge/BubbleOfferDialog.h"
#include "tests/bridge/Toast.h"

#include "app/SingletonGameState.h"
#include "bridge/VideoResult.h"
#include "menus/MenuScene.h"

#include "platform/DesktopNativeBackend.h"
#include "platform/NativeInterface.h"
#include "platform/SettingsStore.h"
#include "runtime/Director.h"
#include "scene/LabelBMFont.h"
#include "scene/LabelTTF.h"
#include "scene/Menu.h"
#include "scene/Scene.h"

#include <algorithm>
#include <memory>
#include <ostream>

namespace {

const ov::Vec2 kBubbleButton{45, 30};
const ov::Vec2 kVideoButton{170, 156};
const ov::Vec2 kCloseButton{349, 70};

// Counts the calls of the video handler; it lives outside the fixture because the handler is
// registered once for the whole suite, and SetUp sets it back to 0.
int videos = 0;

// Reads the store instead of the game state, so a test can check both; the fallback -99 tells a
// key that was never written from a stored 0.
int storedBubbles() { return ov::SettingsStore::getInstance()->getIntegerForKey("AntivirusBubbleCount", -99); }

} // namespace

class MenuBubble : public MenuFixture {
protected:
    // This hides the base's static function of the same name, so the base has to be called by
    // hand: it sets up the resources, audio and store that every menu needs.
    static void SetUpTestSuite()
    {
        MenuFixture::SetUpTestSuite();
        auto host = std::make_unique<ov::DesktopNativeBackend>();
        // The handler only counts. No result comes back by itself, so each test chooses the moment
        // and the code with VideoResult::deliver().
        host->registerStaticMethod("ads/AdsMgr", "showVideo", "()V",
                                   [](const std::vector<ov::NativeArgument>&) { ++videos; });
        ov::NativeInterface::getInstance()->setBackend(std::move(host));
    }
    static void TearDownTestSuite()
    {
        // The interface outlives the suite, so the counting backend is taken out before the base
        // clears up.
        ov::NativeInterface::getInstance()->setBackend(nullptr);
        MenuFixture::TearDownTestSuite();
    }
    void SetUp() override
    {
        MenuFixture::SetUp();
        videos = 0;
        SingletonGameState* state = SingletonGameState::share();
        // setBubbleCount() takes a change, not a total: the base SetUp left 2, so passing -2
        // brings the count to the 0 that the tests start from.
        state->setBubbleCount(-state->bubbleCount);
        menu = run<MenuScene>(MenuScene::scene());
        ASSERT_NE(menu, nullptr);
        // The base SetUp makes the menu forget that it was loaded, so every test sits through the
        // bar, here for 330 frames, before the counter's label is checked.
        seconds(5.5); // the loading bar of the first visit
        ASSERT_NE(menu->bubbleCountLabel, nullptr);
        // Drops the sounds of the start, so that played() answers only for what the test itself
        // sets off.
        clearSounds();
    }

    bool played(const std::string& file) const
    {
        const std::vector<std::string> all = effects();
        return std::find(all.begin(), all.end(), file) != all.end();
    }
    bool dialogOpen() const { return menu->getChildByTag(BubbleOfferDialog::kTag) != nullptr; }
    // False also when the layer has no menu under that tag, so a missing menu fails the checks
    // that expect true.
    bool buttonsEnabled() const
    {
        auto* buttons = dynamic_cast<ov::Menu*>(menu->getChildByTag(MenuScene::kMenuTag));
        return buttons && buttons->isEnabled();
    }
    std::string counter() const { return menu->bubbleCountLabel->getString(); }

    MenuScene* menu = nullptr;
};

TEST_F(MenuBubble, TheDialogStaysOpenAndTheCounterRisesWhenTheFlyingBubbleLands)
{
    tap(kBubbleButton);
    ASSERT_TRUE(dialogOpen());
    EXPECT_EQ(menu->getChildByTag(BubbleOfferDialog::kTag)->getLocalZOrder(), 1);
    EXPECT_FALSE(buttonsEnabled());
    EXPECT_FALSE(ov::Director::getInstance()->isPaused()) << "the menu goes on moving under its dialog";
    EXPECT_TRUE(played("click.mp3"));

    tap(kVideoButton);
    EXPECT_EQ(videos, 1);
    // The game state and the store take the bubble at once; only the label waits for the flight to
    // end.
    VideoResult::deliver(1);
    EXPECT_TRUE(dialogOpen());
    EXPECT_EQ(SingletonGameState::share()->bubbleCount, 1);
    EXPECT_EQ(storedBubbles(), 1);
    EXPECT_EQ(toasttest::toastText(), "Reward Granted");
    // 24 frames, then 12 more below: the landing must fall between frame 24 and frame 36 after the
    // result.
    seconds(0.4);
    EXPECT_EQ(counter(), "0") << "the bubble is still on its way";
    EXPECT_FALSE(played("bringProp.wav"));
    seconds(0.2);
    EXPECT_EQ(counter(), "1");
    EXPECT_TRUE(played("orangeJump.mp3"));
    EXPECT_TRUE(played("bringProp.wav"));
    EXPECT_TRUE(dialogOpen());

    tap(kVideoButton); // the dialog still answers
    EXPECT_EQ(videos, 2);
    tap(kCloseButton);
    EXPECT_FALSE(dialogOpen());
    EXPECT_TRUE(buttonsEnabled());
    EXPECT_EQ(counter(), "1");
}

// A video result that grants nothing, with the toast text expected for it; "" where no text is
// expected.
struct MenuResultCase {
    int code;
    const char* toast;
};

[[maybe_unused]] void PrintTo(const MenuResultCase& c, std::ostream* os) { *os << "code " << c.code; }

class MenuResults : public MenuBubble, public ::testing::WithParamInterface<MenuResultCase> {};

TEST_P(MenuResults, GrantNothingAndLeaveTheDialogOpen)
{
    const MenuResultCase& c = GetParam();
    tap(kBubbleButton);
    tap(kVideoButton);
    VideoResult::deliver(c.code);
    EXPECT_EQ(toasttest::toastText(), c.toast);
    // Longer than the 0.6 s within which a granted bubble lands, so a bubble given by mistake
    // would show on the counter by now.
    seconds(1);
    EXPECT_TRUE(dialogOpen());
    EXPECT_FALSE(buttonsEnabled());
    EXPECT_EQ(SingletonGameState::share()->bubbleCount, 0);
    EXPECT_EQ(storedBubbles(), 0);
    EXPECT_EQ(counter(), "0");
    EXPECT_FALSE(played("bringProp.wav"));
    tap(kCloseButton);
    EXPECT_FALSE(dialogOpen());
    EXPECT_TRUE(buttonsEnabled());
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuResults,
                         ::testing::Values(MenuResultCase{0, "Failed"}, MenuResultCase{-1, "No Ads"},
                                           MenuResultCase{5, ""}, MenuResultCase{-3, ""}));

TEST_F(MenuBubble, ResultsWithoutTheDialogGrantOneBubbleForEachOne)
{
    VideoResult::deliver(1);
    // A code that grants nothing, between two that do: the count must end at 2, not 3 or 1.
    VideoResult::deliver(7);
    VideoResult::deliver(1);
    EXPECT_FALSE(dialogOpen());
    EXPECT_TRUE(buttonsEnabled());
    // No frame ran between the results, so both bubbles fly in the same 36 frames and both must
    // have landed.
    seconds(0.6);
    EXPECT_EQ(SingletonGameState::share()->bubbleCount, 2);
    EXPECT_EQ(counter(), "2");
    tap(kBubbleButton); // the menu still opens its dialog
    EXPECT_TRUE(dialogOpen());
}
