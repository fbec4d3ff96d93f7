// The main menu: the first visit's loading bar and its steps, the later visits built at once, the
// title scene in both languages, the counters and crosses, the buttons and the Back key, and a
// menu without some of its pictures.

#include "MenuFixture.h"
#include "tests/TestName.h"

#include "app/SceneFlow.h"
#include "app/SingletonGameState.h"
#include "menus/MenuScene.h"
#include "store/TvSqlGame.h"

#include "assets/FileUtils.h"
#include "assets/SpriteFrameCache.h"
#include "assets/TextureCache.h"
#include "runtime/Director.h"
#include "scene/LabelBMFont.h"
#include "scene/Menu.h"
#include "scene/MenuItem.h"
#include "scene/ProgressTimer.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

#include <filesystem>
#include <ostream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The tap points are built from MenuScene's own layout constants, so a button that is moved there
// is still hit here. The play button's x of 240 is the one number written out.
const ov::Vec2 kPlayButton{240, MenuScene::kPlayButtonY};
const ov::Vec2 kAboutButton{MenuScene::kAboutButtonX, MenuScene::kAboutButtonY};
const ov::Vec2 kOptionsButton{MenuScene::kOptionsButtonX, MenuScene::kOptionsButtonY};

class MenuSceneTest : public MenuFixture {
protected:
    // The frame cache is a singleton and outlives a test. Frames left by an earlier test in the
    // same process would make atlasesLoaded() true before the loading step that the first test
    // waits for.
    void SetUp() override
    {
        MenuFixture::SetUp();
        // Every test starts as a process does: no atlas loaded yet.
        ov::SpriteFrameCache::getInstance()->removeSpriteFrames();
    }

    // Searches the direct children by type, as the bar is looked up without a tag. Null means that
    // the menu has no loading bar, a result the tests assert on, so read the bar's values only
    // while loading still runs.
    static ov::ProgressTimer* bar(const ov::Node* layer)
    {
        for (ov::Node* child : layer->getChildren())
            if (auto* timer = dynamic_cast<ov::ProgressTimer*>(child)) return timer;
        return nullptr;
    }
    // One atlas alone counts as not loaded, so a loading step that brought in just one of the two
    // would fail the checks.
    static bool atlasesLoaded()
    {
        ov::SpriteFrameCache* frames = ov::SpriteFrameCache::getInstance();
        return frames->isSpriteFramesWithFileLoaded("tex-img.plist")
               && frames->isSpriteFramesWithFileLoaded("img-box2.plist");
    }
    /// A menu of a later visit (the loading has run).
    MenuScene* openBuiltMenu()
    {
        // isMenuLoaded() is already true once the first visit has opened, as the first test
        // checks, so it does not tell that the steps are done. The wait does: the last step comes
        // at 5 s and 5.2 s passes it. The second run() below then opens a new menu, which is built
        // at once.
        if (!MenuScene::isMenuLoaded()) {
            run<MenuScene>(MenuScene::scene());
            seconds(5.2);
        }
        return run<MenuScene>(MenuScene::scene());
    }
    /// The sprite child of `layer` standing at `at`, or nullptr.
    static ov::Sprite* spriteAt(const ov::Node* layer, const ov::Vec2& at)
    {
        for (ov::Node* child : layer->getChildren()) {
            // Labels can stand on the same point as a picture, so the cast sorts them out before
            // positions are compared. The match holds for the moment of the call: the egg test
            // keeps its pointer because a dancing egg may no longer be found at its home.
            auto* sprite = dynamic_cast<ov::Sprite*>(child);
            if (sprite && sprite->getPosition() == at) return sprite;
        }
        return nullptr;
    }
};

