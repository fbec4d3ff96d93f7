// The overlays over the play: the story of the very first level, the pause menu, the bubble
// question; and the antivirus bubble with its offer dialog and the rewarded video.

#include "PlayFixture.h"
#include "tests/bridge/Toast.h"

#include "app/SceneFlow.h"
#include "app/SingletonGameState.h"
#include "bridge/VideoResult.h"
#include "characters/RoleSprite.h"
#include "physics/PhysicsDefs.h"
#include "physics/b2Element.h"
#include "play/CoverScene.h"
#include "play/PlayConstants.h"
#include "play/session/SessionConstants.h"

#include "platform/SettingsStore.h"
#include "runtime/Director.h"
#include "scene/LabelBMFont.h"
#include "scene/LabelTTF.h"
#include "scene/Layer.h"
#include "scene/Menu.h"
#include "scene/Scene.h"

#include <algorithm>
#include <ostream>

namespace {

// Every story page is turned at this same spot, so three taps here run through pages 1, 2 and 3
// and close the story.
const ov::Vec2 kGoOn{342, 70};

// A missing menu, or a node under this tag that is not an ov::Menu, reads as disabled. EXPECT_TRUE
// on this therefore also proves that the HUD menu exists.
bool hudEnabled(CoverScene* scene)
{
    auto* menu = dynamic_cast<ov::Menu*>(scene->getChildByTag(kTagHudMenu));
    return menu && menu->isEnabled();
}

// Feeds press and release straight to the Director and runs no frame itself. Callers step at least
// one frame before they look for the effect.
void pressBack()
{
    ov::Director::getInstance()->keyPressed(ov::KeyCode::Back);
    ov::Director::getInstance()->keyReleased(ov::KeyCode::Back);
}

} // namespace

// --- story ----------------------------------------------------------------------------------------

