/*
 * Drives the real menu screens without a window: tests feed touches and keys to the director, step
 * it by hand in fixed frames and then read what was recorded. Resources, texture loader, audio
 * recorder and settings folder are set up once per suite, while the director, scene table, stored
 * records and game state are set afresh for each test. Scene changes and log lines reach the
 * running fixture through callbacks, which TearDown takes off again before the fixture dies.
 * Played sounds are read back from the recorder, and the fade from the scene that is running at
 * that moment.
 */
#include "MenuFixture.h"

#include "app/SceneFlow.h"
#include "app/SingletonGameState.h"
#include "menus/AboutScene.h"
#include "menus/AllStageScene.h"
#include "menus/Intro.h"
#include "menus/MenuScene.h"
#include "menus/OptionsScene.h"
#include "menus/StageScene.h"
#include "store/TvSqlGame.h"

#include "assets/FileUtils.h"
#include "assets/SpriteFrameCache.h"
#include "assets/Texture2D.h"
#include "assets/TextureCache.h"
#include "backend/sdl/SdlTextureLoader.h"
#include "core/Log.h"
#include "core/Random.h"
#include "platform/AudioEngine.h"
#include "platform/Device.h"
#include "platform/RecordingAudioBackend.h"
#include "platform/SettingsStore.h"
#include "runtime/Director.h"
#include "runtime/TransitionFade.h"
#include "scene/LabelBMFont.h"
#include "scene/Layer.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr uint32_t kSeed = 20261224;
// Not owned: the audio engine holds the backend, so this is valid only between SetUpTestSuite and
// TearDownTestSuite.
ov::RecordingAudioBackend* recorder = nullptr;
// The fixture of the running test, for playStandIn(), which is registered as a plain function and
// can capture nothing.
MenuFixture* current = nullptr;

/// The class of the scene's layer, as the trace names it.
std::string layerClass(ov::Scene* scene)
{
    if (!scene || scene->getChildrenCount() == 0) return "none";
    ov::Node* layer = scene->getChildren().front();
    if (dynamic_cast<MenuScene*>(layer)) return "MenuScene";
    if (dynamic_cast<AllStageScene*>(layer)) return "AllStageScene";
    if (dynamic_cast<StageScene*>(layer)) return "StageScene";
    if (dynamic_cast<AboutScene*>(layer)) return "AboutScene";
    if (dynamic_cast<OptionsScene*>(layer)) return "OptionsScene";
    if (dynamic_cast<Intro*>(layer)) return "Intro";
    return scene->getName();
}

ov::Scene* playStandIn()
{
    SingletonGameState* state = SingletonGameState::share();
    if (current) current->playBuilt.push_back(std::to_string(state->box) + " " + std::to_string(state->stage));
    ov::Scene* scene = ov::Scene::create();
    scene->setName("CoverScene");
    // The empty layer is needed: layerClass() calls a scene without children "none" before it
    // looks at the name.
    scene->addChild(ov::Layer::create());
    return scene;
}

} // namespace

void MenuFixture::SetUpTestSuite()
{
    ov::FileUtils* files = ov::FileUtils::getInstance();
    files->addResourceRoot(OVINDO_RESOURCE_ROOT);
    files->setSearchPaths({"iPhoneHD"});
    ov::TextureCache::getInstance()->setLoader(std::make_unique<ov::SdlTextureLoader>());
    auto audio = std::make_unique<ov::RecordingAudioBackend>();
    // Taken before the move below, which leaves `audio` empty.
    recorder = audio.get();
    ov::AudioEngine::setBackend(std::move(audio));
    // The process id keeps test programs that run side by side out of each other's settings.
    const std::string data =
        (std::filesystem::temp_directory_path() / ("ovindo-menus-test-" + std::to_string(::getpid()))).string();
    ov::SettingsStore::getInstance()->open(data);
}