// Walks one first visit through its steps by the clock, then opens a second menu and expects the
// finished state without any waiting.
TEST_F(MenuSceneTest, TheFirstVisitLoadsStepByStepForFiveSecondsAndLaterVisitsAtOnce)
{
    // Box 1, stage 12, sound off, music on. The record check below needs the first three together,
    // so it turns true when the stored record has been read and not by values the state held
    // before.
    storePosition(1, 12, 0, 1);
    MenuScene* menu = run<MenuScene>(MenuScene::scene());
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(MenuScene::isMenuLoaded());
    ASSERT_NE(bar(menu), nullptr);
    EXPECT_NE(menu->getChildByTag(MenuScene::kLoadingTag), nullptr);
    EXPECT_EQ(bar(menu)->getPosition(), ov::Vec2(243, 34));
    EXPECT_EQ(bar(menu)->getType(), ov::ProgressTimer::Type::Bar);

    // step t runs t × 0.05 s in: the atlases at 1.5 s, the stored record at 3 s, the title scene
    // at 4.5 s, the menu at 5 s.
    SingletonGameState* state = SingletonGameState::share();
    struct Check {
        double at;
        bool atlases, record, menu;
    };
    // The times stand on both sides of each step: 1.4 and 1.6 around 1.5 s (step 30), 2.9 and 3.1
    // around 3 s (step 60), 4.9 and 5.1 around 5 s (step 100). At 4.9 s the title scene is due
    // already, yet the buttons must still be absent.
    const Check checks[] = {{1.4, false, false, false}, {1.6, true, false, false}, {2.9, true, false, false},
                            {3.1, true, true, false},   {4.9, true, true, false},  {5.1, true, true, true}};
    // One frame of 1/60 s is counted as spent on opening the scene, so the first wait is 1.4 -
    // 1/60, about 1.383 s.
    double now = 1.0 / 60;
    for (const Check& check : checks) {
        // Waits for the difference to the last check, for example 0.2 s from 1.4 to 1.6, so the
        // table must stay in rising order of time.
        seconds(check.at - now);
        now = check.at;
        SCOPED_TRACE(check.at);
        EXPECT_EQ(atlasesLoaded(), check.atlases);
        EXPECT_EQ(state->box == 1 && state->stage == 12 && !state->soundOn, check.record);
        EXPECT_EQ(menu->getChildByTag(MenuScene::kMenuTag) != nullptr, check.menu);
        if (!check.menu) {
            // One percent per step of 0.05 s: at 1.4 s the bar should show 28, give or take two
            // steps. The check sits inside the condition because the bar is gone once the menu is
            // there, and bar() would return null.
            EXPECT_NEAR(bar(menu)->getPercentage(), check.at / 0.05, 2.0);
        }
    }
    EXPECT_EQ(bar(menu), nullptr) << "the full bar leaves";
    EXPECT_EQ(menu->getChildByTag(MenuScene::kLoadingTag), nullptr) << "so does the loading picture";
    EXPECT_EQ(loops(), std::vector<std::string>{"menuBg.mp3"});

    // Later visits: complete at once, no bar, the stored record read again, the atlases kept.
    state->box = 0;
    // Box and stage now differ from the stored 1 and 12. Finding those two again below shows that
    // the second menu read the record anew instead of leaving the state alone.
    state->stage = 1;
    MenuScene* again = run<MenuScene>(MenuScene::scene());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(bar(again), nullptr);
    EXPECT_EQ(again->getChildByTag(MenuScene::kLoadingTag), nullptr);
    EXPECT_NE(again->getChildByTag(MenuScene::kMenuTag), nullptr);
    EXPECT_EQ(state->box, 1);
    EXPECT_EQ(state->stage, 12);
    EXPECT_TRUE(atlasesLoaded());
}