TEST_F(PlayFixture, LevelOneOpensWithThreeStoryPagesOverTheRunningWorld)
{
    // A count of 2 is already enough to bring up the question in other stages, so 5 would show it
    // here if the story did not take precedence.
    SingletonGameState::share()->failCount = 5; // the story comes first, never the question
    open(0, 1);
    // overlayState doubles as the page number. It reads 1, 2 and 3 before each tap, and the third
    // tap takes it back to 0 with the overlay node gone.
    for (int page = 1; page <= 3; ++page) {
        EXPECT_EQ(scene->overlayState, page);
        ASSERT_NE(scene->getChildByTag(CoverScene::kOverlayTag), nullptr) << "page " << page;
        EXPECT_EQ(scene->getChildByTag(CoverScene::kOverlayTag)->getLocalZOrder(), 22);
        EXPECT_FALSE(scene->isTouchEnabled());
        EXPECT_FALSE(hudEnabled(scene));
        pressBack(); // ignored while a page is shown
        seconds(1);
        EXPECT_EQ(scene->getChildByTag(kTagPauseMenu), nullptr);
        EXPECT_FALSE(ov::Director::getInstance()->isPaused());
        EXPECT_EQ(scene->session().score(), 1002) << "the score waits for the story";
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
    // The score stood at 1002 for as long as the pages were up. A little over a second of free
    // play is enough for the first deduction to show.
    seconds(1.1);
    EXPECT_LT(scene->session().score(), 1002);
}

// The stages tried first vary one thing at a time: box 0 with other stages, then stage 1 of
// another box. This shows that box and stage must both match before the story appears.
TEST_F(PlayFixture, OnlyLevelOneShowsTheStoryAndEveryRestartShowsItAgain)
{
    for (const auto& [box, stage] : {std::pair{0, 2}, std::pair{1, 1}, std::pair{0, 20}}) {
        open(box, stage);
        EXPECT_EQ(scene->overlayState, 0) << box << "/" << stage;
        EXPECT_EQ(scene->getChildByTag(CoverScene::kOverlayTag), nullptr) << box << "/" << stage;
        // Each round starts on a reset Director, and the next open() points scene at its own
        // level. Nothing may use the old scene pointer in between.
        ov::Director::getInstance()->reset();
    }
    open(0, 1);
    tapThroughStory();
    seconds(1);
    tap({23, 19}); // the reset button
    seconds(1);
    // The reset button has built a new play layer by now, while scene still holds the old one. The
    // new layer is therefore looked up as the first child of the running scene. The old pointer is
    // only compared, not dereferenced, as that layer may already be gone.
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

// The pause and reset points lie on the HUD, the other five on the pause menu. These are fixed
// scene coordinates, so moving a button in the layout means moving its point here, or the tap
// misses it.
const ov::Vec2 kPauseButton{455, 19};
// This point is also the expected position of the cross drawn over a switched-off sound button,
// compared exactly, so it has to be the button's centre and not just a spot inside it.
const ov::Vec2 kSoundButton{139, 139};
const ov::Vec2 kMusicButton{178, 257};
const ov::Vec2 kRestartButton{348, 139};
const ov::Vec2 kLevelsButton{313, 257};
const ov::Vec2 kBackButton{245, 57};
const ov::Vec2 kResetButton{23, 19};

/// Where the crow and every drop are now.
std::vector<ov::Vec2> movingPieces(CoverScene* scene)
{
    // Positions are gathered in child order. Two results are equal only if the same number of
    // pieces stand in the same places, so one comparison catches a drop that moved, appeared or
    // vanished.
    std::vector<ov::Vec2> at;
    for (ov::Node* child : scene->getChildren()) {
        if (child->getTag() == kTagCrow || child->getTag() == TAG_DROP) at.push_back(child->getPosition());
    }
    return at;
}

// The default of -1 marks a key that was never written. It cannot be mistaken for the 0 and 1 that
// the switches store.
int storedGameInfo(const char* key) { return ov::SettingsStore::getInstance()->getIntegerForKey(key, -1); }

} // namespace

TEST_F(PlayFixture, PauseDuringTheCrowsFlightHoldsEverythingAndBackGoesOnWhereItStopped)
{
    open(0, 1);
    tapThroughStory();
    // By 0.9 s the first cover is on offer, which the story test puts at 0.7 s. An earlier tap
    // would have no cover to place.
    seconds(0.9);
    tap({240, 250}); // the box over the egg; the crow comes
    seconds(3);
    ASSERT_NE(scene->getChildByTag(kTagCrow), nullptr);
    ASSERT_TRUE(scene->session().rainStarted());
    // Taken before the pause tap, so a step the crow makes while that tap is processed also falls
    // into the distance measured at the end.
    const float crowX = scene->getChildByTag(kTagCrow)->getPositionX();

    tap(kPauseButton);
    const std::vector<ov::Vec2> held = movingPieces(scene);
    // At least three pieces, meaning the crow and two drops, must be in the air. With an empty or
    // nearly empty list, the later comparison with held would prove little.
    EXPECT_GT(held.size(), 2u) << "the crow and its drops";
    EXPECT_TRUE(ov::Director::getInstance()->isPaused());
    ASSERT_NE(scene->getChildByTag(kTagPauseMenu), nullptr);
    EXPECT_EQ(scene->getChildByTag(kTagPauseMenu)->getLocalZOrder(), 22);
    EXPECT_FALSE(scene->isTouchEnabled());
    EXPECT_FALSE(hudEnabled(scene));
    // Frames keep running while the Director is paused. These seconds would move the crow and the
    // drops if anything in the world were still being updated.
    seconds(2);
    tap({240, 250}); // a tap beside the buttons does nothing
    seconds(1);
    EXPECT_EQ(movingPieces(scene), held);
    EXPECT_TRUE(ov::Director::getInstance()->isPaused());

    tap(kBackButton);
    EXPECT_FALSE(ov::Director::getInstance()->isPaused());
    EXPECT_EQ(scene->getChildByTag(kTagPauseMenu), nullptr);
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_TRUE(hudEnabled(scene));
    // One second holds five steps of 0.2 s, and 5 x 10 points gives the expected 50. The tolerance
    // of 10.1 allows one step more or fewer at the edges, plus rounding.
    seconds(1);
    // The flight goes on at 10 points every 0.2 s from where it stopped.
    EXPECT_NEAR(scene->getChildByTag(kTagCrow)->getPositionX() - crowX, 50, 10.1);
}

TEST_F(PlayFixture, TheBackKeyOpensThePauseMenuOnlyWhileThePlayTakesTouches)
{
    // Stage 3 opens without a story and with no lost tries behind it, so the layer takes touches
    // at once. On a story page the same key is ignored.
    open(0, 3);
    pressBack();
    frames(1);
    ASSERT_NE(scene->getChildByTag(kTagPauseMenu), nullptr);
    EXPECT_TRUE(ov::Director::getInstance()->isPaused());
    EXPECT_TRUE(played("click.mp3"));
    tap(kBackButton);
    EXPECT_EQ(scene->getChildByTag(kTagPauseMenu), nullptr);
    // The second press shows that closing the menu with its button leaves the key working, and not
    // just good for one use.
    pressBack();
    frames(1);
    EXPECT_NE(scene->getChildByTag(kTagPauseMenu), nullptr);
}

TEST_F(PlayFixture, TheSoundSwitchSilencesTheClicksAndIsStored)
{
    open(0, 3);
    tap(kPauseButton);
    // Counted after the pause button's own click, so that click is already in the number. From
    // here on the count must stay the same until the sound is switched on again.
    const size_t clicks = effects().size();
    tap(kSoundButton);
    SingletonGameState* state = SingletonGameState::share();
    EXPECT_FALSE(state->soundOn);
    ASSERT_NE(scene->getChildByTag(kTagSoundCross), nullptr);
    EXPECT_EQ(scene->getChildByTag(kTagSoundCross)->getPosition(), kSoundButton);
    EXPECT_EQ(storedGameInfo("GAMEINFOS_ISSOUND"), 0);
    EXPECT_EQ(effects().size(), clicks) << "switching the sound off gives no click";
    tap(kBackButton);
    EXPECT_EQ(scene->getChildByTag(kTagSoundCross), nullptr) << "the cross goes with the menu";
    EXPECT_EQ(effects().size(), clicks);

    tap(kPauseButton); // the menu opens with its cross over the switched-off sound
    ASSERT_NE(scene->getChildByTag(kTagSoundCross), nullptr);
    tap(kSoundButton);
    EXPECT_TRUE(state->soundOn);
    EXPECT_EQ(scene->getChildByTag(kTagSoundCross), nullptr);
    EXPECT_EQ(storedGameInfo("GAMEINFOS_ISSOUND"), 1);
    // Exactly one more effect than before the switch-off: closing and reopening the menu in
    // between were silent. The click on switching on also means the flag is already set when the
    // sound is asked for.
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
    ASSERT_NE(scene->getChildByTag(kTagMusicCross), nullptr);
    // rfind with position 0 can match only at the very start, so this is a prefix test. Any track
    // whose name begins with bgsound_0 passes, and the streamed message shows the real name on
    // failure.
    EXPECT_EQ(loops().back().rfind("bgsound_0", 0), 0u) << loops().back();
    EXPECT_EQ(storedGameInfo("GAMEINFOS_ISMUSIC"), 0);
    tap(kMusicButton);
    EXPECT_TRUE(state->musicOn);
    EXPECT_EQ(scene->getChildByTag(kTagMusicCross), nullptr);
    // Switching the music back on does not return to bg_00.mp3, which the stage opened with. It
    // goes on to the second track.
    EXPECT_EQ(loops().back(), "bg_01.mp3");
    EXPECT_EQ(storedGameInfo("GAMEINFOS_ISMUSIC"), 1);
}

struct LeaveCase {
    const char* name;
    ov::Vec2 button;
    const char* next; ///< the scene change asked for
    int storedStage;  ///< the stage stored on the way out (-1: the first-run record is left)
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case by its name.
// Without it, a failure would show the struct as raw bytes.
[[maybe_unused]] void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

// Joins the play fixture with a parameter, so the test body below runs once for each LeaveCase,
// each time on a freshly built fixture.
class LeavePause : public PlayFixture, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavePause, LeavesThePausedLevelThroughAWhiteFade)
{
    const LeaveCase& c = GetParam();
    // Box 1 and stage 7 are far from a first-run record. The values stored on the way to the level
    // choice can therefore be told apart from what was there before.
    open(1, 7);
    const int storedBefore = storedGameInfo("GAMEINFOS_STAGE");
    tap(kPauseButton);
    tap(c.button);
    // The pause has to be lifted as part of leaving. The Director is shared by all scenes, so a
    // pause left on would hold the fade and the next scene too.
    EXPECT_FALSE(ov::Director::getInstance()->isPaused());
    EXPECT_EQ(sceneChanges(), std::vector<std::string>{c.next});
    EXPECT_EQ(storedGameInfo("GAMEINFOS_STAGE"), c.storedStage < 0 ? storedBefore : c.storedStage);
    if (c.storedStage > 0) {
        EXPECT_EQ(storedGameInfo("GAMEINFOS_BOXID"), 1);
    }
    frames(1);
    EXPECT_EQ(fadeColor(), "white");
}

// The lambda turns name into the suffix of the test's name. GoogleTest accepts only letters,
// digits and underscores there, and the names must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Play, LeavePause,
                         ::testing::Values(LeaveCase{"restart", kRestartButton, "CoverScene", -1},
                                           LeaveCase{"levels", kLevelsButton, "other", 7}),
                         [](const auto& info) { return std::string(info.param.name); });

