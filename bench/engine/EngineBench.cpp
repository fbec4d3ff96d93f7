// Per-frame costs of the scene graph and the actions, each next to a bare baseline doing the
// same arithmetic on flat arrays:
//   visit:   a tree of 2,000 nodes whose world transforms are all dirty (the root moves every
//            frame)  vs  multiplying 2,000 affine transforms in a flat array;
//   actions: stepping 1,000 running moves  vs  1,000 bare interpolations.
// Run with --benchmark_counters_tabular=true; the ratio is the per-item times divided.

#include "action/Actions.h"
#include "runtime/ActionManager.h"
#include "runtime/Director.h"
#include "scene/Node.h"
#include "scene/Renderer.h"
#include "scene/Scene.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace ov;

constexpr int kTreeNodes = 2000;
/// Children per inner node of the tree (a bushy tree, like sprites under layers).
constexpr int kFanOut = 8;
constexpr int kActions = 1000;
constexpr float kFrame = 1.0f / 60.0f;
/// Long enough that no move ends while the benchmark runs.
constexpr float kMoveSeconds = 1e6f;

/// A renderer that draws nothing (a headless frame).
class NoDraw final : public Renderer {
public:
    bool isDrawing() const override { return false; }
    void drawTriangles(const Texture2D*, const Vertex*, size_t, const uint16_t*, size_t) override {}
};

/// Builds a breadth-first tree of `count` nodes under `root`, each slightly moved and turned.
void buildTree(Node* root, int count)
{
    std::vector<Node*> parents{root};
    size_t next = 0;
    for (int i = 1; i < count; ++i) {
        Node* node = Node::create();
        node->setPosition(static_cast<float>(i % 17), static_cast<float>(i % 13));
        node->setRotation(static_cast<float>(i % 7));
        parents[next]->addChild(node);
        parents.push_back(node);
        if (parents[next]->getChildrenCount() == kFanOut) ++next;
    }
}

void BM_VisitDirtyTree(benchmark::State& state)
{
    Director* director = Director::getInstance();
    director->reset();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    Node* root = Node::create();
    scene->addChild(root);
    buildTree(root, kTreeNodes);
    NoDraw renderer;
    float x = 0;
    for (auto _ : state) {
        root->setPosition(x += 0.5f, 0); // every world transform below is now stale
        Node::resetVisitOrder();
        scene->visit(renderer, AffineTransform::identity(), false);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kTreeNodes);
    director->reset();
}
BENCHMARK(BM_VisitDirtyTree);

void BM_BaselineConcatTransforms(benchmark::State& state)
{
    // Each transform combined with its parent's world transform, parents before children.
    std::vector<AffineTransform> local(kTreeNodes), world(kTreeNodes);
    std::vector<int> parent(kTreeNodes, 0);
    for (int i = 1; i < kTreeNodes; ++i) {
        parent[i] = (i - 1) / kFanOut;
        local[i] = AffineTransform::translation(static_cast<float>(i % 17), static_cast<float>(i % 13));
    }
    float x = 0;
    for (auto _ : state) {
        world[0] = AffineTransform::translation(x += 0.5f, 0);
        for (int i = 1; i < kTreeNodes; ++i) world[i] = local[i].concat(world[parent[i]]);
        benchmark::DoNotOptimize(world.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kTreeNodes);
}
BENCHMARK(BM_BaselineConcatTransforms);

void BM_StepActions(benchmark::State& state)
{
    Director* director = Director::getInstance();
    director->reset();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    for (int i = 0; i < kActions; ++i) {
        Node* node = Node::create();
        scene->addChild(node);
        node->runAction(MoveTo::create(kMoveSeconds, {static_cast<float>(i), 100}));
    }
    ActionManager* actions = director->getActionManager();
    for (auto _ : state) {
        actions->update(kFrame);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kActions);
    director->reset();
}
BENCHMARK(BM_StepActions);

void BM_BaselineInterpolations(benchmark::State& state)
{
    // What a move does, on flat arrays: advance the clock, interpolate, store the position.
    struct Move {
        Vec2 start, delta, position;
        double elapsed;
        float duration;
    };
    std::vector<Move> moves(kActions);
    for (int i = 0; i < kActions; ++i) moves[i] = {{0, 0}, {static_cast<float>(i), 100}, {}, 0, kMoveSeconds};
    for (auto _ : state) {
        for (Move& m : moves) {
            m.elapsed += kFrame;
            float t = static_cast<float>(std::min(1.0, m.elapsed / m.duration));
            m.position = m.start + m.delta * t;
        }
        benchmark::DoNotOptimize(moves.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kActions);
}
BENCHMARK(BM_BaselineInterpolations);

} // namespace