// Writes one stored position per case, opens a later-visit menu and compares what reached the
// shared state.
TEST_F(MenuSceneTest, TheStoredPositionIsReadWhenItFitsTheGame)
{
    struct Case {
        int box, stage, sound, music;
        std::string expected; // box stage soundOn musicOn
    };
    // Box and stage are taken or refused as a pair: {1, 0} gives "0 1", so the valid box 1 is
    // dropped along with stage 0. Stages 20 and 21 stand on both sides of the last stage.
    const Case cases[] = {
        {1, 12, 0, 1, "1 12 0 1"}, {0, 20, 1, 0, "0 20 1 0"}, {7, 3, 1, 1, "0 1 1 1"}, // a box the game lacks
        {1, 0, 1, 1, "0 1 1 1"},                                                       // a stage the game lacks
        {1, 21, 5, 1, "0 1 1 1"},                                                      // non-zero sound is on
    };
    // Gets the first visit out of the way. A first visit reads the record 3 s in, while the menus
    // opened in the loop read it as they are built and can be checked at once.
    openBuiltMenu();
    SingletonGameState* state = SingletonGameState::share();
    for (const Case& c : cases) {
        storeRecords(0, {});
        storePosition(c.box, c.stage, c.sound, c.music);
        // Without this reset, a position left by the case before could pass for one that was read
        // in this case.
        state->box = 0;
        state->stage = 1;
        ASSERT_NE(run<MenuScene>(MenuScene::scene()), nullptr);
        // The four values are joined into one text so that a mismatch shows them all; a flag must
        // come out as 0 or 1, so a stored 5 has to end up as 1.
        const std::string got = std::to_string(state->box) + " " + std::to_string(state->stage) + " "
                                + std::to_string(state->soundOn) + " " + std::to_string(state->musicOn);
        EXPECT_EQ(got, c.expected) << "stored " << c.box << " " << c.stage;
    }
}