struct UnbuiltRestartCase {
    const char* name;
    bool pauseFirst; ///< a button of the pause menu, else the HUD's reset button
    ov::Vec2 button;
    SceneId next = SceneId::Play; ///< the scene the button asks for, which cannot be built
};

[[maybe_unused]] void PrintTo(const UnbuiltRestartCase& c, std::ostream* os) { *os << c.name; }

class UnbuiltRestart : public PlayFixture, public ::testing::WithParamInterface<UnbuiltRestartCase> {};

TEST_P(UnbuiltRestart, KeepsTheLevelOnTheScreenAndAnswering)
{
    const UnbuiltRestartCase& c = GetParam();
    open(0, 3);
    if (c.pauseFirst) tap(kPauseButton);
    // Only now is the builder swapped for one that returns null, because open() needed the real
    // one. It must be in place before the tap that asks for the scene.
    SceneFlow::registerScene(c.next, [] { return static_cast<ov::Scene*>(nullptr); });
    tap(c.button);
    // Puts the fixture's own builders back, so the restart at the end of the test can succeed.
    registerScenes();
    // Sixty frames give a change that was merely put off time to show itself. None may be
    // recorded, and the old scene must still be the running one.
    frames(60);
    EXPECT_TRUE(sceneChanges().empty());
    EXPECT_EQ(ov::Director::getInstance()->getRunningScene(), scene->getParent());
    EXPECT_TRUE(scene->isRunning());
    EXPECT_EQ(ov::Director::getInstance()->isPaused(), c.pauseFirst) << "the pause menu still holds the level";
    if (c.pauseFirst) {
        ASSERT_NE(scene->getChildByTag(kTagPauseMenu), nullptr);
        tap(kBackButton);
    }
    EXPECT_EQ(scene->getChildByTag(kTagPauseMenu), nullptr);
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_TRUE(hudEnabled(scene));
    // A later restart, once the level can be built, goes through.
    tap(kResetButton);
    EXPECT_EQ(sceneChanges(), std::vector<std::string>{"CoverScene"});
}