void MenuFixture::TearDownTestSuite()
{
    // The folder is asked of the store, so this removes whatever SetUpTestSuite opened, along with
    // all that the tests wrote there.
    std::filesystem::remove_all(ov::SettingsStore::getInstance()->getDirectory());
    ov::SpriteFrameCache::getInstance()->removeSpriteFrames();
    ov::TextureCache::getInstance()->removeAllTextures();
    ov::TextureCache::getInstance()->setLoader(nullptr);
    ov::AudioEngine::setBackend(nullptr);
    // The engine has let go of the recorder, so the pointer must not be used until the next suite
    // sets it.
    recorder = nullptr;
}

void MenuFixture::SetUp()
{
    current = this;
    changes.clear();
    logged.clear();
    playBuilt.clear();
    ov::Director* director = ov::Director::getInstance();
    // The director is shared by the whole process, so each test starts it over and then sets the
    // screen: 480 x 320 points, with two picture pixels to a point.
    director->reset();
    director->resume();
    director->setDesignResolution(480, 320);
    director->setContentScaleFactor(2);
    // This callback and the log sink below hold `this`, so both must be gone before the fixture is
    // destroyed; TearDown sees to that.
    director->setSceneChangeObserver([this](ov::Scene* scene) { changes.push_back(layerClass(scene)); });
    ov::setLogSink([this](const std::string& line) { logged.push_back(line); });
    // Every test starts from the same seed, so random choices come out the same however many tests
    // ran before.
    ov::Random::seed(kSeed);
    useChinese(false);

    SceneFlow::clearScenes();
    SceneFlow::registerScene(SceneId::MainMenu, &MenuScene::scene);
    SceneFlow::registerScene(SceneId::BoxSelection, &AllStageScene::scene);
    SceneFlow::registerScene(SceneId::StageSelection, &StageScene::scene);
    SceneFlow::registerScene(SceneId::HowToPlay, &Intro::scene);
    SceneFlow::registerScene(SceneId::Credits, &AboutScene::scene);
    SceneFlow::registerScene(SceneId::Options, &OptionsScene::scene);
    SceneFlow::registerScene(SceneId::Play, &playStandIn);
    // The loaded mark outlives a scene; without this only the first test of the process would see
    // the first visit.
    MenuScene::forgetMenuLoaded();

    // Comes before the fields below because it empties the store, writes the first-run values and
    // puts the game state on box 0, stage 1.
    storeRecords(0, {});
    SingletonGameState* state = SingletonGameState::share();
    state->soundOn = true;
    state->musicOn = true;
    state->introBeforePlay = false;
    state->bubbleCount = 2;
    recorder->clearCalls();
}

void MenuFixture::TearDown()
{
    ov::Director* director = ov::Director::getInstance();
    // Taken off before the reset, so that clearing away the scenes adds nothing to `changes`.
    director->setSceneChangeObserver(nullptr);
    director->reset();
    ov::setLogSink(nullptr);
    SceneFlow::clearScenes();
    ov::Device::clearLanguageOverride();
    current = nullptr;
}

// The one frame lets the scene take over, and clearing `changes` afterwards drops its own arrival:
// what a test reads there came later. The layer returned is the scene's first child and still
// belongs to the scene.
ov::Node* MenuFixture::runScene(ov::Scene* scene)
{
    EXPECT_NE(scene, nullptr);
    if (!scene) return nullptr;
    ov::Director::getInstance()->runWithScene(scene);
    frames(1);
    changes.clear();
    return scene->getChildrenCount() > 0 ? scene->getChildren().front() : nullptr;
}

void MenuFixture::frames(int count)
{
    for (int i = 0; i < count; ++i) ov::Director::getInstance()->drawFrame(kFrame);
}

// The added half rounds to the nearest frame instead of down: 0.4 s is 24 frames and 2.1 s is 126.
void MenuFixture::seconds(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5)); }

void MenuFixture::tap(const ov::Vec2& at)
{
    ov::Director* director = ov::Director::getInstance();
    director->touchBegan(0, at);
    director->touchEnded(0, at);
    frames(1);
}

// The moves all come within one frame. From x 100 to 300 in 4 steps they are at 150, 200, 250 and
// 300; the cast keeps i / steps from being a whole-number division, which would give 0 until the
// last step. With 0 steps the touch goes up at `to` without a move.
void MenuFixture::drag(const ov::Vec2& from, const ov::Vec2& to, int steps)
{
    ov::Director* director = ov::Director::getInstance();
    director->touchBegan(0, from);
    for (int i = 1; i <= steps; ++i) director->touchMoved(0, from + (to - from) * (static_cast<float>(i) / steps));
    director->touchEnded(0, to);
    frames(1);
}

