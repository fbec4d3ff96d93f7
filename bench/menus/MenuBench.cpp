// The menus' cost next to the play scene's, and the start of the game as a whole process.
//
//   BM_MenuFrame        one director frame of the finished main menu: the title scene's actions
//                       (the dancing egg, the rocking characters, the turning shine and bubble, the
//                       pulsing play button), its falling snow or rain, and the visit
//   BM_BoxDragFrame     one frame of the box selection while a finger drags the strip (one move of
//                       the touch, then the director's frame)
//   BM_PlayFrame14      one director frame of the play scene of level 14, in the same run
//   BM_HostFirstFrame   the desktop host headless, from its start to the end of its first frame
//                       (wall-clock; counter peak_rss_mb: the process's peak resident memory)
//   BM_HostLoadingBar   the same through the main menu's whole loading bar (5 s of game time)
//
// Ratios to report: MenuFrame / PlayFrame14 and BoxDragFrame / PlayFrame14.

#include "app/GameAtlases.h"
#include "app/SingletonGameState.h"
#include "menus/AllStageScene.h"
#include "menus/MenuScene.h"
#include "play/CoverScene.h"

#include "assets/FileUtils.h"
#include "assets/TextureCache.h"
#include "backend/sdl/SdlTextureLoader.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/RefPtr.h"
#include "platform/AudioEngine.h"
#include "platform/RecordingAudioBackend.h"
#include "platform/SettingsStore.h"
#include "runtime/ActionManager.h"
#include "runtime/Director.h"
#include "scene/ParticleSystem.h"
#include "scene/Scene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
/// Frames run before measuring, so that the weather has filled the screen and every action runs.
constexpr int kWarmFrames = 120;
/// Seeds tried for a menu visit with weather.
constexpr uint32_t kMaxSeeds = 64;
constexpr uint32_t kPlaySeed = 11;
/// The drag moves the finger by this many points a frame, back and forth.
constexpr float kDragStep = 3.0f;
constexpr int kDragTurn = 40;
/// Frames of the host runs: the first, and the loading bar's 5 s with the frame after it.
constexpr int kFirstFrame = 1;
constexpr int kLoadingFrames = 5 * 60 + 1;
/// Reports a command's peak memory (Debian's time package, which scripts/setup installs).
constexpr const char* kTimeTool = "/usr/bin/time";

void setUpOnce()
{
    static bool done = false;
    if (done) return;
    done = true;
    ov::setLogSink([](const std::string&) {});
    ov::FileUtils::getInstance()->addResourceRoot(OVINDO_RESOURCE_ROOT);
    ov::FileUtils::getInstance()->setSearchPaths({"iPhoneHD"});
    ov::TextureCache::getInstance()->setLoader(std::make_unique<ov::SdlTextureLoader>());
    ov::Director* director = ov::Director::getInstance();
    director->setDesignResolution(480, 320);
    director->setContentScaleFactor(2);
    app::loadGameAtlases();
    ov::SettingsStore::getInstance()->open(
        (std::filesystem::temp_directory_path() / ("ovindo-menus-bench-" + std::to_string(::getpid()))).string());
    ov::AudioEngine::setBackend(std::make_unique<ov::RecordingAudioBackend>());
}

/// Runs the scene `make` makes on a fresh director (the reset drains the pool, so the scene is
/// made after it) and returns its layer.
ov::Node* runScene(ov::Scene* (*make)())
{
    ov::Director* director = ov::Director::getInstance();
    director->reset();
    ov::Scene* scene = make();
    director->runWithScene(scene);
    return scene->getChildren().front();
}

void frames(int count)
{
    for (int i = 0; i < count; ++i) ov::Director::getInstance()->drawFrame(kFrame);
}

bool hasWeather(const ov::Node* layer)
{
    for (const ov::Node* child : layer->getChildren())
        if (dynamic_cast<const ov::ParticleSystem*>(child)) return true;
    return false;
}

