// Timers in game time: one-shot, repeating and per-frame; the director's pause; clean-up; the
// clock that turns display frames into frames of game time.

#include "EngineTest.h"

#include "runtime/FixedStepClock.h"
#include "runtime/Scheduler.h"

#include <algorithm>
#include <cmath>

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
    // At 60 frames a second 0.5 s is 30 frames, so the timer must still be waiting after 29. It
    // records the frame number rather than a flag, so firing early, late or twice would all show
    // in the list.
    scene->scheduleOnce([&](float) { fired.push_back(director->getTotalFrames()); }, 0.5f, "once");
    frames(29);
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(scene->isScheduled("once"));
    // A hundred more frames leave room for three further firings at this delay, yet the list must
    // hold the single entry 30.
    frames(100);
    EXPECT_EQ(fired, (std::vector<uint64_t>{30}));
    EXPECT_FALSE(scene->isScheduled("once"));
}

TEST_F(TimersTest, RepeatingTimersDoNotDrift)
{
    int forever = 0, limited = 0;
    // An interval of 0.2 s is 12 frames, so 600 frames give exactly 50 calls. Error that built up
    // from call to call would change the count. The callback is handed its interval, not the frame
    // time.
    scene->schedule(
        [&](float dt) {
            ++forever;
            EXPECT_FLOAT_EQ(dt, 0.2f);
        },
        0.2f, "crow");
    // The count of 2 is the repeats after the first firing, hence three calls in all.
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
    // 0.1 s is 6 frames: the outer timer fires on frame 6 and the inner one on frame 12. Were
    // frame 6 itself counted for the inner timer, it would fire on frame 11.
    scene->scheduleOnce(
        [&](float) { scene->scheduleOnce([&](float) { innerFrame = director->getTotalFrames(); }, 0.1f, "inner"); },
        0.1f, "outer");
    frames(20);
    EXPECT_EQ(innerFrame, 12u);
}

TEST_F(TimersTest, ATimerMayUnscheduleOrReplaceItself)
{
    int calls = 0;
    // An interval of 0 fires on every frame, so a timer that failed to remove itself from inside
    // its own callback would raise the count over the 10 frames.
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
    // One call from each of the two outer timers, plus 100 from the single firing of "again", 3
    // frames after it was scheduled.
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
    // The node is moved while the director is paused, so its world transform can only show 7 if
    // the paused frame still visits the scene.
    node->setPosition(7, 0);
    frames(1);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(node->world().tx, 7);
    director->resume();
    // Exactly two calls follow: the 11 paused frames are not made up for.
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
    // The timer was due on frame 6, so 20 frames go well past it.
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
        // This one frame accounts for the only expected call; the node is removed straight after
        // it.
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
    // Three calls, not six: the frames spent paused are lost to the timer.
    frames(3);
    EXPECT_EQ(fired, 3);
}

// The display's frame times become whole frames of game time: a second of any display rate, with
// its frame times wandering about their interval, runs the game's 60 frames; a stall runs a few.
TEST(FixedStepClock, AnyDisplayRateRunsSixtyGameFramesASecond)
{
    struct Case {
        const char* name;
        int hz;
        double jitter; ///< each frame time is this share of the interval longer, then shorter
    };
    const Case cases[] = {
        {"30 Hz", 30, 0},   {"60 Hz", 60, 0},     {"60 Hz wandering", 60, 0.2},
        {"75 Hz", 75, 0.1}, {"144 Hz", 144, 0.3}, {"240 Hz", 240, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh clock for each case keeps one rate's leftover time out of the next.
        FixedStepClock clock;
        int steps = 0;
        int mostInAFrame = 0;
        for (int frame = 0; frame < c.hz; ++frame) {
            // Even frames run long and odd ones short, so each pair adds up to two plain
            // intervals. At 60 Hz with 0.2 the times are 20 ms and 13.3 ms.
            const double wander = (frame % 2 == 0 ? 1 : -1) * c.jitter;
            const int now = clock.advance((1 + wander) / c.hz);
            steps += now;
            mostInAFrame = std::max(mostInAFrame, now);
        }
        EXPECT_EQ(steps, kFramesPerSecond);
        // At 60 Hz and above no display frame may run two steps, even when its time wanders; at 30
        // Hz each may run 60 / 30 = 2.
        EXPECT_EQ(mostInAFrame, c.hz >= kFramesPerSecond ? 1 : kFramesPerSecond / c.hz) << "no frame catches up";
    }
}

TEST(FixedStepClock, AStallRunsAFewFramesAndOddTimesNone)
{
    FixedStepClock clock;
    // Five seconds would be 300 game frames. The next call returning 1 shows that the time beyond
    // the cap is dropped, not kept for later frames.
    EXPECT_EQ(clock.advance(5.0), FixedStepClock::kMaxCatchUpSteps) << "a suspended laptop wakes up";
    EXPECT_EQ(clock.advance(kFrameInterval), 1) << "and goes on at the usual pace";
    // Infinity counts as an invalid time, not as a long stall, so it gives 0 steps and not the
    // cap.
    for (double odd : {-1.0, 0.0, double(std::nanf("")), double(INFINITY)}) EXPECT_EQ(clock.advance(odd), 0) << odd;
    clock.reset();
    EXPECT_EQ(clock.advance(kFrameInterval), 1) << "a restarted loop runs one frame on its first";
}

} // namespace
} // namespace ov::test