TEST_F(MenuSceneTest, TheTitleSceneFollowsTheLanguage)
{
    struct Case {
        bool chinese;
        const char* title;
        ov::Vec2 eggHome;
        bool scoreLabel; // the "score" label, else the Chinese caption picture
    };
    const Case cases[] = {
        {false, "ovindoBg.png", {MenuScene::kEggHomeX, MenuScene::kEggHomeY}, true},
        {true, "ovindoTile_cn.png", {MenuScene::kEggHomeXChinese, MenuScene::kEggHomeY}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The language must be set before the menu opens, since its pictures are chosen while it
        // is built.
        useChinese(c.chinese);
        MenuScene* menu = openBuiltMenu();
        ASSERT_NE(menu, nullptr);
        ov::Sprite* title = spriteAt(menu, {240, 250});
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(textureFile(title), c.title);
        // Fetched straight after opening, while the egg still stands at its home. The pointer is
        // kept for the later checks, when its position has changed.
        ov::Sprite* egg = spriteAt(menu, c.eggHome);
        ASSERT_NE(egg, nullptr);
        EXPECT_EQ(textureFile(egg), "egg.png");
        const std::vector<std::string> texts = labelTexts(menu);
        // Exactly one of the two captions exists. In English the label stands at (432, 21) too,
        // but spriteAt() passes over it because it is no sprite, so the next check still finds
        // nothing there.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "score") == 1, c.scoreLabel);
        EXPECT_EQ(spriteAt(menu, {432, 21}) != nullptr, !c.scoreLabel);

        // The egg dances away from home and back; after 10 s it starts over from home once.
        seconds(1.0);
        EXPECT_NE(egg->getSkewX(), 0.0f);
        // The score caption is drawn over the right-hand character, which overlaps its first glyph.
        ov::Node* caption = nullptr;
        // Looks at nodes of any type, unlike spriteAt(), because the caption is a label in English
        // and a picture in Chinese.
        for (ov::Node* child : menu->getChildren())
            if (child->getPosition() == ov::Vec2(432, 21)) caption = child;
        ov::Sprite* character = spriteAt(menu, {384, 58});
        ASSERT_NE(caption, nullptr);
        ASSERT_NE(character, nullptr);
        // A higher visit order means drawn later, and so on top.
        EXPECT_GT(caption->getVisitOrder(), character->getVisitOrder());
        // At 10.25 s the dance would be in its second skew (to the left) without the reset; after
        // it, it is in its first (to the right) and near home.
        seconds(9.25);
        // The sign tells the two skews apart: positive is the first one, to the right. A dance
        // that had not been reset would give a negative value here.
        EXPECT_GT(egg->getSkewX(), 3.0f);
        EXPECT_NEAR(egg->getPositionX(), c.eggHome.x, 3.0f);
        EXPECT_EQ(egg->getPositionY(), c.eggHome.y);
    }
}

// The four cases cover every combination of the sound and music switches, each with its own bubble
// count and score total.
TEST_F(MenuSceneTest, CountersScoreAndSwitchCrosses)
{
    struct Case {
        bool soundOn, musicOn;
        int bubbles;
        std::vector<int> scores;
        const char* bubbleText;
        const char* totalText;
    };
    // The total is the sum of the stored stage scores, filled up to five digits: 1000 + 990 + 0
    // gives "01990", and 99999 uses all five. The bubble count is shown without filling.
    const Case cases[] = {
        {true, true, 0, {}, "0", "00000"},
        {false, true, 2, {100, 23}, "2", "00123"},
        {true, false, 12, {1000, 990, 0}, "12", "01990"},
        {false, false, 1, {99999}, "1", "99999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.totalText);
        // Makes sure that the first visit is over before the store and the count are changed, so
        // that the menu opened below shows them as soon as it is built.
        openBuiltMenu();
        storeRecords(0, c.scores);
        storePosition(0, 1, c.soundOn, c.musicOn);
        SingletonGameState::share()->bubbleCount = c.bubbles;
        MenuScene* menu = run<MenuScene>(MenuScene::scene());
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu->bubbleCountLabel, nullptr);
        // The public pointer and the tagged child must be the same node, as code may reach the
        // counter by either way.
        EXPECT_EQ(menu->bubbleCountLabel, menu->getChildByTag(MenuScene::kBubbleCountTag));
        EXPECT_EQ(menu->bubbleCountLabel->getString(), c.bubbleText);
        EXPECT_EQ(menu->bubbleCountLabel->getPosition(), ov::Vec2(45, 8));
        const std::vector<std::string> texts = labelTexts(menu);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), c.totalText), 1);
        ov::Node* soundCross = menu->getChildByTag(MenuScene::kSoundOffTag);
        ov::Node* musicCross = menu->getChildByTag(MenuScene::kMusicOffTag);
        // A cross exists just while its switch is off, which is why the positions below are read
        // behind a null check.
        EXPECT_EQ(soundCross != nullptr, !c.soundOn);
        EXPECT_EQ(musicCross != nullptr, !c.musicOn);
        if (soundCross) {
            EXPECT_EQ(soundCross->getPosition(), ov::Vec2(434, 305));
        }
        if (musicCross) {
            EXPECT_EQ(musicCross->getPosition(), ov::Vec2(400, 305));
        }
    }
}

// One press and what must follow. When `key` is set, `at` has no meaning; with empty lists and
// `ends` false the press must do nothing.
struct ButtonCase {
    const char* what;
    bool key; // the Back key, else a tap at `at`
    ov::Vec2 at;
    std::vector<std::string> changes;
    std::vector<std::string> effects;
    bool ends;
};

// GoogleTest finds PrintTo by the argument's type, so it has to stay in the namespace of
// ButtonCase. It then prints the case's words instead of raw bytes. The attribute quiets the
// warning about a local function that is not called by name.
[[maybe_unused]] void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.what; }

