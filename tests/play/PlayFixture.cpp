/*
 * Drives the real play scene frame by frame inside a test process and records what it asks of the
 * world around it. The suite set-up installs process-wide backends whose callbacks write to the
 * file-level counters and lists; the set-up of each test empties these and puts the random seed,
 * game state and director back to a known start, so results do not carry over. A test then calls
 * open, lets time pass by drawing frames and reads the records through the query methods. The
 * helpers that clear or fill a level work through the pointer that open sets, so open must have
 * succeeded first.
 */
#include "PlayFixture.h"

#include "app/SceneFlow.h"
#include "app/SingletonGameState.h"
#include "characters/RoleSprite.h"
#include "characters/VRope.h"
#include "physics/BodySprite.h"
#include "physics/PhysicsDefs.h"
#include "physics/TvSprite.h"
#include "physics/b2Element.h"
#include "play/CoverScene.h"

#include "assets/FileUtils.h"
#include "assets/SpriteFrameCache.h"
#include "backend/headless/HeadlessLoop.h"
#include "core/Log.h"
#include "core/Random.h"
#include "platform/AudioEngine.h"
#include "platform/DesktopNativeBackend.h"
#include "platform/NativeInterface.h"
#include "platform/RecordingAudioBackend.h"
#include "platform/SettingsStore.h"
#include "runtime/Director.h"
#include "runtime/Touch.h"
#include "runtime/TransitionFade.h"
#include "scene/Layer.h"
#include "scene/Scene.h"

#include <box2d/box2d.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr uint32_t kSeed = 20240611;

// Not owned here: it points into the backend handed to the audio engine in SetUpTestSuite, and is
// valid while that backend stays installed. Backend and pointer are replaced together when another
// suite is set up.
ov::RecordingAudioBackend* recorder = nullptr;
int interstitials = 0;
int chartBoostAds = 0;
int videos = 0;
std::vector<std::string> logged;
std::vector<std::string> changes;

/// A stand-in for the stage selection, so that a won stage 20 has somewhere to go.
ov::Scene* stageSelectionStandIn()
{
    ov::Scene* scene = ov::Scene::create();
    if (scene) scene->addChild(ov::Layer::create());
    return scene;
}

} // namespace

void PlayFixture::registerScenes()
{
    CoverScene::registerScene();
    SceneFlow::registerScene(SceneId::StageSelection, &stageSelectionStandIn);
}

void PlayFixture::SetUpTestSuite()
{
    // The root and search path must be in place before the atlases below are loaded, because those
    // are asked for by bare file name.
    ov::FileUtils* files = ov::FileUtils::getInstance();
    files->addResourceRoot(OVINDO_RESOURCE_ROOT);
    files->setSearchPaths({"iPhoneHD"});

    ov::Director* director = ov::Director::getInstance();
    director->setDesignResolution(480, 320);
    director->setContentScaleFactor(2);

    ov::SpriteFrameCache* frames = ov::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("tex-img.plist");
    frames->addSpriteFramesWithFile("img-box2.plist");

    // The process id gives each test process its own store, so test programs running side by side
    // do not overwrite each other's settings.
    const std::string data =
        (std::filesystem::temp_directory_path() / ("ovindo-play-test-" + std::to_string(::getpid()))).string();
    ov::SettingsStore::getInstance()->open(data);

    auto audio = std::make_unique<ov::RecordingAudioBackend>();
    // The raw pointer has to be taken before the move, which leaves the unique_ptr empty.
    recorder = audio.get();
    ov::AudioEngine::setBackend(std::move(audio));

    auto host = std::make_unique<ov::DesktopNativeBackend>();
    host->registerStaticMethod("ads/AdsMgr", "showInterstitial", "()V",
                               [](const std::vector<ov::NativeArgument>&) { ++interstitials; });
    host->registerStaticMethod("ads/AdsMgr", "showVideo", "()V",
                               [](const std::vector<ov::NativeArgument>&) { ++videos; });
    host->registerStaticMethod("com/tavel/ovindo/Ovindo", "showChartBoostAd", "(I)V",
                               [](const std::vector<ov::NativeArgument>&) { ++chartBoostAds; });
    ov::NativeInterface::getInstance()->setBackend(std::move(host));

    ov::setLogSink([](const std::string& line) { logged.push_back(line); });
    registerScenes();
}

void PlayFixture::SetUp()
{
    ov::Director* director = ov::Director::getInstance();
    director->reset();
    director->resume();
    director->setSceneChangeObserver([](ov::Scene* next) {
        const bool play =
            next && next->getChildrenCount() > 0 && dynamic_cast<CoverScene*>(next->getChildren().front()) != nullptr;
        changes.push_back(play ? "CoverScene" : "other");
    });

    // The same seed before each test makes its random choices repeatable, whichever tests ran
    // earlier.
    ov::Random::seed(kSeed);
    ov::SettingsStore::getInstance()->clear();
    SingletonGameState* state = SingletonGameState::share();
    state->box = 0;
    state->stage = 1;
    state->failCount = 0;
    state->playSceneEntries = 0;
    state->soundOn = true;
    state->musicOn = true;
    // Each case starts in silence, so a track an earlier case left playing is started afresh.
    ov::AudioEngine::stopAll();
    // Cleared after stopAll, so nothing recorded while silencing the previous test counts for this
    // one.
    recorder->clearCalls();
    interstitials = 0;
    chartBoostAds = 0;
    videos = 0;
    logged.clear();
    changes.clear();
    scene = nullptr;
}

void PlayFixture::TearDown()
{
    scene = nullptr;
    ov::Director::getInstance()->reset();
}