// The first two cases leave next at its default, SceneId::Play, since both buttons restart the
// level. The third leads to the stage selection, so it is that scene's builder which has to fail.
INSTANTIATE_TEST_SUITE_P(Play, UnbuiltRestart,
                         ::testing::Values(UnbuiltRestartCase{"pause_menu", true, kRestartButton},
                                           UnbuiltRestartCase{"reset_button", false, kResetButton},
                                           UnbuiltRestartCase{"levels", true, kLevelsButton, SceneId::StageSelection}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- antivirus bubble -------------------------------------------------------------------------------

namespace {

// The bubble button is on the HUD. Yes and No belong to the question, while the three video
// buttons and the close button belong to the offer dialog.
const ov::Vec2 kBubbleButton{460, 300};
const ov::Vec2 kYesButton{314, 86};
const ov::Vec2 kNoButton{166, 86};
const ov::Vec2 kVideoButtons[] = {{170, 156}, {310, 156}, {240, 100}};
const ov::Vec2 kCloseButton{349, 70};

// setBubbleCount takes a change and not a total, so the difference to the present stock is passed.
// With 5 in stock, setBubbles(3) passes -2, and with 3 in stock it passes 0.
void setBubbles(int count)
{
    SingletonGameState* state = SingletonGameState::share();
    state->setBubbleCount(count - state->bubbleCount);
}

int storedBubbles() { return ov::SettingsStore::getInstance()->getIntegerForKey("AntivirusBubbleCount", -99); }

std::string counterText(CoverScene* scene)
{
    auto* label = dynamic_cast<ov::LabelBMFont*>(scene->getChildByTag(kTagBubbleCount));
    return label ? label->getString() : "<none>";
}

/// The bubbles over eggs (tag 13) on the layer.
std::vector<ov::Node*> eggBubbles(CoverScene* scene)
{
    // Child order is kept on purpose: the test of the bubble button pairs entry i with egg i of
    // the builder.
    std::vector<ov::Node*> found;
    for (ov::Node* child : scene->getChildren()) {
        if (child->getTag() == kTagEggBubble) found.push_back(child);
    }
    return found;
}

} // namespace

class BubbleFixture : public PlayFixture {
protected:
    /// Puts a single egg into the emptied, weightless level and a drop right on it.
    RoleSprite* dropOnAnEgg()
    {
        clearLevel(true);
        RoleSprite* egg = addEgg({240, 100});
        scene->session().builder().addRain({240, 104}, 10);
        // The drop starts only 4 points above the egg's centre, so two frames are enough for the
        // contact to be handled. On return the egg is either lost or has been spared by the
        // shield.
        frames(2);
        return egg;
    }
    /// Kills the open level's egg with a drop and waits for the restart after the loss; the new
    /// play layer becomes `scene`.
    void loseByADrop()
    {
        dropOnAnEgg();
        // The 3.5 s span the wait after the loss and the change of scene. Looking sooner could
        // still find the old layer.
        seconds(2.5 + 0.8 + 0.2);
        scene = runningPlay();
        // GoogleTest's ASSERT macros need a function returning void and leave only that function,
        // not the test that called it. That is why the new layer is handed over through scene and
        // not as a return value.
        ASSERT_NE(scene, nullptr);
    }
    /// The bubble offer dialog is open over a stopped world.
    void expectDialogOpen()
    {
        ov::Node* dialog = scene->getChildByTag(CoverScene::kOverlayTag);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getLocalZOrder(), 24);
        // The kind has to be checked as well, because the question and the offer dialog share both
        // the overlay tag and overlayState 9. Only the kind and the z-order (23 against 24) tell
        // them apart.
        EXPECT_EQ(scene->openOverlayKind(), CoverScene::OverlayKind::OfferDialog);
        EXPECT_EQ(scene->overlayState, 9);
        EXPECT_TRUE(ov::Director::getInstance()->isPaused());
        EXPECT_FALSE(scene->isTouchEnabled());
        EXPECT_FALSE(hudEnabled(scene));
    }
    /// Everything is back in play.
    void expectInPlay()
    {
        EXPECT_EQ(scene->getChildByTag(CoverScene::kOverlayTag), nullptr);
        // The tag lookup above does not cover the pause menu, which has a tag of its own. Kind
        // None rules that out too.
        EXPECT_EQ(scene->openOverlayKind(), CoverScene::OverlayKind::None);
        EXPECT_EQ(scene->overlayState, 0);
        EXPECT_FALSE(ov::Director::getInstance()->isPaused());
        EXPECT_TRUE(scene->isTouchEnabled());
        EXPECT_TRUE(hudEnabled(scene));
    }
};

TEST_F(BubbleFixture, TheBubbleButtonWrapsEveryEggOnceAndSpendsOneBubble)
{
    setBubbles(3);
    open(1, 3); // six eggs
    const size_t eggs = scene->session().builder().eggs.size();
    ASSERT_GE(eggs, 3u);
    tap(kBubbleButton);
    EXPECT_TRUE(scene->session().bubbleActive());
    EXPECT_EQ(SingletonGameState::share()->bubbleCount, 2);
    EXPECT_EQ(storedBubbles(), 2);
    EXPECT_EQ(counterText(scene), "2");
    EXPECT_TRUE(played("bringProp.wav"));
    const std::vector<ov::Node*> bubbles = eggBubbles(scene);
    ASSERT_EQ(bubbles.size(), eggs);
    for (size_t i = 0; i < eggs; ++i) {
        RoleSprite* egg = scene->session().builder().eggs.at(i);
        EXPECT_EQ(egg->bubbleSprite, bubbles[i]);
        EXPECT_EQ(bubbles[i]->getLocalZOrder(), 11);
        // Read straight after the tap, while the growth is still under way. The same bubbles are
        // measured at their full 0.85 after 1.5 s.
        EXPECT_LT(bubbles[i]->getScale(), 0.85f) << "each grows from nothing";
    }
    seconds(1.5);
    for (RoleSprite* egg : scene->session().builder().eggs) {
        ASSERT_NE(egg->bubbleSprite, nullptr);
        EXPECT_NEAR(egg->bubbleSprite->getScale(), 0.85f, 1e-4);
        EXPECT_EQ(egg->bubbleSprite->getPosition(), egg->getPosition()) << "each follows its egg";
    }

    // The eggs are already wrapped, so the stock stays at 2, no second set of bubbles appears, and
    // the press is answered by a different sound.
    tap(kBubbleButton); // a second press uses nothing
    EXPECT_EQ(SingletonGameState::share()->bubbleCount, 2);
    EXPECT_EQ(eggBubbles(scene).size(), eggs);
    EXPECT_EQ(effects().back(), "sound11.mp3");
}

TEST_F(BubbleFixture, ShieldedEggsSurviveDropsForTheRestOfTheLevel)
{
    setBubbles(1);
    open(0, 3);
    tap(kBubbleButton);
    ASSERT_TRUE(scene->session().bubbleActive());
    // This egg is added after the button was pressed, in a level emptied first. Its survival shows
    // that the protection belongs to the whole session and not just to the eggs present at the
    // press.
    RoleSprite* egg = dropOnAnEgg();
    seconds(3);
    EXPECT_EQ(egg->getTag(), 15);
    EXPECT_FALSE(scene->session().eggLost());
    EXPECT_EQ(SingletonGameState::share()->failCount, 0);
    EXPECT_EQ(scene->outcome(), CoverScene::kOutcomeOpen);
}

TEST_F(BubbleFixture, AfterALostEggTheBubbleButtonUsesNothing)
{
    setBubbles(2);
    open(0, 3);
    dropOnAnEgg();
    // The loss must be on record before the button is tapped. Otherwise the tap would simply spend
    // a bubble and the test would check another case.
    ASSERT_TRUE(scene->session().eggLost());
    tap(kBubbleButton);
    EXPECT_FALSE(scene->session().bubbleActive());
    EXPECT_EQ(SingletonGameState::share()->bubbleCount, 2);
    EXPECT_TRUE(eggBubbles(scene).empty());
    EXPECT_EQ(effects().back(), "sound11.mp3");
}

TEST_F(BubbleFixture, TheQuestionComesAfterTwoLostTriesAndNeverAfterAWin)
{
    // One bubble is enough for the whole test: No leaves it in stock, the fall-out does not touch
    // it, and Yes takes the count from 1 to 0.
    setBubbles(1);
    open(0, 3);
    loseByADrop();
    EXPECT_EQ(SingletonGameState::share()->failCount, 1);
    EXPECT_EQ(scene->getChildByTag(CoverScene::kOverlayTag), nullptr) << "one lost try asks nothing";
    loseByADrop();
    EXPECT_EQ(SingletonGameState::share()->failCount, 2);
    ov::Node* question = scene->getChildByTag(CoverScene::kOverlayTag);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getLocalZOrder(), 23);
    EXPECT_EQ(scene->openOverlayKind(), CoverScene::OverlayKind::BubbleQuestion);
    EXPECT_EQ(scene->overlayState, 9);
    EXPECT_FALSE(scene->isTouchEnabled());
    EXPECT_FALSE(hudEnabled(scene));
    EXPECT_FALSE(ov::Director::getInstance()->isPaused()) << "the world runs under the question";
    seconds(1);
    EXPECT_EQ(scene->session().score(), 1002);

    // A fall-out does not count; the question comes again on the next try.
    tap(kNoButton);
    EXPECT_EQ(effects().back(), "drop_01.mp3");
    expectInPlay();
    EXPECT_EQ(SingletonGameState::share()->bubbleCount, 1);
    clearLevel(false);
    addEgg({240, -140}); // below the bottom of the scene: out at once
    // A fall-out starts the restart at once, so 1.5 s is enough here, against the 3.5 s after a
    // loss by a drop.
    seconds(1.5);
    scene = runningPlay();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(SingletonGameState::share()->failCount, 2);
    ASSERT_NE(scene->getChildByTag(CoverScene::kOverlayTag), nullptr);

    tap(kYesButton); // yes uses a bubble at once
    expectInPlay();
    EXPECT_TRUE(scene->session().bubbleActive());
    EXPECT_EQ(SingletonGameState::share()->bubbleCount, 0);
    EXPECT_EQ(counterText(scene), "0");

    // A won level clears the count: the next stage asks nothing.
    scene->levelWon();
    seconds(2.5 + 0.8 + 0.2);
    scene = runningPlay();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(SingletonGameState::share()->stage, 4);
    EXPECT_EQ(SingletonGameState::share()->failCount, 0);
    EXPECT_EQ(scene->getChildByTag(CoverScene::kOverlayTag), nullptr);
    EXPECT_EQ(scene->overlayState, 0);
}