class MenuButtons : public MenuSceneTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MenuButtons, LeadToTheBoxesAndTheCreditsAndBackEndsTheGame)
{
    const ButtonCase& c = GetParam();
    MenuScene* menu = openBuiltMenu();
    ASSERT_NE(menu, nullptr);
    // Drops what was played while the menus opened, so that effects() holds the sounds of the
    // press alone.
    clearSounds();
    backOrTap(c.key, c.at);
    EXPECT_EQ(changes, c.changes);
    EXPECT_EQ(effects(), c.effects);
    EXPECT_EQ(ov::Director::getInstance()->hasEnded(), c.ends);
    // Without a scene change there is no fade to look at.
    if (!c.changes.empty()) {
        EXPECT_FLOAT_EQ(fadeSeconds(), 0.8f);
        EXPECT_EQ(fadeColor(), "white");
    }
}

// "play near its edge" taps 40 to the right of the button's centre and 12 above it, and must act
// like a tap on the centre. The title is a plain picture and must not react.
INSTANTIATE_TEST_SUITE_P(
    MenuSceneTest, MenuButtons,
    ::testing::Values(
        ButtonCase{"play", false, kPlayButton, {"AllStageScene"}, {"click.mp3"}, false},
        ButtonCase{
            "play near its edge", false, kPlayButton + ov::Vec2(40, 12), {"AllStageScene"}, {"click.mp3"}, false},
        ButtonCase{"about", false, kAboutButton, {"AboutScene"}, {"click.mp3"}, false},
        ButtonCase{"options", false, kOptionsButton, {"OptionsScene"}, {"click.mp3"}, false},
        ButtonCase{"the title", false, {240, 250}, {}, {}, false}, ButtonCase{"Back", true, {}, {}, {}, true}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return testname::fromWords(info.param.what); });

// At 1 s neither the atlases (1.5 s) nor the buttons (5 s) are there, so the key has to work on
// the bare loading screen.
TEST_F(MenuSceneTest, BackEndsTheGameAlsoWhileLoading)
{
    run<MenuScene>(MenuScene::scene());
    seconds(1.0);
    back();
    EXPECT_TRUE(ov::Director::getInstance()->hasEnded());
}

TEST_F(MenuSceneTest, BackDoesNothingWhereTheHostCannotQuit)
{
    SceneFlow::setBackQuits(false);
    MenuScene* menu = openBuiltMenu();
    ASSERT_NE(menu, nullptr);
    clearSounds();
    back();
    // The switch belongs to SceneFlow and not to a scene, so it would stay in force for tests that
    // follow in the same process. It is set back right after the key press, before the results are
    // checked.
    SceneFlow::setBackQuits(true);
    EXPECT_FALSE(ov::Director::getInstance()->hasEnded());
    EXPECT_TRUE(changes.empty());
    // `menu` is the layer and its parent is the scene around it, which must still be the one
    // running.
    EXPECT_EQ(ov::Director::getInstance()->getRunningScene(), menu->getParent());
}

