#pragma once
// A running scene with one layer, driven frame by frame at 1/60 s, for tests whose sprites run
// actions. The director is reset before and after.

#include "TestAtlas.h"

#include "core/Ref.h"
#include "core/RefPtr.h"
#include "runtime/Director.h"
#include "scene/Node.h"
#include "scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>

class RunningLayer : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override
    {
        ov::Director::getInstance()->reset();
        ov::Scene* scene = ov::Scene::create();
        ov::Director::getInstance()->runWithScene(scene);
        layer = ov::Node::create();
        scene->addChild(layer.get());
        testatlas::addCharacters();
    }

    void TearDown() override
    {
        layer.reset();
        ov::Director::getInstance()->reset();
        testatlas::clear();
        ov::AutoreleasePool::instance().drain();
    }

    /// Runs `frames` frames of 1/60 s.
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) ov::Director::getInstance()->drawFrame(kFrame);
    }

    /// Frames in `seconds` of game time, rounded.
    static int framesIn(double seconds) { return static_cast<int>(std::lround(seconds * 60.0)); }

    ov::RefPtr<ov::Node> layer;
};