TEST_F(BubbleFixture, YesWithoutBubblesOpensTheOffer)
{
    setBubbles(0);
    // Set before open(), because the level decides while opening whether to ask.
    SingletonGameState::share()->failCount = 2;
    open(0, 4);
    // With an empty stock, Yes cannot wrap the eggs. The offer dialog takes the question's place,
    // and unlike the question it stops the world.
    tap(kYesButton);
    expectDialogOpen();
    tap(kCloseButton);
    expectInPlay();
    EXPECT_FALSE(scene->session().bubbleActive());
}

TEST_F(BubbleFixture, EveryVideoButtonAsksForAVideoAndTheDialogWaitsForTheResult)
{
    setBubbles(0);
    open(0, 3);
    tap(kBubbleButton);
    expectDialogOpen();
    const std::vector<ov::Vec2> buttons(std::begin(kVideoButtons), std::end(kVideoButtons));
    for (size_t i = 0; i < buttons.size(); ++i) {
        tap(buttons[i]);
        // Each tap adds one request, so the count runs 1, 2, 3. Asking alone neither closes the
        // dialog nor lifts the pause; a result or the close button does that.
        EXPECT_EQ(videoRequests(), static_cast<int>(i + 1)) << "button " << i;
        expectDialogOpen();
    }
    const float scoreBefore = static_cast<float>(scene->session().score());
    seconds(1);
    EXPECT_EQ(static_cast<float>(scene->session().score()), scoreBefore) << "the world stands still under the dialog";
    tap(kCloseButton);
    expectInPlay();
    EXPECT_EQ(SingletonGameState::share()->bubbleCount, 0);
}

