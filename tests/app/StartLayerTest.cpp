// The first screen, standing in for the main menu: the stored progress, the pictures and the play
// button from the packaged resources (decoded by the real picture loader), the way into the stored
// level and the Back key, on the headless director.

#include "app/StartLayer.h"
#include "app/SceneFlow.h"
#include "app/SingletonGameState.h"
#include "assets/FileUtils.h"
#include "assets/SpriteFrameCache.h"
#include "assets/TextureCache.h"
#include "backend/sdl/SdlTextureLoader.h"
#include "core/Ref.h"
#include "platform/AudioEngine.h"
#include "platform/RecordingAudioBackend.h"
#include "platform/SettingsStore.h"
#include "runtime/Director.h"
#include "runtime/TransitionFade.h"
#include "scene/Menu.h"
#include "scene/MenuItem.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "store/TvSqlGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
/// Centre of the play button, in design points.
const ov::Vec2 kPlayButton{240, StartLayer::kPlayButtonY};

// The picture loader, search path and audio recorder are set up once for the suite; the director,
// scene factories, stored progress and recorded calls are renewed for each test.
class StartLayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ov::FileUtils::getInstance()->setSearchPaths({"iPhoneHD"});
        ov::TextureCache::getInstance()->setLoader(std::make_unique<ov::SdlTextureLoader>());
        auto audio = std::make_unique<ov::RecordingAudioBackend>();
        // Taken before the move; the audio engine owns the backend from then on.
        recorder = audio.get();
        ov::AudioEngine::setBackend(std::move(audio));
    }
    static void TearDownTestSuite()
    {
        ov::SpriteFrameCache::getInstance()->removeSpriteFrames();
        ov::TextureCache::getInstance()->setLoader(nullptr);
        ov::AudioEngine::setBackend(nullptr);
        // Replacing the backend ends the engine's ownership, so the pointer is cleared instead of
        // being left dangling.
        recorder = nullptr;
    }

    void SetUp() override
    {
        director = ov::Director::getInstance();
        resetDirector();
        SceneFlow::clearScenes();
        // Notes the shared box and stage at the moment the play scene is built, which shows what
        // level the game would open. The factory captures this fixture, so TearDown() has to clear
        // the scenes.
        SceneFlow::registerScene(SceneId::Play, [this] {
            SingletonGameState* state = SingletonGameState::share();
            playBuiltFor.push_back(std::to_string(state->box) + " " + std::to_string(state->stage));
            ov::Scene* scene = ov::Scene::create();
            scene->setName("Play");
            return scene;
        });
        store(0, 1, 1, 1);
        // Forgets sounds from earlier tests, since the recorder is shared by the suite.
        recorder->clearCalls();
    }
    void TearDown() override
    {
        director->setSceneChangeObserver(nullptr);
        // The observer is removed first because it captures the fixture, which is destroyed after
        // this method.
        director->reset();
        SceneFlow::clearScenes();
    }

    /// A director without scenes, on the game's display (480 × 320 points, pictures at twice
    /// that), that reports its scene changes.
    void resetDirector()
    {
        director->reset();
        // Restored after each reset so that touch positions and layout stay in the same 480 by 320
        // points that the expectations use.
        director->setDesignResolution(480, 320);
        director->setContentScaleFactor(2);
        director->setSceneChangeObserver([this](ov::Scene* scene) { changes.push_back(scene->getName()); });
        changes.clear();
    }

    /// A fresh store holding the position box/stage and the two switches.
    static void store(int box, int stage, int sound, int music)
    {
        ov::SettingsStore::getInstance()->clear();
        // Called explicitly because the shared store object is constructed only once per process.
        // After clear() nothing else would put the first-run values back before upGameInfo()
        // replaces them.
        TvSqlGame::sharedManager()->writeFirstRunValues();
        TvSqlGame::sharedManager()->upGameInfo(box, stage, sound, music);
        SingletonGameState* state = SingletonGameState::share();
        // The in-memory position goes back to 0 and 1, so a stored position seen later must have
        // been loaded by the start layer and not left there by this helper.
        state->box = 0;
        state->stage = 1;
    }

    /// Runs a new start scene and returns its layer; the change itself is not kept in `changes`.
    StartLayer* runStartScene()
    {
        ov::Scene* scene = StartLayer::scene();
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and a null pointer returned for the caller to assert on.
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        scene->setName("Start");
        director->runWithScene(scene);
        // One frame lets the scene start; clearing afterwards means a test sees just the changes
        // that follow.
        frames(1);
        changes.clear();
        // Relies on the layer being the first child of its scene; anything else there gives null.
        return dynamic_cast<StartLayer*>(scene->getChildren().front());
    }

    void frames(int count)
    {
        for (int i = 0; i < count; ++i) director->drawFrame(kFrame);
    }

    void tap(const ov::Vec2& at)
    {
        // Press and release happen at the same point with the same touch id, and the frame after
        // them lets a requested scene change take effect.
        director->touchBegan(0, at);
        director->touchEnded(0, at);
        frames(1);
    }

    /// The effects played once (not looped) since the last clearCalls().
    static std::vector<std::string> effects()
    {
        std::vector<std::string> files;
        // Looped plays are left out so that background music does not mix with the clicks being
        // checked.
        for (const auto& call : recorder->calls())
            if (call.kind == ov::RecordingAudioBackend::Call::Kind::Play && !call.loop) files.push_back(call.file);
        return files;
    }

    /// The fade that runs now (nullptr when none).
    ov::TransitionFade* fade() const { return dynamic_cast<ov::TransitionFade*>(director->getRunningScene()); }

    // Static because the suite-wide setup fills it before any fixture object exists.
    static ov::RecordingAudioBackend* recorder;
    ov::Director* director = nullptr;
    std::vector<std::string> changes;
    /// "box stage" of the game state each time the play scene was built.
    std::vector<std::string> playBuiltFor;
};

