// The play scene's cost next to the physics it runs.
//
//   BM_CrowTick/<level>      one CoverScene::tick during the crow's flight (about 30 live drops)
//   BM_SessionTick/<level>   one LevelSession::tick of the same level at the same moment
//   BM_CrowBareStep/<level>  one bare b2World::Step of the same world at the same moment
//   BM_CoverSceneFrame/<level>  one whole director frame of the play scene during the flight
//                            (scheduler with the tick, actions, visit), before any egg is lost
//   BM_WholeLevel            level 1 from its opening (its three story pages tapped through, the
//                            wooden box dropped over the egg) to the next level, every frame of the
//                            director (scheduler, actions, tick, visit); the counter step_share is
//                            the part of the wall time spent inside the world's steps, measured in
//                            the same run
//
// Every run that plays a level checks how it ended: the flights are open levels under the crow,
// the whole level is won. Ratios to report: SessionTick / CrowBareStep and CrowTick / CrowBareStep
// per level, and 1 / step_share for the whole level.

#include "app/SceneFlow.h"
#include "app/SingletonGameState.h"
#include "physics/BodySprite.h"
#include "physics/PhysicsDefs.h"
#include "play/CoverScene.h"

#include "assets/FileUtils.h"
#include "assets/SpriteFrameCache.h"
#include "core/FrameTime.h"
#include "core/Log.h"
#include "core/Random.h"
#include "platform/AudioEngine.h"
#include "platform/RecordingAudioBackend.h"
#include "platform/SettingsStore.h"
#include "runtime/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include <unistd.h>

namespace {

constexpr float kFrame = ov::kFrameDelta;
constexpr uint32_t kSeed = 11;
/// Frames of a level looked through for the moment with the most live drops (30 s).
constexpr int kLongestRun = 30 * 60;
/// Where the covers go: over the egg of level 1 (a win), or out of the way at the far left.
const ov::Vec2 kCoverOverTheEgg(240, 250);
const ov::Vec2 kCoverAside(20, 250);
constexpr double kFirstCoverTap = 1.2;
constexpr double kCoverTapInterval = 0.8;
constexpr int kMaxCovers = 8;
/// Level 1's story: three pages, each closed by its go-on button, a second apart from 1 s on; its
/// one cover follows at 4 s.
const ov::Vec2 kStoryGoOn(342, 70);
constexpr double kFirstStoryTap = 1.0;
constexpr double kStoryTapInterval = 1.0;
constexpr int kStoryPages = 3;
constexpr double kCoverAfterStory = 4.0;
/// Longest a whole level 1 may take to win: the story, the crow's flight and the win's 2.5 s.
constexpr double kWholeLevelLimit = 30.0;

void setUpOnce()
{
    static bool done = false;
    if (done) return;
    done = true;
    ov::setLogSink([](const std::string&) {});
    ov::FileUtils::getInstance()->addResourceRoot(OVINDO_RESOURCE_ROOT);
    ov::FileUtils::getInstance()->setSearchPaths({"iPhoneHD"});
    ov::Director::getInstance()->setContentScaleFactor(2);
    ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("tex-img.plist");
    ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("img-box2.plist");
    ov::SettingsStore::getInstance()->open(
        (std::filesystem::temp_directory_path() / ("ovindo-play-bench-" + std::to_string(::getpid()))).string());
    ov::AudioEngine::setBackend(std::make_unique<ov::RecordingAudioBackend>());
    CoverScene::registerScene();
}

/// Opens the level of `box` and `stage` as the running scene, with the seed fixed.
CoverScene* openLevel(int box, int stage)
{
    setUpOnce();
    ov::Director* director = ov::Director::getInstance();
    director->reset();
    ov::Random::seed(kSeed);
    SingletonGameState* state = SingletonGameState::share();
    state->box = box;
    state->stage = stage;
    state->failCount = 0;
    ov::Scene* scene = CoverScene::scene();
    director->runWithScene(scene);
    return static_cast<CoverScene*>(scene->getChildren().front());
}

/// Runs frames until `time` (seconds since the opening), tapping the covers down at `drop` as
/// they come.
void runTo(CoverScene* scene, double* now, double time, const ov::Vec2& drop)
{
    ov::Director* director = ov::Director::getInstance();
    while (*now < time && scene->outcome() != CoverScene::kOutcomeGameOver) {
        for (int i = 0; i < kMaxCovers; ++i) {
            const double tapAt = kFirstCoverTap + i * kCoverTapInterval;
            if (*now <= tapAt && tapAt < *now + kFrame) {
                director->touchBegan(0, drop);
                director->touchEnded(0, drop);
            }
        }
        director->drawFrame(kFrame);
        *now += kFrame;
    }
}

int liveDrops(b2World* world);

/// Opens the level and runs it into the crow's flight, to the frame with the most live drops
/// (about 30) while the level is open (and, with `eggsWhole`, no egg is lost yet): a first run finds that frame, a second, the same run
/// again, stops there. Only the tick runs from then on, so no action (nor a hit egg's loss)
/// changes the picture.
CoverScene* intoTheFlight(int box, int stage, bool eggsWhole = false)
{
    int bestFrame = 0;
    int bestDrops = -1;
    {
        CoverScene* scene = openLevel(box, stage);
        double now = 0;
        for (int frame = 1; frame < kLongestRun && scene->outcome() == CoverScene::kOutcomeOpen; ++frame) {
            runTo(scene, &now, now + kFrame, kCoverAside);
            const int drops = liveDrops(&scene->session().world());
            if (scene->outcome() == CoverScene::kOutcomeOpen && !(eggsWhole && scene->session().eggLost()) && drops > bestDrops) {
                bestDrops = drops;
                bestFrame = frame;
            }
        }
    }
    CoverScene* scene = openLevel(box, stage);
    double now = 0;
    for (int frame = 1; frame <= bestFrame; ++frame) runTo(scene, &now, now + kFrame, kCoverAside);
    return scene;
}

int liveDrops(b2World* world)
{
    int count = 0;
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        if (ov::Sprite* sprite = physics::bodySprite(body); sprite && sprite->getTag() == TAG_DROP) ++count;
    }
    return count;
}

