// Scene changes (plain and through a fade), the scene-change observer, the frame loop switches.

#include "EngineTest.h"

#include "action/Actions.h"
#include "runtime/ActionManager.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Scheduler.h"
#include "runtime/TransitionFade.h"
#include "scene/Renderer.h"

#include <string>
#include <vector>

namespace ov::test {
namespace {

/// A layer that records the touches it gets and whether it is running.
class MenuLayer final : public Layer {
public:
    static MenuLayer* create() { return createAutoreleased<MenuLayer>(); }
    bool init() override
    {
        if (!Layer::init()) return false;
        setTouchEnabled(true);
        return true;
    }
    bool onTouchBegan(Touch*, Event*) override
    {
        ++touches;
        return true;
    }
    int touches = 0;
};

/// A scene holding one layer, the way every screen of the game is built.
Scene* sceneWith(Layer* layer)
{
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

/// Counts the untextured quads drawn and remembers the alpha of the last one.
class QuadCounter final : public Renderer {
public:
    // A renderer that answers false here is given nothing to draw, and lastAlpha would keep its
    // start value.
    bool isDrawing() const override { return true; }
    void drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t, const uint16_t*, size_t) override
    {
        if (texture == nullptr) {
            ++quads;
            lastAlpha = vertices[0].color.a;
        }
    }
    int quads = 0;
    // -1 lies outside 0 to 255, so a check for alpha 0 passes only if a quad was really drawn.
    int lastAlpha = -1;
};

class DirectorTest : public EngineTest {
protected:
    void SetUp() override
    {
        // The base fixture starts an empty scene, which gives the replace below something to
        // replace. The frame at the end carries out that swap, so each test begins with oldScene
        // running.
        EngineTest::SetUp();
        oldLayer = MenuLayer::create();
        oldScene = sceneWith(oldLayer);
        director->replaceScene(oldScene);
        frames(1);
    }
    MenuLayer* oldLayer = nullptr;
    Scene* oldScene = nullptr;
};

TEST_F(DirectorTest, APlainReplaceSwapsInTheNextFrame)
{
    ASSERT_EQ(director->getRunningScene(), oldScene);
    EXPECT_TRUE(oldLayer->isRunning());
    Scene* next = Scene::create();
    director->replaceScene(next);
    // replaceScene only notes the request; the old scene stays the running one until a frame is
    // run.
    EXPECT_EQ(director->getRunningScene(), oldScene);
    frames(1);
    EXPECT_EQ(director->getRunningScene(), next);
}

TEST_F(DirectorTest, AFadeReplacesTheSceneAtItsDurationAndReleasesTheOldOne)
{
    RefPtr<Scene> watched(oldScene); // only to see when the director lets go
    MenuLayer* newLayer = MenuLayer::create();
    Scene* next = sceneWith(newLayer);
    QuadCounter renderer;
    director->setRenderer(&renderer);
    director->replaceScene(TransitionFade::create(0.8f, next, Color3B::white()));

    frames(1); // the fade starts: the old scene under a transparent colour
    EXPECT_TRUE(director->getRunningScene()->isTransition());
    EXPECT_EQ(renderer.lastAlpha, 0);
    // 12 frames are 0.2 s, half of the 0.4 s in which the colour builds up: 255 × 0.5 = 127.5, and
    // the tolerance of 1 allows rounding either way.
    frames(12); // a quarter in
    EXPECT_NEAR(renderer.lastAlpha, 128, 1);
    EXPECT_TRUE(oldLayer->isRunning());
    EXPECT_FALSE(newLayer->isRunning());
    // Input is ignored while the fade runs.
    loop.tap({10, 10});
    EXPECT_EQ(oldLayer->touches, 0);

    frames(12); // the midpoint: the old scene leaves, the new one enters under the full colour
    EXPECT_FALSE(oldLayer->isRunning());
    EXPECT_TRUE(newLayer->isRunning());
    EXPECT_EQ(renderer.lastAlpha, 255);

    // 12 + 12 + 23 = 47 frames since the start, one short of the 48 that make 0.8 s.
    frames(23);
    EXPECT_NE(director->getRunningScene(), next);
    frames(1); // 0.8 s after the start
    EXPECT_EQ(director->getRunningScene(), next);
    // The one reference left is the test's own `watched`, so neither the director nor the finished
    // transition still holds the scene.
    EXPECT_EQ(watched->referenceCount(), 1u);
    loop.tap({10, 10});
    EXPECT_EQ(newLayer->touches, 1);
    // The renderer is a local and TearDown runs after it is gone, so the director must drop its
    // pointer here.
    director->setRenderer(nullptr);
}

// The answer looks past a replace that is still waiting for its frame and past a transition, which
// stands for the scene it leads to.
TEST_F(DirectorTest, TheStayingSceneIsTheOneTheChangesUnderWayLeadTo)
{
    EXPECT_EQ(director->getStayingScene(), oldScene) << "no change under way";
    Scene* plain = Scene::create();
    director->replaceScene(plain);
    EXPECT_EQ(director->getStayingScene(), plain) << "a plain replace asked for";
    frames(1);
    Scene* faded = Scene::create();
    director->replaceScene(TransitionFade::create(0.8f, faded));
    EXPECT_EQ(director->getStayingScene(), faded) << "a fade asked for";
    frames(1);
    ASSERT_TRUE(director->getRunningScene()->isTransition());
    EXPECT_EQ(director->getStayingScene(), faded) << "the first half of the fade";
    frames(48);
    EXPECT_EQ(director->getRunningScene(), faded);
    EXPECT_EQ(director->getStayingScene(), faded) << "after the fade";
    director->reset();
    EXPECT_EQ(director->getStayingScene(), nullptr) << "no scene";
}

TEST_F(DirectorTest, TheObserverSeesTheSceneInsideATransition)
{
    std::vector<std::string> names;
    director->setSceneChangeObserver([&](Scene* scene) {
        names.push_back(scene->getChildren().empty() ? "?" : scene->getChildren().front()->getClassName());
    });
    director->replaceScene(TransitionFade::create(0.5f, sceneWith(MenuLayer::create()), Color3B::orange()));
    // No frame has run yet: replaceScene itself calls the observer, with the fade's target and not
    // the transition.
    EXPECT_EQ(names, (std::vector<std::string>{"MenuLayer"}));
    // A fade to no scene yields null, and passing null to replaceScene does not call the observer.
    EXPECT_EQ(TransitionFade::create(1, nullptr), nullptr);
    director->replaceScene(nullptr);
    EXPECT_EQ(names.size(), 1u);
}

TEST_F(DirectorTest, TheFirstSceneCanFadeIn)
{
    director->reset();
    MenuLayer* layer = MenuLayer::create();
    Scene* first = sceneWith(layer);
    director->runWithScene(TransitionFade::create(0.8f, first, Color3B::white()));
    // runWithScene enters its scene at once, so no starting frame is needed as after replaceScene:
    // 47 frames fall one short of 0.8 s.
    loop.runFrames(47);
    EXPECT_TRUE(director->getRunningScene()->isTransition());
    EXPECT_TRUE(layer->isRunning());
    loop.runFrames(1);
    EXPECT_EQ(director->getRunningScene(), first);
}

TEST_F(DirectorTest, EndStopsTheLoopAfterTheFrame)
{
    int ticks = 0;
    // An interval of 0 ticks in each frame. The frame that calls end() still completes and is
    // counted, hence three frames out of the 100 asked for.
    oldScene->schedule(
        [&](float) {
            if (++ticks == 3) director->end();
        },
        0, "tick");
    EXPECT_EQ(loop.runFrames(100), 3u);
    EXPECT_TRUE(director->hasEnded());
    EXPECT_FALSE(loop.step());
}

TEST_F(DirectorTest, AStoppedFrameLoopDrawsNothingAndRestartsWithAnOrdinaryFrame)
{
    uint64_t drawn = director->getTotalFrames();
    director->stopAnimation();
    loop.runFrames(30);
    EXPECT_EQ(director->getTotalFrames(), drawn);
    // One frame from SetUp plus 30 stopped ones: the loop's time runs on while the director's
    // frame count stands still.
    EXPECT_DOUBLE_EQ(loop.getTime(), 31 * static_cast<double>(kFrameDelta));
    director->startAnimation();
    // Reading the flag clears it, so one restart gives one clock reset.
    EXPECT_TRUE(director->takeClockReset());
    EXPECT_FALSE(director->takeClockReset());
    double before = director->getTotalTime();
    loop.runFrames(1);
    EXPECT_FLOAT_EQ(static_cast<float>(director->getTotalTime() - before), kFrameDelta);
}

TEST_F(DirectorTest, ResetDropsEverything)
{
    // No frame follows, so neither the 5 s action nor the 1 s timer can run out by itself; the
    // zero counts below come from the reset.
    oldScene->runAction(DelayTime::create(5));
    oldScene->scheduleOnce([](float) {}, 1, "later");
    director->reset();
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getScheduler()->timerCount(), 0u);
    EXPECT_EQ(director->getActionManager()->actionCount(), 0u);
    EXPECT_EQ(director->getEventDispatcher()->listenerCount(), 0u);
    EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
}

} // namespace
} // namespace ov::test