void MenuFixture::back()
{
    ov::Director* director = ov::Director::getInstance();
    director->keyPressed(ov::KeyCode::Back);
    director->keyReleased(ov::KeyCode::Back);
    frames(1);
}

void MenuFixture::backOrTap(bool key, const ov::Vec2& at)
{
    if (key)
        back();
    else
        tap(at);
}

// Stops after 120 frames, or 2 s, so a fade that never ends cannot hang the test. Without a fade
// it runs no frame at all.
void MenuFixture::finishFade()
{
    for (int i = 0; i < 120 && dynamic_cast<ov::TransitionFade*>(ov::Director::getInstance()->getRunningScene()); ++i)
        frames(1);
}

// The fade can be read only while it is the running scene, so ask right after the tap and before
// finishFade().
float MenuFixture::fadeSeconds() const
{
    auto* fade = dynamic_cast<ov::TransitionFade*>(ov::Director::getInstance()->getRunningScene());
    return fade ? fade->getDuration() : 0;
}

std::string MenuFixture::fadeColor() const
{
    auto* fade = dynamic_cast<ov::TransitionFade*>(ov::Director::getInstance()->getRunningScene());
    if (!fade) return "none";
    if (fade->getFadeColor() == ov::Color3B::white()) return "white";
    if (fade->getFadeColor() == ov::Color3B::orange()) return "orange";
    return "other";
}

// Looping plays are left to loops(), so music started by a screen does not mix with the clicks a
// test compares.
std::vector<std::string> MenuFixture::effects() const
{
    std::vector<std::string> files;
    for (const auto& call : recorder->calls())
        if (call.kind == ov::RecordingAudioBackend::Call::Kind::Play && !call.loop) files.push_back(call.file);
    return files;
}

// Lists starts only: a track stopped since then is still in it.
std::vector<std::string> MenuFixture::loops() const
{
    std::vector<std::string> files;
    for (const auto& call : recorder->calls())
        if (call.kind == ov::RecordingAudioBackend::Call::Kind::Play && call.loop) files.push_back(call.file);
    return files;
}

void MenuFixture::clearSounds() { recorder->clearCalls(); }

// Clears the whole store, not just this box, so anything else a test stores has to come after it.
// Scores {500, 400, 0} become records of stages 1, 2 and 3; the last one is written too, although
// its score is 0.
void MenuFixture::storeRecords(int box, const std::vector<int>& scores)
{
    ov::SettingsStore::getInstance()->clear();
    TvSqlGame* store = TvSqlGame::sharedManager();
    store->writeFirstRunValues();
    SingletonGameState* state = SingletonGameState::share();
    state->box = box;
    state->stage = 1;
    for (size_t i = 0; i < scores.size(); ++i) store->upStageInfo(box, static_cast<int>(i) + 1, scores[i]);
}

void MenuFixture::storePosition(int box, int stage, int sound, int music)
{
    TvSqlGame::sharedManager()->upGameInfo(box, stage, sound, music);
}

void MenuFixture::useChinese(bool chinese)
{
    // The override holds until TearDown clears it; SetUp chooses English, so the texts do not
    // depend on the machine's language.
    ov::Device::setLanguageOverride(chinese ? ov::LanguageType::Chinese : ov::LanguageType::English);
}

// Looks at direct children only and takes just the LabelBMFont ones, in child order; labels deeper
// down are left out.
std::vector<std::string> MenuFixture::labelTexts(const ov::Node* parent)
{
    std::vector<std::string> texts;
    for (ov::Node* child : parent->getChildren())
        if (auto* label = dynamic_cast<ov::LabelBMFont*>(child)) texts.push_back(label->getString());
    return texts;
}

std::string MenuFixture::textureFile(const ov::Sprite* sprite)
{
    if (!sprite || !sprite->getTexture()) return "";
    return std::filesystem::path(sprite->getTexture()->getPath()).filename().string();
}
