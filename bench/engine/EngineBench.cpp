// Per-frame costs of the scene graph and the actions, each next to a bare baseline doing the
// same arithmetic on flat arrays:
//   visit:   a tree of 2,000 nodes whose world transforms are all dirty (the root moves every
//            frame), of plain nodes and of nodes of another class  vs  multiplying 2,000 affine
//            transforms in a flat array;
//   actions: stepping 1,000 running moves  vs  1,000 bare interpolations, and vs 1,000 moves'
//            whole arithmetic (the interpolation plus the end test and what keeps moves
//            additive), each on flat arrays.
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

/// A node of a class of its own (as sprites and layers are): visited through the virtual visit.
class KindOfNode final : public Node {
public:
    static KindOfNode* create() { return createAutoreleased<KindOfNode>(); }
};

/// Builds a breadth-first tree of `count` nodes made by `make` under `root`, each slightly moved
/// and turned.
template <class Make> void buildTree(Node* root, int count, Make make)
{
    std::vector<Node*> parents{root};
    size_t next = 0;
    for (int i = 1; i < count; ++i) {
        Node* node = make();
        node->setPosition(static_cast<float>(i % 17), static_cast<float>(i % 13));
        node->setRotation(static_cast<float>(i % 7));
        parents[next]->addChild(node);
        parents.push_back(node);
        if (parents[next]->getChildrenCount() == kFanOut) ++next;
    }
}

/// Visits a dirty tree of nodes made by `make` once an iteration.
template <class Make> void visitDirtyTree(benchmark::State& state, Make make)
{
    Director* director = Director::getInstance();
    director->reset();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    Node* root = make();
    scene->addChild(root);
    buildTree(root, kTreeNodes, make);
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

void BM_VisitDirtyTree(benchmark::State& state)
{
    visitDirtyTree(state, [] { return Node::create(); });
}
BENCHMARK(BM_VisitDirtyTree);

/// The same tree of nodes of another class: each visited through its virtual visit and draw.
void BM_VisitDirtyTreeOfOtherNodes(benchmark::State& state)
{
    visitDirtyTree(state, [] { return KindOfNode::create(); });
}
BENCHMARK(BM_VisitDirtyTreeOfOtherNodes);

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

void BM_BaselineMoves(benchmark::State& state)
{
    // The arithmetic a move does each frame, on flat arrays: besides the interpolation above, its
    // end test (within the tolerance, snapping to the end, and telling whether it is done) and
    // what keeps moves additive (whatever else moved the node since the last frame is kept). The
    // positions live apart from the moves, as the nodes' do.
    struct Move {
        Vec2 start, delta, previous;
        double elapsed;
        float duration;
        bool done;
    };
    std::vector<Move> moves(kActions);
    std::vector<Vec2> positions(kActions);
    for (int i = 0; i < kActions; ++i) moves[i] = {{0, 0}, {static_cast<float>(i), 100}, {}, 0, kMoveSeconds, false};
    for (auto _ : state) {
        for (int i = 0; i < kActions; ++i) {
            Move& m = moves[i];
            m.elapsed += kFrame;
            bool end = m.elapsed + kTimeTolerance >= m.duration;
            float t = end || m.duration <= 0 ? 1.0f : static_cast<float>(std::min(1.0, m.elapsed / m.duration));
            m.start += positions[i] - m.previous;
            Vec2 position = m.start + m.delta * t;
            positions[i] = position;
            m.previous = position;
            m.done = end;
        }
        benchmark::DoNotOptimize(moves.data());
        benchmark::DoNotOptimize(positions.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kActions);
}
BENCHMARK(BM_BaselineMoves);

} // namespace