TEST_F(BubbleFixture, ACompletedVideoGrantsABubbleThatIsUsedAtOnce)
{
    setBubbles(0);
    open(0, 3);
    tap(kBubbleButton);
    tap(kVideoButtons[2]);
    // Code 1 is the one result that grants a bubble. The stock goes from 0 to 1 and straight back
    // to 0 as the eggs are wrapped, so both the live and the stored count end at 0.
    VideoResult::deliver(1);
    expectInPlay();
    EXPECT_TRUE(scene->session().bubbleActive());
    EXPECT_EQ(eggBubbles(scene).size(), scene->session().builder().eggs.size());
    EXPECT_EQ(SingletonGameState::share()->bubbleCount, 0);
    EXPECT_EQ(storedBubbles(), 0);
    EXPECT_EQ(counterText(scene), "0") << "the counter shows the same number as before the video";
    EXPECT_EQ(toasttest::toastText(), "Reward Granted");
    seconds(0.6); // the flying bubble lands on the counter
    EXPECT_TRUE(played("orangeJump.mp3"));
    EXPECT_EQ(counterText(scene), "0");
}

struct ResultCase {
    int code;
    const char* toast; ///< the toast's English text ("" for none visible)
};

[[maybe_unused]] void PrintTo(const ResultCase& c, std::ostream* os) { *os << "code " << c.code; }