CoverScene* PlayFixture::open(int box, int stage)
{
    // CoverScene::scene() takes no arguments, so the level is chosen through the shared state,
    // which must be set before the call.
    SingletonGameState* state = SingletonGameState::share();
    state->box = box;
    state->stage = stage;
    ov::Scene* next = CoverScene::scene();
    EXPECT_NE(next, nullptr);
    if (!next) return nullptr;
    ov::Director::getInstance()->runWithScene(next);
    // Opening the scene may itself reach the observer; clearing here leaves just the changes that
    // the play asks for later.
    changes.clear();
    scene = dynamic_cast<CoverScene*>(next->getChildren().front());
    return scene;
}

void PlayFixture::frames(int count)
{
    for (int i = 0; i < count; ++i) ov::Director::getInstance()->drawFrame(kFrame);
}

// Adding 0.5 rounds to the nearest whole frame instead of cutting off: 1.3 s gives 78 + 0.5, so 78
// frames, even if the product comes out a hair below 78.
void PlayFixture::seconds(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5)); }

void PlayFixture::tap(const ov::Vec2& at)
{
    ov::Director* director = ov::Director::getInstance();
    director->touchBegan(0, at);
    director->touchEnded(0, at);
    frames(1);
}

void PlayFixture::tapThroughStory()
{
    for (int page = 0; page < 3; ++page) tap({342, 70});
}

void PlayFixture::clearLevel(bool weightless)
{
    // A failed ASSERT returns from this helper alone; the calling test goes on.
    ASSERT_NE(scene, nullptr);
    // The cover offer is stopped and the waiting covers dropped first, so no new piece arrives
    // once the level is empty.
    scene->unschedule("addCurrentCover");
    scene->covers.clear();
    if (scene->currentCover) {
        scene->currentCover->removeFromParent(true);
        scene->currentCover.reset();
    }
    b2World* world = &scene->session().world();
    for (b2Body* body = world->GetBodyList(); body;) {
        // The successor is read before DestroyBody frees the body. Box2D puts new bodies at the
        // head of the list, so with C, B, A in the list, C and B go, and A, created first, has no
        // successor and stays.
        b2Body* next = body->GetNext();
        // The boundary is the oldest body, last in the list: it stays.
        if (next) {
            if (ov::Sprite* sprite = physics::bodySprite(body)) sprite->removeFromParent(true);
            world->DestroyBody(body);
        }
        body = next;
    }
    // Destroying a body also destroys its joints, and the sprites have left the scene, so the
    // builder's records of them are emptied to keep later frames from using them.
    scene->session().builder().eggs.clear();
    scene->session().builder().ropes.clear();
    scene->session().builder().prismaticJoint = nullptr;
    if (weightless) world->SetGravity(b2Vec2(0, 0));
}

RoleSprite* PlayFixture::addEgg(const ov::Vec2& at)
{
    return scene->session().builder().addOrange(at, b2Element::kEggDiameter, false, EGG_COLOR_PLAIN);
}

RoleSprite* PlayFixture::addBomb(const ov::Vec2& at)
{
    scene->session().builder().addbomb(at, b2Element::kBombDiameter, false);
    RoleSprite* bomb = nullptr;
    for (ov::Node* child : scene->getChildren()) {
        // The new bomb is found again by tag and exact position, which works because no frame has
        // run to move it. With two bombs on one point the later child is returned, and without a
        // match null.
        if (child->getTag() == TAG_BOMB && child->getPosition() == at) bomb = dynamic_cast<RoleSprite*>(child);
    }
    return bomb;
}

std::vector<std::string> PlayFixture::effects() const
{
    std::vector<std::string> files;
    for (const auto& call : recorder->calls()) {
        // Looping tracks are left out here and listed by loops() instead. The records reach back
        // to SetUp, so sounds played while the scene opened are included.
        if (call.kind == ov::RecordingAudioBackend::Call::Kind::Play && !call.loop) files.push_back(call.file);
    }
    return files;
}

std::vector<std::string> PlayFixture::loops() const
{
    std::vector<std::string> files;
    for (const auto& call : recorder->calls()) {
        if (call.kind == ov::RecordingAudioBackend::Call::Kind::Play && call.loop) files.push_back(call.file);
    }
    return files;
}

bool PlayFixture::played(const std::string& file) const
{
    for (const std::string& name : effects()) {
        if (name == file) return true;
    }
    return false;
}

const std::vector<std::string>& PlayFixture::sceneChanges() const { return changes; }

std::string PlayFixture::fadeColor() const
{
    // While a fade runs, the running scene is the transition itself. Any other scene, or none,
    // fails the cast and gives "none".
    auto* fade = dynamic_cast<ov::TransitionFade*>(ov::Director::getInstance()->getRunningScene());
    if (!fade) return "none";
    if (fade->getFadeColor() == ov::Color3B::white()) return "white";
    if (fade->getFadeColor() == ov::Color3B::orange()) return "orange";
    return "other";
}

int PlayFixture::interstitialRequests() const { return interstitials; }

int PlayFixture::chartBoostRequests() const { return chartBoostAds; }

int PlayFixture::videoRequests() const { return videos; }

CoverScene* PlayFixture::runningPlay() const
{
    ov::Scene* running = ov::Director::getInstance()->getRunningScene();
    if (!running || running->getChildrenCount() == 0) return nullptr;
    // This follows the director, whereas the member scene keeps pointing to the layer opened last,
    // even after the play has changed to another scene.
    return dynamic_cast<CoverScene*>(running->getChildren().front());
}

const std::vector<std::string>& PlayFixture::logLines() const { return logged; }