ov::RecordingAudioBackend* StartLayerTest::recorder = nullptr;

/// Stands for every packaged file in a list of missing ones.
const char* const kEveryFile = "*";

/// A resource root holding the packaged files except `missing`; while it lives it is the only
/// root, and the frame and texture caches start empty.
class ResourcesWithout final {
public:
    explicit ResourcesWithout(const std::vector<std::string>& missing)
    {
        ov::FileUtils* files = ov::FileUtils::getInstance();
        // Must come before the roots are swapped: the packaged folder is located through the roots
        // that are about to be removed.
        const std::string packaged = ov::FileUtils::directoryOf(files->fullPathForFilename("menuBg.jpg"));
        EXPECT_FALSE(packaged.empty()) << "the packaged resources are not found";
        // The process id keeps test processes running side by side apart, and the removal below
        // clears what an earlier run with the same id may have left.
        root_ = fs::temp_directory_path() / ("ovindo-start-test-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "iPhoneHD");
        if (!packaged.empty()) {
            for (const fs::directory_entry& entry : fs::directory_iterator(packaged)) {
                const std::string name = entry.path().filename().string();
                bool skip = false;
                // A file is skipped when its exact name is listed, or for every name when the list
                // holds "*", which leaves an empty folder.
                for (const std::string& m : missing) skip = skip || m == name || m == kEveryFile;
                // Links stand in for copies. Removing the folder later deletes the links and
                // leaves the packaged files alone.
                if (!skip) fs::create_symlink(entry.path(), root_ / "iPhoneHD" / name);
            }
        }
        // Keeps its own copy of the roots, both to walk while the originals are being removed and
        // to restore them in the destructor.
        roots_ = files->getResourceRoots();
        for (const std::string& root : roots_) files->removeResourceRoot(root);
        files->addResourceRoot(root_.string());
        forgetCaches();
    }
    ~ResourcesWithout()
    {
        ov::FileUtils* files = ov::FileUtils::getInstance();
        files->removeResourceRoot(root_.string());
        for (auto root = roots_.rbegin(); root != roots_.rend(); ++root) files->addResourceRoot(*root);
        // Emptied again once the packaged roots are back, so later tests do not inherit lookups
        // made in the temporary folder; the folder itself goes last.
        forgetCaches();
        fs::remove_all(root_);
    }
    // A copy would restore the roots and delete the folder a second time.
    ResourcesWithout(const ResourcesWithout&) = delete;
    ResourcesWithout& operator=(const ResourcesWithout&) = delete;

private:
    static void forgetCaches()
    {
        // Path lookups, frames and textures are all dropped, because a picture that is still
        // cached would hide the fact that its file is missing.
        ov::FileUtils::getInstance()->purgeCachedEntries();
        ov::SpriteFrameCache::getInstance()->removeSpriteFrames();
        ov::TextureCache::getInstance()->removeAllTextures();
    }

    fs::path root_;
    std::vector<std::string> roots_;
};

TEST_F(StartLayerTest, LoadsTheStoredPositionAndSwitchesWhenTheyFitTheGame)
{
    struct Case {
        int box, stage, sound, music;
        std::string expected; // box stage soundOn musicOn
    };
    // Box and stage are judged as a pair: box 7 with stage 3 gives 0 and 1, and the valid stage is
    // not kept. Stage 21 is just past the 20 stages of a box. The switches load regardless of the
    // position, and a stored sound of 5 becomes 1.
    const Case cases[] = {
        {1, 12, 0, 1, "1 12 0 1"}, {0, 20, 1, 0, "0 20 1 0"}, {7, 3, 1, 1, "0 1 1 1"}, // a box the game lacks
        {1, 0, 1, 1, "0 1 1 1"},                                                       // a stage the game lacks
        {1, 21, 5, 1, "0 1 1 1"},                                                      // non-zero sound is on
    };
    ov::SettingsStore& settings = *ov::SettingsStore::getInstance();
    SingletonGameState* state = SingletonGameState::share();
    for (const Case& c : cases) {
        settings.clear();
        TvSqlGame::sharedManager()->writeFirstRunValues();
        TvSqlGame::sharedManager()->upGameInfo(c.box, c.stage, c.sound, c.music);
        state->box = 0;
        state->stage = 1;
        // Creating the layer is enough to load the progress; no scene is run.
        ASSERT_NE(StartLayer::create(), nullptr);
        const std::string got = std::to_string(state->box) + " " + std::to_string(state->stage) + " "
                                + std::to_string(state->soundOn) + " " + std::to_string(state->musicOn);
        EXPECT_EQ(got, c.expected) << "stored " << c.box << " " << c.stage;
    }
    // No frame is drawn in this test, so the layers made in the loop are released by hand.
    ov::AutoreleasePool::instance().drain();
}

TEST_F(StartLayerTest, ShowsTheMenuPicturesAndThePlayButtonFromTheAtlas)
{
    StartLayer* layer = runStartScene();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(ov::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("tex-img.plist"));
    EXPECT_TRUE(ov::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("img-box2.plist"));

    auto* background = dynamic_cast<ov::Sprite*>(layer->getChildByTag(StartLayer::kBackgroundTag));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getPosition(), ov::Vec2(240, 160));
    // Compares the displayed width, so the check holds whatever the size of the picture; equal
    // scales on the next line rule out stretching.
    EXPECT_FLOAT_EQ(background->getContentSize().width * background->getScaleX(), 480); // spans the width
    EXPECT_FLOAT_EQ(background->getScaleX(), background->getScaleY());
    // A negative order puts the background behind children with the default order of 0.
    EXPECT_LT(background->getLocalZOrder(), 0);