/// A resource root holding the packaged files except `missing`; while it lives it is the only
/// root, and the frame and texture caches start empty.
class ResourcesWithout final {
public:
    // Builds a folder of links to the packaged files, leaves out the names in `missing`, and makes
    // that folder the sole resource root.
    explicit ResourcesWithout(const std::vector<std::string>& missing)
    {
        ov::FileUtils* files = ov::FileUtils::getInstance();
        // A file known to be packaged leads to the folder of all of them. This has to happen
        // before the roots are taken away, after which the lookup would fail.
        const std::string packaged = ov::FileUtils::directoryOf(files->fullPathForFilename("menuBg.jpg"));
        EXPECT_FALSE(packaged.empty()) << "the packaged resources are not found";
        // The process id keeps test processes that run side by side out of each other's folder.
        // Leftovers under the same id are deleted first, since creating a link over an existing
        // one fails.
        root_ = fs::temp_directory_path() / ("ovindo-menu-test-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "iPhoneHD");
        for (const fs::directory_entry& entry : fs::directory_iterator(packaged)) {
            const std::string name = entry.path().filename().string();
            bool skip = false;
            // Names must match in full. The entry "*" matches every file, which leaves an empty
            // root.
            for (const std::string& m : missing) skip = skip || m == name || m == "*";
            if (!skip) fs::create_symlink(entry.path(), root_ / "iPhoneHD" / name);
        }
        // The roots are kept as a copy, so the loop does not walk the list it is shortening, and
        // the destructor can add them again in the same order.
        roots_ = files->getResourceRoots();
        for (const std::string& root : roots_) files->removeResourceRoot(root);
        files->addResourceRoot(root_.string());
        forgetCaches();
    }
    // Undoes the constructor: the real roots come back first, then the caches are emptied so that
    // nothing still refers to the folder, and the folder goes last. remove_all() deletes the links
    // themselves, not the packaged files they lead to.
    ~ResourcesWithout()
    {
        ov::FileUtils* files = ov::FileUtils::getInstance();
        files->removeResourceRoot(root_.string());
        for (const std::string& root : roots_) files->addResourceRoot(root);
        forgetCaches();
        fs::remove_all(root_);
    }
    // A copy would restore the roots and delete the folder a second time.
    ResourcesWithout(const ResourcesWithout&) = delete;
    ResourcesWithout& operator=(const ResourcesWithout&) = delete;

private:
    // Each of the three caches could hide a left-out file: a path found earlier, frames already
    // read, or a texture already loaded. They are therefore emptied after the roots change, in
    // both directions.
    static void forgetCaches()
    {
        ov::FileUtils::getInstance()->purgeCachedEntries();
        ov::SpriteFrameCache::getInstance()->removeSpriteFrames();
        ov::TextureCache::getInstance()->removeAllTextures();
    }

    fs::path root_;
    std::vector<std::string> roots_;
};

// `missing` holds bare file names, or "*" for all of them.
struct MissingCase {
    const char* what;
    std::vector<std::string> missing;
    bool menu; // the play button is there
};

[[maybe_unused]] void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.what; }

class MissingPictures : public MenuSceneTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingPictures, AreLeftOutAndTheMenuStillWorks)
{
    const MissingCase& c = GetParam();
    // Must stand before the menu is opened, because pictures loaded earlier would not be missed.
    // It lasts to the end of the test body, so the tap below still runs with the reduced root.
    ResourcesWithout resources(c.missing);
    storePosition(1, 5, 1, 1);
    MenuScene* menu = run<MenuScene>(MenuScene::scene());
    ASSERT_NE(menu, nullptr);
    // Long enough for a complete loading run, which must get through its steps although files are
    // absent.
    seconds(5.2);
    EXPECT_EQ(SingletonGameState::share()->box, 1) << "the stored position is read all the same";
    EXPECT_EQ(SingletonGameState::share()->stage, 5);
    changes.clear();
    tap(kPlayButton);
    EXPECT_EQ(changes.size(), c.menu ? 1u : 0u);
    if (!c.menu) {
        back(); // the screen still answers
        EXPECT_TRUE(ov::Director::getInstance()->hasEnded());
    }
}

// The buttons depend on the atlas: without its plist or its texture there is no play button. The
// loading pictures, the title pictures and the font are optional, and the play button must work
// without them.
INSTANTIATE_TEST_SUITE_P(
    MenuSceneTest, MissingPictures,
    ::testing::Values(MissingCase{"the loading pictures", {"loadingBg.jpg", "process.png"}, true},
                      MissingCase{
                          "the title pictures", {"ovindoBg.png", "ovindoTile_cn.png", "egg.png", "shine.png"}, true},
                      MissingCase{"the atlas of the buttons", {"tex-img.plist"}, false},
                      MissingCase{"the texture of that atlas", {"tex-img.png"}, false},
                      MissingCase{"the font", {"bitmapFontTest.fnt"}, true}, MissingCase{"every file", {"*"}, false}),
    [](const ::testing::TestParamInfo<MissingCase>& info) { return testname::fromWords(info.param.what); });

} // namespace