class VideoResults : public BubbleFixture, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(VideoResults, GrantNothingButEveryResultClosesTheDialogAndResumes)
{
    const ResultCase& c = GetParam();
    setBubbles(0);
    open(0, 3);
    tap(kBubbleButton);
    tap(kVideoButtons[0]);
    // Result 0 and -1 each have a toast, and the other codes tried pass without one. In all of
    // these cases the dialog must close and the pause must end, or the player would be stuck.
    VideoResult::deliver(c.code);
    expectInPlay();
    EXPECT_FALSE(scene->session().bubbleActive());
    EXPECT_EQ(SingletonGameState::share()->bubbleCount, 0);
    EXPECT_EQ(storedBubbles(), 0);
    EXPECT_EQ(toasttest::toastText(), c.toast);
    seconds(1);
    EXPECT_LT(scene->session().score(), 1002) << "the play goes on";
}

// No name function is given, so GoogleTest numbers these cases. A code such as -1 could not be
// part of a test name, but PrintTo still shows it on failure.
INSTANTIATE_TEST_SUITE_P(Play, VideoResults,
                         ::testing::Values(ResultCase{0, "Failed"}, ResultCase{-1, "No Ads"}, ResultCase{5, ""},
                                           ResultCase{-7, ""}, ResultCase{2, ""}));

// --- video results that find no dialog --------------------------------------------------------------

TEST_F(BubbleFixture, ResultsWithoutADialogGrantOneBubbleForEachOneAndNothingElse)
{
    setBubbles(0);
    open(0, 3);
    VideoResult::deliver(1); // used at once: the level had no bubble yet
    VideoResult::deliver(1); // the eggs are shielded already: this one stays in stock
    // None of these six codes may add to the stock or take from it. It stays at the one bubble
    // left by the second grant.
    for (int code : {0, -1, 5, 2, -2, 1000}) VideoResult::deliver(code);
    expectInPlay();
    EXPECT_TRUE(scene->session().bubbleActive());
    EXPECT_EQ(SingletonGameState::share()->bubbleCount, 1);
    EXPECT_EQ(storedBubbles(), 1);
    seconds(1);
    EXPECT_EQ(counterText(scene), "1");
    EXPECT_EQ(eggBubbles(scene).size(), scene->session().builder().eggs.size());
}

TEST_F(BubbleFixture, AResultInASceneWithoutAListenerIsDropped)
{
    setBubbles(0);
    ov::Scene* plain = ov::Scene::create();
    plain->addChild(ov::Layer::create());
    ov::Director::getInstance()->runWithScene(plain);
    frames(1);
    // The running scene holds only a bare layer, so nobody takes the result. It must not be
    // credited to the stock behind the scenes, even though the code is the granting one.
    VideoResult::deliver(1);
    frames(1);
    EXPECT_EQ(SingletonGameState::share()->bubbleCount, 0);
    EXPECT_FALSE(ov::Director::getInstance()->isPaused());
}

struct OverOverlayCase {
    const char* name;
    int box, stage, failCount;
    bool pause;                   ///< open the pause menu first
    CoverScene::OverlayKind kind; ///< the overlay that stays
    int tag;                      ///< its root's tag
    ov::Vec2 closeButton;         ///< the button that closes it afterwards
};

[[maybe_unused]] void PrintTo(const OverOverlayCase& c, std::ostream* os) { *os << c.name; }

class ResultOverAnotherOverlay : public BubbleFixture, public ::testing::WithParamInterface<OverOverlayCase> {};

