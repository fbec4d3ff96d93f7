#pragma once
// The fixture of the engine tests: a fresh director running one empty scene, a headless loop,
// and nodes that count their destruction.

#include "backend/headless/HeadlessLoop.h"
#include "core/Ref.h"
#include "runtime/Director.h"
#include "scene/Layer.h"
#include "scene/Node.h"
#include "scene/Scene.h"

#include <gtest/gtest.h>

namespace ov::test {

/// A node that counts how many of its kind were destroyed.
class ProbeNode final : public Node {
public:
    static ProbeNode* create() { return createAutoreleased<ProbeNode>(); }
    ~ProbeNode() override { ++destroyed; }
    /// The world transform the last visit computed.
    const AffineTransform& world() const { return lastWorldTransform(); }
    static inline int destroyed = 0;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        director->reset();
        ProbeNode::destroyed = 0;
        scene = Scene::create();
        director->runWithScene(scene);
    }
    void TearDown() override { director->reset(); }

    /// Runs `n` frames of 1/60 s.
    void frames(uint64_t n) { loop.runFrames(n); }

    Director* director = Director::getInstance();
    HeadlessLoop loop;
    Scene* scene = nullptr;
};

} // namespace ov::test