void flightCounters(benchmark::State& state, CoverScene* scene)
{
    state.counters["drops"] = liveDrops(&scene->session().world());
    state.counters["bodies"] = scene->session().world().GetBodyCount();
    state.counters["contacts"] = scene->session().world().GetContactCount();
}

/// The two levels measured: level 14 (box 0 stage 14) and level 23 (box 1 stage 3).
void levels(benchmark::internal::Benchmark* bench)
{
    // Half a second of frames from the same moment: short enough that the two worlds stay alike
    // (the tick takes fallen drops away, a bare step does not), repeated for a steady median.
    bench->Args({0, 14})->Args({1, 3})->Iterations(30)->Repetitions(12)->ReportAggregatesOnly(true)->Unit(
        benchmark::kMicrosecond);
}

void BM_CrowTick(benchmark::State& state)
{
    CoverScene* scene = intoTheFlight(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!scene->session().rainStarted() || scene->outcome() != CoverScene::kOutcomeOpen) {
        state.SkipWithError("no open level under the crow");
        return;
    }
    flightCounters(state, scene);
    for (auto _ : state) scene->tick(kFrame);
}
BENCHMARK(BM_CrowTick)->Apply(levels);

void BM_SessionTick(benchmark::State& state)
{
    CoverScene* scene = intoTheFlight(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!scene->session().rainStarted() || scene->outcome() != CoverScene::kOutcomeOpen) {
        state.SkipWithError("no open level under the crow");
        return;
    }
    flightCounters(state, scene);
    LevelSession& session = scene->session();
    for (auto _ : state) session.tick(kFrame);
}
BENCHMARK(BM_SessionTick)->Apply(levels);

void BM_CrowBareStep(benchmark::State& state)
{
    CoverScene* scene = intoTheFlight(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!scene->session().rainStarted() || scene->outcome() != CoverScene::kOutcomeOpen) {
        state.SkipWithError("no open level under the crow");
        return;
    }
    flightCounters(state, scene);
    b2World* world = &scene->session().world();
    for (auto _ : state) world->Step(kFrame, 8, 1);
}
BENCHMARK(BM_CrowBareStep)->Apply(levels);

void BM_CoverSceneFrame(benchmark::State& state)
{
    // Whole frames run the actions too, so a hit egg's loss would end the level within them.
    CoverScene* scene = intoTheFlight(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true);
    if (!scene->session().rainStarted() || scene->outcome() != CoverScene::kOutcomeOpen) {
        state.SkipWithError("no open level under the crow");
        return;
    }
    flightCounters(state, scene);
    ov::Director* director = ov::Director::getInstance();
    for (auto _ : state) director->drawFrame(kFrame);
}
BENCHMARK(BM_CoverSceneFrame)->Apply(levels);

/// Taps `at` in the frame that begins at `now` when `tapAt` falls within it.
void tapIfDue(double now, double tapAt, const ov::Vec2& at)
{
    if (now <= tapAt && tapAt < now + kFrame) {
        ov::Director::getInstance()->touchBegan(0, at);
        ov::Director::getInstance()->touchEnded(0, at);
    }
}

void BM_WholeLevel(benchmark::State& state)
{
    double wallSeconds = 0;
    double stepSeconds = 0;
    double simulatedSeconds = 0;
    bool won = true;
    for (auto _ : state) {
        state.PauseTiming();
        CoverScene* scene = openLevel(0, 1);
        bool changed = false;
        ov::Director::getInstance()->setSceneChangeObserver([&changed](ov::Scene*) { changed = true; });
        double now = 0;
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        double steps = 0;
        while (!changed && now < kWholeLevelLimit) {
            for (int page = 0; page < kStoryPages; ++page)
                tapIfDue(now, kFirstStoryTap + page * kStoryTapInterval, kStoryGoOn);
            tapIfDue(now, kCoverAfterStory, kCoverOverTheEgg);
            const bool stepping = scene->outcome() != CoverScene::kOutcomeGameOver;
            ov::Director::getInstance()->drawFrame(kFrame);
            now += kFrame;
            if (stepping) steps += scene->session().world().GetProfile().step / 1000.0; // in milliseconds
        }
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        stepSeconds += steps;
        simulatedSeconds += now;

        state.PauseTiming();
        // The win moves the game on to stage 2 and opens the next play scene.
        won = won && changed && SingletonGameState::share()->stage == 2;
        ov::Director::getInstance()->setSceneChangeObserver(nullptr);
        ov::Director::getInstance()->reset();
        state.ResumeTiming();
    }
    if (!won) {
        state.SkipWithError("level 1 was not won");
        return;
    }
    state.counters["step_share"] = stepSeconds / wallSeconds;
    state.counters["run_over_steps"] = wallSeconds / stepSeconds;
    state.counters["sim_s_per_wall_s"] = simulatedSeconds / wallSeconds;
    state.counters["sim_s"] = simulatedSeconds / static_cast<double>(state.iterations());
    state.counters["won"] = won ? 1 : 0;
}
BENCHMARK(BM_WholeLevel)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