void BM_MenuFrame(benchmark::State& state)
{
    setUpOnce();
    // A later visit (built at once), on a seed that brings weather.
    if (!MenuScene::isMenuLoaded()) {
        runScene(&MenuScene::scene);
        frames(MenuScene::kLastStep * 4);
    }
    bool weather = false;
    for (uint32_t seed = 1; seed <= kMaxSeeds && !weather; ++seed) {
        ov::Random::seed(seed);
        weather = hasWeather(runScene(&MenuScene::scene));
    }
    if (!weather) {
        state.SkipWithError("no seed brings weather");
        return;
    }
    frames(kWarmFrames);
    // What the frame carries: the live particles of the weather, the actions on the title scene.
    ov::Scene* running = ov::Director::getInstance()->getRunningScene();
    for (ov::Node* child : running->getChildren().front()->getChildren())
        if (auto* p = dynamic_cast<ov::ParticleSystem*>(child)) state.counters["particles"] = p->getParticleCount();
    size_t actions = 0;
    for (ov::Node* child : running->getChildren().front()->getChildren())
        actions += ov::Director::getInstance()->getActionManager()->numberOfRunningActionsInTarget(child);
    state.counters["actions"] = static_cast<double>(actions);
    for (auto _ : state) ov::Director::getInstance()->drawFrame(kFrame);
}
BENCHMARK(BM_MenuFrame)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_BoxDragFrame(benchmark::State& state)
{
    setUpOnce();
    ov::Random::seed(kPlaySeed);
    runScene(&AllStageScene::scene);
    frames(kWarmFrames);
    ov::Director* director = ov::Director::getInstance();
    ov::Vec2 finger(240, 160);
    director->touchBegan(0, finger);
    int moved = 0;
    for (auto _ : state) {
        finger.x += (moved++ / kDragTurn) % 2 == 0 ? -kDragStep : kDragStep;
        director->touchMoved(0, finger);
        director->drawFrame(kFrame);
    }
    director->touchEnded(0, finger);
}
BENCHMARK(BM_BoxDragFrame)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_PlayFrame14(benchmark::State& state)
{
    setUpOnce();
    ov::Random::seed(kPlaySeed);
    SingletonGameState* game = SingletonGameState::share();
    game->box = 0;
    game->stage = 14;
    game->failCount = 0;
    ov::RefPtr<ov::Node> play(runScene(&CoverScene::scene));
    frames(kWarmFrames);
    for (auto _ : state) ov::Director::getInstance()->drawFrame(kFrame);
    // Untouched, the level stays open in its scene all along.
    auto* level = dynamic_cast<CoverScene*>(play.get());
    if (!level || ov::Director::getInstance()->getRunningScene() != level->getParent()
        || level->outcome() != CoverScene::kOutcomeOpen)
        state.SkipWithError("level 14 did not stay open");
}
BENCHMARK(BM_PlayFrame14)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

/// Runs the desktop host headless for `frameCount` frames on a fresh data directory; the wall
/// time in seconds, and the process's peak resident memory in `peakKb`. The host runs under
/// /usr/bin/time, which reports its peak: a child spawned straight from this process would count
/// this process's own memory at the spawn as its peak.
double runHost(int frameCount, long* peakKb)
{
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("ovindo-menus-bench-host-" + std::to_string(::getpid()));
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    const std::string data = (scratch / "data").string();
    const std::string peakFile = (scratch / "peak").string();
    const std::string frames = std::to_string(frameCount);
    const char* argv[] = {kTimeTool,    "-f",         "%M",         "-o",       peakFile.c_str(), OVINDO_HOST,
                          "--headless", "--data-dir", data.c_str(), "--frames", frames.c_str(),   nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, kTimeTool, &quiet, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::ifstream peak(peakFile);
    *peakKb = 0;
    peak >> *peakKb;
    std::filesystem::remove_all(scratch);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && *peakKb > 0 ? seconds : -1;
}

void hostRun(benchmark::State& state, int frameCount)
{
    long peakKb = 0;
    long mostKb = 0;
    for (auto _ : state) {
        const double seconds = runHost(frameCount, &peakKb);
        if (seconds < 0) {
            state.SkipWithError("the host did not run");
            return;
        }
        state.SetIterationTime(seconds); // the time tool's own start is in it, a millisecond or so
        mostKb = std::max(mostKb, peakKb);
    }
    state.counters["peak_rss_mb"] = static_cast<double>(mostKb) / 1024.0;
}

void BM_HostFirstFrame(benchmark::State& state) { hostRun(state, kFirstFrame); }
BENCHMARK(BM_HostFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_HostLoadingBar(benchmark::State& state) { hostRun(state, kLoadingFrames); }
BENCHMARK(BM_HostLoadingBar)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