TEST_P(ResultOverAnotherOverlay, LeavesThatOverlayInChargeAndKeepsTheBubbleInStock)
{
    const OverOverlayCase& c = GetParam();
    setBubbles(0);
    SingletonGameState::share()->failCount = c.failCount;
    open(c.box, c.stage);
    if (c.pause) tap(kPauseButton);
    // Recorded and not assumed, since the overlays differ: the pause menu stops the world, while
    // the story and the question let it run. The result must leave either state as it was.
    const bool paused = ov::Director::getInstance()->isPaused();
    const int state = scene->overlayState;
    ASSERT_EQ(scene->openOverlayKind(), c.kind);

    // One granting result and one failed one. Together they must leave exactly one bubble in
    // stock, unused, because another overlay is in charge.
    VideoResult::deliver(1);
    VideoResult::deliver(0);
    EXPECT_EQ(scene->openOverlayKind(), c.kind);
    EXPECT_NE(scene->getChildByTag(c.tag), nullptr);
    EXPECT_EQ(scene->overlayState, state);
    EXPECT_EQ(ov::Director::getInstance()->isPaused(), paused);
    EXPECT_FALSE(scene->isTouchEnabled());
    EXPECT_FALSE(scene->session().bubbleActive());
    EXPECT_EQ(SingletonGameState::share()->bubbleCount, 1);

    // Its own button still closes it, and the play goes on.
    tap(c.closeButton);
    // closeButton has only turned the first story page, so two more taps are needed for pages 2
    // and 3.
    if (c.kind == CoverScene::OverlayKind::StoryPage) {
        tap(kGoOn);
        tap(kGoOn);
    }
    expectInPlay();
    EXPECT_EQ(SingletonGameState::share()->bubbleCount, 1);
}

// The tags are plain numbers here: 3 for the pause menu's root, 99999 for the story and the
// question. If the scene's tags change, these must follow.
INSTANTIATE_TEST_SUITE_P(
    Play, ResultOverAnotherOverlay,
    ::testing::Values(OverOverlayCase{"pause", 0, 3, 0, true, CoverScene::OverlayKind::PauseMenu, 3, kBackButton},
                      OverOverlayCase{"story", 0, 1, 0, false, CoverScene::OverlayKind::StoryPage, 99999, kGoOn},
                      OverOverlayCase{"question", 0, 3, 2, false, CoverScene::OverlayKind::BubbleQuestion, 99999,
                                      kNoButton}),
    [](const auto& info) { return std::string(info.param.name); });

struct LeavingCase {
    const char* name;
    ov::Vec2 tap; ///< the HUD button tapped, or (0, 0) for the Back key
    bool won;     ///< the level is left for the next stage (else it starts again after a loss)
};

[[maybe_unused]] void PrintTo(const LeavingCase& c, std::ostream* os) { *os << c.name; }

class OverlayWhileLeaving : public BubbleFixture, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(OverlayWhileLeaving, NeverStopsTheWorldOfTheNextScene)
{
    const LeavingCase& c = GetParam();
    setBubbles(0); // the bubble button would open the offer
    open(0, 3);
    if (c.won) {
        scene->levelWon();
        seconds(2.6); // the eggs' 2.5 s: the move to stage 4 has begun
        // Makes sure the scene is already on its way out. Before that point the key or button
        // would rightly open its overlay, and the checks below would not apply.
        ASSERT_EQ(scene->outcome(), CoverScene::kOutcomeAdvanced);
    } else {
        clearLevel(false);
        addEgg({240, -160}); // out of the scene at once: the restart's fade begins
        frames(1);
        ASSERT_EQ(scene->outcome(), CoverScene::kOutcomeGameOver);
    }
    if (c.tap == ov::Vec2(0, 0))
        pressBack();
    else
        tap(c.tap);
    frames(1);
    EXPECT_EQ(scene->openOverlayKind(), CoverScene::OverlayKind::None);
    EXPECT_FALSE(ov::Director::getInstance()->isPaused());
    // Lets the change of scene finish. A fall-out does not raise the fail count and a win clears
    // it, so neither stage 3 nor stage 4 opens with a question that would hold the score.
    seconds(1.5);
    CoverScene* next = runningPlay();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, scene);
    EXPECT_FALSE(ov::Director::getInstance()->isPaused());
    // A pause opened by the old level would carry over through the shared Director. A score that
    // has begun to fall shows that the new world is really running, beyond what the flag says.
    seconds(1.2);
    EXPECT_LT(next->session().score(), kStartScore) << "the next level runs";
}

// The {0, 0} entries stand for the Back key, which has no position on the screen. No real button
// may therefore be listed at that point.
INSTANTIATE_TEST_SUITE_P(Play, OverlayWhileLeaving,
                         ::testing::Values(LeavingCase{"back_after_loss", {0, 0}, false},
                                           LeavingCase{"pause_after_loss", kPauseButton, false},
                                           LeavingCase{"bubble_after_loss", kBubbleButton, false},
                                           LeavingCase{"back_after_win", {0, 0}, true},
                                           LeavingCase{"pause_after_win", kPauseButton, true}),
                         [](const auto& info) { return std::string(info.param.name); });
