// The per-frame rope step and the building of a machine level, each beside one bare world step of
// the same world, over the game's real atlases. Every level is set up as the game sets it up, in a
// level session (its world never lets a body sleep). A frame at 60 Hz lasts 16.7 ms; both must be
// a negligible share of it.
//
//   RopeStep/TwoRopes         one upRopephysics of level 32 (two ropes)
//   WorldStep/Level32         one b2World::Step of level 32's settled world
//   WorldStep/Level32Awake    the same with every body woken first (the wake-up is not timed)
//   BuildLevel/Level14        building level 14 (76 bricks, a turning cross) in a fresh session
//   WorldStep/Level14         one b2World::Step of level 14's world, and ...Awake as above

#include "physics/b2Element.h"
#include "play/session/LevelSession.h"
#include "play/session/SessionConstants.h"

#include "assets/ContentScale.h"
#include "assets/FileUtils.h"
#include "assets/SpriteFrameCache.h"
#include "core/FrameTime.h"
#include "core/Ref.h"
#include "core/RefPtr.h"
#include "runtime/Director.h"
#include "scene/Node.h"
#include "scene/Scene.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>

namespace {

constexpr float kFrame = ov::kFrameDelta;
/// Frames a level is stepped before it is measured, so that it is settling rather than falling.
constexpr int kSettleFrames = 60;

constexpr int kRopeBox = 1;
constexpr int kRopeStage = 12; // level 32: two balls on ropes
constexpr int kMachineBox = 0;
constexpr int kMachineStage = 14; // level 14: the most bodies of any level with a machine

bool loadAtlases()
{
    static bool loaded = [] {
        ov::setContentScaleFactor(ov::kDefaultContentScale);
        ov::FileUtils::getInstance()->addResourceRoot(OVINDO_RESOURCE_ROOT);
        ov::FileUtils::getInstance()->setSearchPaths({"iPhoneHD", ""});
        ov::SpriteFrameCache* cache = ov::SpriteFrameCache::getInstance();
        return cache->addSpriteFramesWithFile("tex-img.plist") && cache->addSpriteFramesWithFile("img-box2.plist");
    }();
    return loaded;
}

/// One level in a session of its own, on a layer of a running scene.
struct Level {
    Level(int box, int stage)
    {
        ov::Director::getInstance()->reset();
        ov::Scene* scene = ov::Scene::create();
        ov::Director::getInstance()->runWithScene(scene);
        layer = ov::Node::create();
        scene->addChild(layer.get());
        session = std::make_unique<LevelSession>(box, stage, layer.get());
        world = &session->world();
        builder = &session->builder();
    }

    ~Level()
    {
        session.reset();
        layer->removeFromParent();
        layer.reset();
        ov::Director::getInstance()->reset();
    }

    /// One bare world step.
    void step() { world->Step(kFrame, kVelocityIterations, kPositionIterations); }

    ov::RefPtr<ov::Node> layer;
    std::unique_ptr<LevelSession> session;
    b2World* world = nullptr;
    b2Element* builder = nullptr;
};

bool ready(benchmark::State& state)
{
    if (loadAtlases()) return true;
    state.SkipWithError("the game's atlases did not load");
    return false;
}

void RopeStep(benchmark::State& state)
{
    if (!ready(state)) return;
    Level level(kRopeBox, kRopeStage);
    for (int i = 0; i < kSettleFrames; ++i) {
        level.step();
        level.builder->upRopephysics(kFrame);
    }
    for (auto _ : state) level.builder->upRopephysics(kFrame);
    state.counters["ropes"] = static_cast<double>(level.builder->ropes.size());
}
BENCHMARK(RopeStep)->Name("RopeStep/TwoRopes");

void WorldStep(benchmark::State& state, int box, int stage, bool wakeAll)
{
    if (!ready(state)) return;
    Level level(box, stage);
    for (int i = 0; i < kSettleFrames; ++i) level.step();
    for (auto _ : state) {
        if (wakeAll) {
            // As when drops and covers keep knocking the structure: every body takes part.
            state.PauseTiming();
            for (b2Body* b = level.world->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
            state.ResumeTiming();
        }
        level.step();
    }
    int awake = 0;
    for (b2Body* b = level.world->GetBodyList(); b; b = b->GetNext()) awake += b->IsAwake() ? 1 : 0;
    state.counters["bodies"] = level.world->GetBodyCount();
    state.counters["awake"] = awake;
}
BENCHMARK_CAPTURE(WorldStep, Level32, kRopeBox, kRopeStage, false)->Name("WorldStep/Level32");
BENCHMARK_CAPTURE(WorldStep, Level32Awake, kRopeBox, kRopeStage, true)->Name("WorldStep/Level32Awake");
BENCHMARK_CAPTURE(WorldStep, Level14, kMachineBox, kMachineStage, false)->Name("WorldStep/Level14");
BENCHMARK_CAPTURE(WorldStep, Level14Awake, kMachineBox, kMachineStage, true)->Name("WorldStep/Level14Awake");

void BuildLevel(benchmark::State& state)
{
    if (!ready(state)) return;
    ov::Director::getInstance()->reset();
    ov::Scene* scene = ov::Scene::create();
    ov::Director::getInstance()->runWithScene(scene);
    int bodies = 0;
    for (auto _ : state) {
        ov::RefPtr<ov::Node> layer(ov::Node::create());
        scene->addChild(layer.get());
        auto session = std::make_unique<LevelSession>(kMachineBox, kMachineStage, layer.get());
        bodies = session->world().GetBodyCount();
        state.PauseTiming();
        session.reset();
        layer->removeFromParent();
        layer.reset();
        ov::AutoreleasePool::instance().drain();
        state.ResumeTiming();
    }
    state.counters["bodies"] = bodies;
    ov::Director::getInstance()->reset();
}
BENCHMARK(BuildLevel)->Name("BuildLevel/Level14")->Unit(benchmark::kMicrosecond);

} // namespace
