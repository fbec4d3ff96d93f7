// Timers in game time: one-shot, repeating and per-frame; the director's pause; clean-up.

#include "EngineTest.h"

#include "runtime/Scheduler.h"

namespace ov::test {
namespace {

using TimersTest = EngineTest;

/// A layer that counts its per-frame updates.
class Ticker final : public Layer {
public:
    static Ticker* create() { return createAutoreleased<Ticker>(); }
    void update(float dt) override
    {
        ++updates;
        lastDt = dt;
    }
    int updates = 0;
    float lastDt = 0;
};

TEST_F(TimersTest, AOneShotTimerFiresWhenItsDelayIsUp)
{
    std::vector<uint64_t> fired;
    scene->scheduleOnce([&](float) { fired.push_back(director->getTotalFrames()); }, 0.5f, "once");
    frames(29);
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(scene->isScheduled("once"));
    frames(100);
    EXPECT_EQ(fired, (std::vector<uint64_t>{30}));
    EXPECT_FALSE(scene->isScheduled("once"));
}

TEST_F(TimersTest, RepeatingTimersDoNotDrift)
{
    int forever = 0, limited = 0;
    scene->schedule(
        [&](float dt) {
            ++forever;
            EXPECT_FLOAT_EQ(dt, 0.2f);
        },
        0.2f, "crow");
    scene->schedule([&](float) { ++limited; }, 0.1f, 2, 1.0f, "three times");
    frames(600);
    EXPECT_EQ(forever, 50);
    EXPECT_EQ(limited, 3);
}

TEST_F(TimersTest, PerFrameUpdatesGetTheFrameTime)
{
    Ticker* ticker = Ticker::create();
    scene->addChild(ticker);
    ticker->scheduleUpdate();
    frames(5);
    EXPECT_EQ(ticker->updates, 5);
    EXPECT_FLOAT_EQ(ticker->lastDt, kFrameDelta);
    ticker->unscheduleUpdate();
    frames(5);
    EXPECT_EQ(ticker->updates, 5);
}

TEST_F(TimersTest, ATimerAddedByATimerCountsFromTheNextFrame)
{
    uint64_t innerFrame = 0;
    scene->scheduleOnce(
        [&](float) { scene->scheduleOnce([&](float) { innerFrame = director->getTotalFrames(); }, 0.1f, "inner"); },
        0.1f, "outer");
    frames(20);
    EXPECT_EQ(innerFrame, 12u);
}

TEST_F(TimersTest, ATimerMayUnscheduleOrReplaceItself)
{
    int calls = 0;
    scene->schedule(
        [&](float) {
            ++calls;
            scene->unschedule("self");
        },
        0, "self");
    scene->schedule(
        [&](float) {
            ++calls;
            scene->scheduleOnce([&](float) { calls += 100; }, 0.05f, "again");
            scene->unschedule("again-outer");
        },
        0, "again-outer");
    frames(10);
    EXPECT_EQ(calls, 102);
}

TEST_F(TimersTest, PauseStopsTimersAndActionsButTheSceneIsStillVisited)
{
    int fired = 0;
    scene->schedule([&](float) { ++fired; }, 0, "tick");
    ProbeNode* node = ProbeNode::create();
    scene->addChild(node);
    director->pause();
    frames(10);
    node->setPosition(7, 0);
    frames(1);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(node->world().tx, 7);
    director->resume();
    frames(2);
    EXPECT_EQ(fired, 2);
}

TEST_F(TimersTest, TimersOfACleanedUpTargetNeverFire)
{
    bool fired = false;
    Node* node = Node::create();
    scene->addChild(node);
    node->scheduleOnce([&](float) { fired = true; }, 0.1f, "late");
    node->removeFromParent(true);
    frames(20);
    EXPECT_FALSE(fired);
    EXPECT_EQ(director->getScheduler()->timerCount(), 0u);
    // Unscheduling what is gone is harmless.
    node = Node::create();
    node->unschedule("late");
    node->unscheduleAllCallbacks();
}

TEST_F(TimersTest, ATimerOfANodeThatDiesWithoutCleanUpIsDropped)
{
    int fired = 0;
    {
        Node* node = Node::create();
        scene->addChild(node);
        node->schedule([&](float) { ++fired; }, 0, "tick");
        frames(1);
        node->removeFromParent(false);
    }
    frames(5);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(director->getScheduler()->timerCount(), 0u);
}

TEST_F(TimersTest, NodePauseHoldsItsTimersAndActions)
{
    int fired = 0;
    Node* node = Node::create();
    scene->addChild(node);
    node->schedule([&](float) { ++fired; }, 0, "tick");
    node->pause();
    frames(3);
    EXPECT_EQ(fired, 0);
    node->resume();
    frames(3);
    EXPECT_EQ(fired, 3);
}

} // namespace
} // namespace ov::test