    ov::Node* title = layer->getChildByTag(StartLayer::kTitleTag);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getPosition(), ov::Vec2(240, 250));

    ov::Node* menu = layer->getChildByTag(StartLayer::kMenuTag);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->getChildrenCount(), 1u);
    auto* button = dynamic_cast<ov::MenuItemSprite*>(menu->getChildren().front());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getPosition(), kPlayButton);
    auto* normal = dynamic_cast<ov::Sprite*>(button->getNormalImage());
    auto* pressed = dynamic_cast<ov::Sprite*>(button->getSelectedImage());
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(pressed, nullptr);
    ov::SpriteFrame* play = ov::SpriteFrameCache::getInstance()->findSpriteFrame("play.png");
    EXPECT_TRUE(normal->isFrameDisplayed(play));
    // Both states show the same frame; the pressed one differs by being 3 percent larger.
    EXPECT_TRUE(pressed->isFrameDisplayed(play));
    EXPECT_FLOAT_EQ(pressed->getScale(), 1.03f);
}

TEST_F(StartLayerTest, TappingPlayClicksAndFadesWhiteIntoTheStoredLevel)
{
    struct Case {
        const char* what;
        int box, stage, sound;
        ov::Vec2 at;
        std::vector<std::string> built;   // "box stage" of the play scenes asked for
        std::vector<std::string> effects; // sounds played
    };
    // The third row taps 20 points right and 10 up from the centre and must still hit. The points
    // (240, 20) and (240, 250) lie outside the button, so they expect no scene and no click. With
    // sound off the level opens silently.
    const Case cases[] = {
        {"first level", 0, 1, 1, kPlayButton, {"0 1"}, {"click.mp3"}},
        {"stored level of box 1", 1, 12, 1, kPlayButton, {"1 12"}, {"click.mp3"}},
        {"last level of box 0", 0, 20, 1, kPlayButton + ov::Vec2(20, 10), {"0 20"}, {"click.mp3"}},
        {"sound switched off", 1, 3, 0, kPlayButton, {"1 3"}, {}},
        {"beside the button", 1, 12, 1, ov::Vec2(240, 20), {}, {}},
        {"on the title", 1, 12, 1, ov::Vec2(240, 250), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous row may have ended in the play scene, so each one starts again with an
        // empty director.
        resetDirector();
        store(c.box, c.stage, c.sound, 1);
        recorder->clearCalls();
        playBuiltFor.clear();
        ASSERT_NE(runStartScene(), nullptr);
        tap(c.at);
        // The play scene is built during the tap, so the recorded level shows that the stored
        // position had reached the game state before the change was requested.
        EXPECT_EQ(playBuiltFor, c.built);
        EXPECT_EQ(effects(), c.effects);
        if (c.built.empty()) {
            EXPECT_TRUE(changes.empty());
            EXPECT_EQ(director->getRunningScene()->getName(), "Start");
            continue;
        }
        EXPECT_EQ(changes, std::vector<std::string>{"Play"});
        ASSERT_NE(fade(), nullptr);
        // The first check ties the fade to the shared constant and the second pins its value, so
        // changing the constant alone is noticed.
        EXPECT_FLOAT_EQ(fade()->getDuration(), SceneFlow::kFadeSeconds);
        EXPECT_FLOAT_EQ(fade()->getDuration(), 0.8f);
        EXPECT_EQ(fade()->getFadeColor(), ov::Color3B::white());
        // About 48 frames cover 0.8 seconds; two more leave room for rounding before the fade must
        // have handed over to the play scene.
        frames(static_cast<int>(0.8f / kFrame) + 2);
        EXPECT_EQ(director->getRunningScene()->getName(), "Play");
    }
}

TEST_F(StartLayerTest, BackReleasedEndsTheDirectorOtherKeysDoNot)
{
    struct Case {
        const char* what;
        ov::KeyCode key;
        bool release;
        bool ends;
    };
    // The first row ends the director and the next expects it not to have ended, so the rows also
    // depend on the reset between them. A press without a release must do nothing.
    const Case cases[] = {
        {"Back released", ov::KeyCode::Back, true, true},
        {"Back only pressed", ov::KeyCode::Back, false, false},
        {"Menu released", ov::KeyCode::Menu, true, false},
        {"Enter released", ov::KeyCode::Enter, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetDirector();
        ASSERT_NE(runStartScene(), nullptr);
        director->keyPressed(c.key);
        if (c.release) director->keyReleased(c.key);
        frames(1);
        EXPECT_EQ(director->hasEnded(), c.ends);
        // Leaving does not go through a scene change.
        EXPECT_TRUE(changes.empty());
    }
}

TEST_F(StartLayerTest, MissingPicturesAreLeftOutAndTheRestStillWorks)
{
    struct Case {
        const char* what;
        std::vector<std::string> missing;
        bool background, title, button;
    };
    // The button needs both the atlas list and its texture, so removing either one takes away the
    // button alone. The title row removes two pictures together. With every file gone the layer
    // must still be created, just without its three parts.
    const Case cases[] = {
        {"menu background", {"menuBg.jpg"}, false, true, true},
        {"title pictures", {"ovindoBg.png", "ovindoTile_cn.png"}, true, false, true},
        {"atlas of the play button", {"tex-img.plist"}, true, true, false},
        {"texture of that atlas", {"tex-img.png"}, true, true, false},
        {"every file", {kEveryFile}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Lives for one pass of the loop, so the packaged files are back before the next row
        // builds its own folder. It has to exist before the scene is created, since that is when
        // the pictures are loaded.
        ResourcesWithout resources(c.missing);
        resetDirector();
        store(1, 5, 1, 1);
        playBuiltFor.clear();
        StartLayer* layer = runStartScene();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getChildByTag(StartLayer::kBackgroundTag) != nullptr, c.background);
        EXPECT_EQ(layer->getChildByTag(StartLayer::kTitleTag) != nullptr, c.title);
        EXPECT_EQ(layer->getChildByTag(StartLayer::kMenuTag) != nullptr, c.button);
        // The stored position is read all the same, and the screen still answers.
        EXPECT_EQ(SingletonGameState::share()->box, 1);
        // Box 1 and stage 5 differ from the 0 and 1 set by store(), so they can only come from the
        // loaded progress.
        EXPECT_EQ(SingletonGameState::share()->stage, 5);
        tap(kPlayButton);
        // Without the button a tap on its place reaches nothing and builds no scene.
        EXPECT_EQ(playBuiltFor, c.button ? std::vector<std::string>{"1 5"} : std::vector<std::string>{});

        // The tap may already have moved on to the play scene, so a new start screen is run for
        // the Back key.
        resetDirector();
        ASSERT_NE(runStartScene(), nullptr);
        // Sent without a press before it: the release alone ends the director, even with every
        // picture missing.
        director->keyReleased(ov::KeyCode::Back);
        frames(1);
        EXPECT_TRUE(director->hasEnded());
    }
}

} // namespace
