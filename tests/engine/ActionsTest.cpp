// Action timing in exact game time, the composites' leftover time, easing curves, and actions on
// nodes that go away.

#include "EngineTest.h"

#include "action/Actions.h"
#include "assets/SpriteFrame.h"
#include "assets/Texture2D.h"
#include "runtime/ActionManager.h"
#include "scene/Sprite.h"

#include <functional>

namespace ov::test {
namespace {

using ActionsTest = EngineTest;

// Holds a function instead of an action, so that each action is made only when its case comes up
// and goes straight to its node.
struct TimingCase {
    const char* name;
    std::function<Action*()> make;
    /// The frame (1/60 s each) in which the action is done.
    int doneFrame;
};

// Two checks fix the exact frame: the action must still be listed one frame early and be gone one
// frame later. At 60 frames a second, 0.3 s gives 18 frames, so it is present after 17 and absent
// after 18.
TEST_F(ActionsTest, ActionsEndInTheFrameTheirTimeIsUp)
{
    const TimingCase cases[] = {
        {"move 0.3 s",
         [] {
             return MoveTo::create(0.3f, {100, 50});
         },
         18},
        {"delay 1 s", [] { return DelayTime::create(1.0f); }, 60},
        // 0.025 s is 1.5 frames: without carrying the leftover the second part would end in frame 4.
        {"sequence carries leftover",
         [] {
             // Together the parts last 0.05 s, which is 3 frames. Rounding each part up to whole
             // frames would take 2 + 2.
             return Sequence::create(MoveBy::create(0.025f, {10, 0}), MoveBy::create(0.025f, {0, 10}), nullptr);
         },
         3},
        {"three delays",
         [] {
             return Sequence::create(DelayTime::create(0.1f), DelayTime::create(0.1f), DelayTime::create(0.1f),
                                     nullptr);
         },
         18},
        {"repeat", [] { return Repeat::create(DelayTime::create(0.025f), 4); }, 6},
        {"spawn ends with its longest part",
         [] {
             // The move is over after 6 frames, but the spawn stays listed until the delay has had
             // its 18.
             return Spawn::create(DelayTime::create(0.3f), MoveBy::create(0.1f, {1, 1}), nullptr);
         },
         18},
        {"instants only",
         [] {
             // None of the three parts takes time, so one step runs them all. They still need that
             // step: runAction alone does not finish them.
             return Sequence::create(CallFunc::create([] {}), Show::create(), Place::create({1, 1}), nullptr);
         },
         1},
        {"eased",
         [] {
             // Easing bends the progress, not the duration: 0.5 s remains 30 frames.
             return EaseSineInOut::create(MoveTo::create(0.5f, {10, 0}));
         },
         30},
        {"elastic", [] { return EaseElasticOut::create(ScaleTo::create(0.4f, 2)); }, 24},
    };
    for (const auto& c : cases) {
        Node* node = Node::create();
        scene->addChild(node);
        node->runAction(c.make());
        // For the instants this is zero frames, so the next check sees the action just after it
        // was added.
        frames(static_cast<uint64_t>(c.doneFrame - 1));
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << c.name << ": done too early";
        frames(1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << c.name << ": not done in time";
        node->removeFromParent();
    }
}

// After 17 of 18 frames the node is at about 94.4 of 100. The last step must then give the target
// itself, hence the exact comparison of the position instead of one with a tolerance.
TEST_F(ActionsTest, AMoveReachesItsTargetExactlyInItsLastFrame)
{
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveTo::create(0.3f, {100, 50}));
    frames(17);
    EXPECT_LT(node->getPositionX(), 100);
    frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(100, 50));
}

TEST_F(ActionsTest, TheNextPartStartsWithTheLeftoverTime)
{
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(Sequence::create(MoveBy::create(0.025f, {10, 0}), MoveBy::create(0.025f, {0, 10}), nullptr));
    frames(2); // 0.0333 s: the first move is over and the second has had 0.0083 s of its 0.025
    // Exact, because the first move has ended and must not overshoot with the time left over. That
    // time goes to the second move: 0.0083 of 0.025 s is a third, so y is 10 / 3.
    EXPECT_EQ(node->getPositionX(), 10);
    EXPECT_NEAR(node->getPositionY(), 10.0 / 3, 1e-3);
}

TEST_F(ActionsTest, InstantsInARowHappenInOneFrame)
{
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<uint64_t> calls;
    auto record = [this, &calls] { calls.push_back(director->getTotalFrames()); };
    // The delay fills 6 frames, and everything behind it takes no time. Running one instant a
    // frame would record 6, 7, 8 instead of three times 6.
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create(record), CallFunc::create(record),
                                     CallFuncN::create([&](Node*) { record(); }), nullptr));
    frames(10);
    EXPECT_EQ(calls, (std::vector<uint64_t>{6, 6, 6}));
}

struct EaseCase {
    const char* name;
    std::function<float(float)> curve;
    float half; // value at t = 0.5
};

TEST(EaseCurves, EndPointsAreExactAndTheMiddleIsRight)
{
    // The middle values follow from the usual formulas. Back out goes past 1 before it settles,
    // bounce in is 1 minus bounce out (1 - 0.765625 = 0.234375), and power out takes the root
    // where power in takes the power: 0.5 squared is 0.25, its square root 0.70711.
    const EaseCase cases[] = {
        {"sine in", ease::sineIn, 0.29289f},
        {"sine out", ease::sineOut, 0.70711f},
        {"sine in-out", ease::sineInOut, 0.5f},
        {"back out", ease::backOut, 1.08770f},
        {"bounce out", ease::bounceOut, 0.765625f},
        {"bounce in", ease::bounceIn, 0.234375f},
        {"elastic out", [](float t) { return ease::elasticOut(t, 0.3f); }, 1.015625f},
        {"power in", [](float t) { return ease::powerIn(t, 2); }, 0.25f},
        {"power out", [](float t) { return ease::powerOut(t, 2); }, 0.70711f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.curve(0), 0) << c.name;
        // Exact on purpose, since a curve that stops near 1 misses the target. The plain elastic
        // formula with period 0.3 gives about 1.0005 at t = 1, so a tolerance here could hide a
        // wrong end.
        EXPECT_EQ(c.curve(1), 1) << c.name;
        EXPECT_NEAR(c.curve(0.5f), c.half, 1e-4) << c.name;
    }
}

struct EndStateCase {
    const char* name;
    std::function<Action*()> make;
    // Sets the starting state before the action is run, because relative actions and fades depend
    // on where the node begins.
    std::function<void(Node*)> before;
    std::function<bool(const Node*)> check;
};

TEST_F(ActionsTest, ActionsLeaveTheirNodeInTheEndState)
{
    // The expected values show what the end is measured from. Turning from 350 to 10 goes 20
    // degrees forward and stays at 370, without wrapping back to 10. Scaling by (2, 3) multiplies
    // the existing scale of 2 to (4, 6).
    const EndStateCase cases[] = {
        {"rotate to takes the short way", [] { return RotateTo::create(0.1f, 10); },
         [](Node* n) { n->setRotation(350); }, [](const Node* n) { return n->getRotation() == 370; }},
        {"rotate by", [] { return RotateBy::create(0.1f, -45); }, [](Node* n) { n->setRotation(10); },
         [](const Node* n) { return n->getRotation() == -35; }},
        {"scale by", [] { return ScaleBy::create(0.1f, 2, 3); }, [](Node* n) { n->setScale(2); },
         [](const Node* n) { return n->getScaleX() == 4 && n->getScaleY() == 6; }},
        {"fade from the current opacity", [] { return FadeOut::create(0.1f); }, [](Node* n) { n->setOpacity(100); },
         [](const Node* n) { return n->getOpacity() == 0; }},
        {"fade in", [] { return FadeIn::create(0.1f); }, [](Node* n) { n->setOpacity(0); },
         [](const Node* n) { return n->getOpacity() == 255; }},
        {"tint", [] { return TintTo::create(0.1f, 10, 20, 30); }, [](Node*) {},
         [](const Node* n) {
             return n->getColor() == Color3B{10, 20, 30};
         }},
        {"skew", [] { return SkewTo::create(0.1f, 15, -5); }, [](Node*) {},
         [](const Node* n) { return n->getSkewX() == 15 && n->getSkewY() == -5; }},
        {"jump lands on the target",
         [] {
             // Three hops spread the 30 points between them and come down at the starting height:
             // (5, 5) + (30, 0) = (35, 5).
             return JumpBy::create(0.5f, {30, 0}, 40, 3);
         },
         [](Node* n) { n->setPosition(5, 5); }, [](const Node* n) { return n->getPosition() == Vec2(35, 5); }},
        {"blink restores the visibility", [] { return Blink::create(0.5f, 3); }, [](Node*) {},
         [](const Node* n) { return n->isVisible(); }},
        {"hide", [] { return Hide::create(); }, [](Node*) {}, [](const Node* n) { return !n->isVisible(); }},
        {"moves add up",
         [] {
             // Both parts change the position in the same frames. Each has to add its own share to
             // what the other did; writing start plus progress would wipe out the other's
             // movement.
             return Spawn::create(MoveBy::create(0.2f, {10, 0}), JumpBy::create(0.1f, {0, 10}, 5, 1), nullptr);
         },
         [](Node*) {},
         [](const Node* n) {
             // Needs a tolerance, as the position is the sum of many small float steps.
             return n->getPosition().distance({10, 10}) < 1e-4f;
         }},
    };
    for (const auto& c : cases) {
        Node* node = Node::create();
        scene->addChild(node);
        c.before(node);
        node->runAction(c.make());
        // 40 frames are 0.67 s, longer than the longest action in the table at 0.5 s.
        frames(40);
        EXPECT_TRUE(c.check(node)) << c.name;
        node->removeFromParent();
    }
}

TEST_F(ActionsTest, AJumpPeaksHalfwayThroughAHop)
{
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(JumpBy::create(0.5f, {0, 0}, 40, 1));
    // 15 frames are 0.25 s, the middle of the single 0.5 s hop, where the height of 40 is reached.
    frames(15);
    EXPECT_NEAR(node->getPositionY(), 40, 1e-3);
}

TEST_F(ActionsTest, RemoveSelfAndStoppingFromACallBackAreSafe)
{
    ProbeNode* node = ProbeNode::create();
    scene->addChild(node);
    bool after = false;
    // The delay is over in frame 3. Removing the node also stops its actions, so the sequence must
    // not go on to the CallFunc behind it, even though that one needs no further time.
    node->runAction(Sequence::create(DelayTime::create(0.05f), RemoveSelf::create(),
                                     CallFunc::create([&] { after = true; }), nullptr));
    Node* other = Node::create();
    scene->addChild(other);
    // Here the callback stops the very sequence that is calling it. The sequence has to survive
    // until the call returns and then must not start its next part.
    other->runAction(Sequence::create(CallFuncN::create([](Node* n) { n->stopAllActions(); }),
                                      CallFunc::create([&] { after = true; }), nullptr));
    frames(5);
    // Only the second node is left; stopping its actions does not remove it.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(ProbeNode::destroyed, 1); // freed at the end of the frame it removed itself in
    EXPECT_FALSE(after);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, ActionsOfNodesOutsideTheRunningSceneWait)
{
    // The node has no parent yet, so this reference keeps it alive while the frames pass.
    RefPtr<Node> node(Node::create());
    node->runAction(MoveTo::create(0.1f, {10, 0}));
    frames(10);
    EXPECT_EQ(node->getPositionX(), 0);
    scene->addChild(node);
    // The ten frames outside the scene did not count towards the move: it still needs its full 0.1
    // s, 6 frames, after the node is added.
    frames(6);
    EXPECT_EQ(node->getPositionX(), 10);
}

TEST_F(ActionsTest, AnActionOnANodeThatIsGoneDoesNothing)
{
    // Held by the test so that the action outlives both its node and its place in the manager, and
    // its target can be looked at afterwards.
    RefPtr<Action> move = MoveBy::create(1.0f, {10, 0});
    {
        ProbeNode* node = ProbeNode::create();
        scene->addChild(node);
        node->runAction(move);
        frames(2);
        node->removeFromParent(false); // no clean-up: the node dies with its action still listed
    }
    frames(3);
    EXPECT_EQ(ProbeNode::destroyed, 1);
    // The manager has to notice by itself that the node is gone and drop the entry, since no
    // clean-up told it to.
    EXPECT_EQ(director->getActionManager()->actionCount(), 0u);
    // A target left pointing at the destroyed node would dangle, so it must be null.
    EXPECT_EQ(move->getTarget(), nullptr);
    // Stopping it or running it on nothing is harmless.
    Node::create()->stopAction(move);
    scene->runAction(nullptr);
}

TEST_F(ActionsTest, CleanUpStopsActions)
{
    Node* node = Node::create();
    scene->addChild(node);
    // This action never ends by itself, so only the clean-up can bring the count to 0 below.
    node->runAction(RepeatForever::create(RotateBy::create(0.1f, 10)));
    node->runAction(MoveBy::create(1, {10, 0}))->setTag(4);
    EXPECT_NE(node->getActionByTag(4), nullptr);
    frames(3);
    // The scene's reference goes away with the removal. This one bridges the gap until the scene
    // holds the node again, after which it is given back.
    node->retain();
    node->removeFromParent(true);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    float rotation = node->getRotation();
    scene->addChild(node);
    node->release();
    frames(3);
    // The node is back in the running scene, where merely paused actions could go on. An unchanged
    // rotation shows that they were stopped for good.
    EXPECT_EQ(node->getRotation(), rotation);
}

/// What the actions change on a node, to compare two nodes frame by frame.
struct NodeState {
    Vec2 position;
    float rotation, scaleX, scaleY, skewX, skewY;
    uint8_t opacity;
    Color3B color;
    bool visible;
    bool operator==(const NodeState& o) const
    {
        // Compares floats exactly: both ways of stepping should do the same arithmetic, so even a
        // difference in the last bit counts.
        return position == o.position && rotation == o.rotation && scaleX == o.scaleX && scaleY == o.scaleY
               && skewX == o.skewX && skewY == o.skewY && opacity == o.opacity && color == o.color
               && visible == o.visible;
    }
};

NodeState stateOf(const Node* n)
{
    return {n->getPosition(), n->getRotation(), n->getScaleX(), n->getScaleY(), n->getSkewX(),
            n->getSkewY(),    n->getOpacity(),  n->getColor(),  n->isVisible()};
}

TEST_F(ActionsTest, ALeafRunAloneStepsExactlyAsInsideASequence)
{
    // Alone, the action manager steps a leaf with one call a frame; inside a sequence the leaf is
    // advanced by the sequence. Both must give the same node, frame by frame, and end together.
    struct LeafCase {
        const char* name;
        // Called twice for each case, because the two nodes need an action each.
        std::function<FiniteTimeAction*()> make;
    };
    const LeafCase cases[] = {
        {"move to",
         [] {
             return MoveTo::create(0.3f, {100, 50});
         }},
        {"move by",
         [] {
             return MoveBy::create(0.125f, {-7, 3});
         }},
        {"move in no time",
         [] {
             // A duration of 0 must neither divide by zero nor take more frames on one path than
             // on the other.
             return MoveTo::create(0, {4, 4});
         }},
        // Six frames fall 4 microseconds short of the duration: within the tolerance, so it ends.
        {"move ending within the tolerance",
         [] {
             return MoveTo::create(0.100004f, {9, 9});
         }},
        {"rotate to", [] { return RotateTo::create(0.2f, 170); }},
        {"rotate by", [] { return RotateBy::create(0.11f, -45); }},
        {"scale to", [] { return ScaleTo::create(0.1f, 3, 0.5f); }},
        {"scale by", [] { return ScaleBy::create(0.1f, 2); }},
        {"fade to", [] { return FadeTo::create(0.2f, 60); }},
        {"fade in", [] { return FadeIn::create(0.15f); }},
        {"fade out", [] { return FadeOut::create(0.15f); }},
        {"tint", [] { return TintTo::create(0.1f, 10, 200, 30); }},
        {"skew", [] { return SkewTo::create(0.3f, 15, -5); }},
        {"jump by",
         [] {
             return JumpBy::create(0.5f, {30, 0}, 40, 3);
         }},
        {"jump to",
         [] {
             return JumpTo::create(0.4f, {-10, 20}, 15, 2);
         }},
        {"blink", [] { return Blink::create(0.5f, 3); }},
        {"progress on a plain node", [] { return ProgressTo::create(0.2f, 50); }},
        {"delay", [] { return DelayTime::create(0.05f); }},
    };
    for (const auto& c : cases) {
        Node* alone = Node::create();
        Node* inSequence = Node::create();
        for (Node* node : {alone, inSequence}) {
            // Both nodes start from the same position and a half-way opacity, so that relative
            // moves and fades have something to start from.
            node->setPosition(5, 6);
            node->setOpacity(128);
            scene->addChild(node);
        }
        alone->runAction(c.make());
        inSequence->runAction(Sequence::create(c.make(), nullptr));
        // Goes on past the longest leaf, 0.5 s or 30 frames, so frames after the end are compared
        // as well.
        for (int frame = 1; frame <= 40; ++frame) {
            frames(1);
            // Aborts at the first frame that differs, since the frames after it would mostly
            // repeat the same error.
            ASSERT_TRUE(stateOf(alone) == stateOf(inSequence)) << c.name << ", frame " << frame;
            ASSERT_EQ(alone->getNumberOfRunningActions(), inSequence->getNumberOfRunningActions())
                << c.name << ", frame " << frame;
        }
        EXPECT_EQ(alone->getNumberOfRunningActions(), 0u) << c.name;
        alone->removeFromParent();
        inSequence->removeFromParent();
    }
}

TEST_F(ActionsTest, ActionsWaitWhileHeldAndFromTheFrameTheyWereAddedIn)
{
    /// One frame's move, in points: the move below goes 60 points in 60 frames.
    constexpr float kStep = 1;
    ActionManager* actions = director->getActionManager();
    // The start functions capture this by reference, also inside timers. That works because it
    // outlives the loop below, in which those timers fire.
    auto move = [] { return MoveBy::create(1.0f, {60, 0}); };
    struct WaitCase {
        const char* name;
        /// Starts the move on the node (before the first frame, or from a timer).
        std::function<void(Node*)> start;
        /// Called after each frame (1-based) to hold or release the move.
        std::function<void(Node*, int)> afterFrame;
        /// Position after frames 1 to 5.
        std::vector<float> expected;
    };
    const WaitCase cases[] = {
        {"runs from the first frame",
         [&](Node* n) { n->runAction(move()); },
         [](Node*, int) {},
         {kStep, 2 * kStep, 3 * kStep, 4 * kStep, 5 * kStep}},
        {"added by a timer: from the next frame",
         [&](Node* n) { n->scheduleOnce([n, &move](float) { n->runAction(move()); }, 0, "start"); },
         [](Node*, int) {},
         {0, kStep, 2 * kStep, 3 * kStep, 4 * kStep}},
        {"added paused: waits until resumed",
         [&](Node* n) { actions->addAction(move(), n, true); },
         [&](Node* n, int frame) {
             // Resumed after frame 2 has been checked, so the first step falls in frame 3.
             if (frame == 2) actions->resumeTarget(n);
         },
         {0, 0, kStep, 2 * kStep, 3 * kStep}},
        {"added by a timer, then held: waits for its first frame after",
         [&](Node* n) {
             n->scheduleOnce(
                 [n, &move, actions](float) {
                     // Adding and holding happen inside frame 1. The hold does not use up the wait
                     // for a first frame: after the release behind frame 2, frame 3 is still
                     // skipped and frame 4 makes the first step. The move added paused from
                     // outside a frame has no such wait and steps in frame 3.
                     n->runAction(move());
                     actions->pauseTarget(n);
                 },
                 0, "start");
         },
         [&](Node* n, int frame) {
             if (frame == 2) actions->resumeTarget(n);
         },
         {0, 0, 0, kStep, 2 * kStep}},
        {"node paused",
         [&](Node* n) { n->runAction(move()); },
         [](Node* n, int frame) {
             // Held during frames 2 and 3, the move goes on in frame 4 from 1 to 2 points; it does
             // not catch up on the lost time.
             if (frame == 1) n->pause();
             if (frame == 3) n->resume();
         },
         {kStep, kStep, kStep, 2 * kStep, 3 * kStep}},
        {"director paused",
         [&](Node* n) { n->runAction(move()); },
         [&](Node*, int frame) {
             if (frame == 1) director->pause();
             // Also leaves the director running for the next case, which shares it.
             if (frame == 3) director->resume();
         },
         {kStep, kStep, kStep, 2 * kStep, 3 * kStep}},
        {"runs through the director's pause",
         [&](Node* n) {
             // Same pause as in the case before, but this node keeps gaining one point in every
             // frame.
             n->setRunsThroughDirectorPause(true);
             n->runAction(move());
         },
         [&](Node*, int frame) {
             if (frame == 1) director->pause();
             if (frame == 3) director->resume();
         },
         {kStep, 2 * kStep, 3 * kStep, 4 * kStep, 5 * kStep}},
    };
    for (const auto& c : cases) {
        Node* node = Node::create();
        scene->addChild(node);
        c.start(node);
        for (int frame = 1; frame <= 5; ++frame) {
            frames(1);
            EXPECT_NEAR(node->getPositionX(), c.expected[static_cast<size_t>(frame - 1)], 1e-4)
                << c.name << ", frame " << frame;
            // Comes after the check, so whatever it holds or releases shows from the next frame
            // on.
            c.afterFrame(node, frame);
        }
        node->removeFromParent();
    }
}

TEST_F(ActionsTest, RepeatForeverKeepsExactTime)
{
    Node* node = Node::create();
    scene->addChild(node);
    int loops = 0;
    node->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.2f), CallFunc::create([&] { ++loops; }), nullptr)));
    // 600 frames are 10 s, or 50 loops of 0.2 s. Losing just one frame in each loop would make it
    // 13 frames long and leave only 46.
    frames(600);
    EXPECT_EQ(loops, 50);
}

} // namespace
} // namespace ov::test

namespace ov::test {
namespace {

// Gives each test a sprite and four distinct frames cut from one texture. The sprite starts on
// frame 3, which the walk animation does not use, so a restored original cannot be mistaken for an
// animation frame.
class AnimateTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Texture2D* texture = Texture2D::create(64, 16);
        for (int i = 0; i < 4; ++i) {
            frames_.emplace_back(
                SpriteFrame::createWithTexture(texture, Rect(16.0f * static_cast<float>(i), 0, 16, 16)));
        }
        sprite = Sprite::createWithSpriteFrame(frames_[3]);
        scene->addChild(sprite);
    }
    // Shows frames 0, 1 and 2 for 0.1 s each, 0.3 s in all. The flag decides whether the sprite
    // then goes back to what it showed before.
    Animation* walk(bool restore)
    {
        Animation* animation = Animation::createWithSpriteFrames({frames_[0], frames_[1], frames_[2]}, 0.1f);
        animation->setRestoreOriginalFrame(restore);
        return animation;
    }
    /// Index of the frame the sprite shows, or -1.
    int shown() const
    {
        for (size_t i = 0; i < frames_.size(); ++i) {
            if (sprite->isFrameDisplayed(frames_[i])) return static_cast<int>(i);
        }
        return -1;
    }
    // Holds references, so the frames stay valid for comparison while the sprite is showing
    // another one.
    std::vector<RefPtr<SpriteFrame>> frames_;
    Sprite* sprite = nullptr;
};

TEST_F(AnimateTest, FramesShowAtTheirTimesAndTheOriginalComesBack)
{
    sprite->runAction(Animate::create(walk(true)));
    std::vector<int> seen;
    // One frame more than the 18 of the animation, to see that the restored frame stays.
    for (int frame = 1; frame <= 19; ++frame) {
        this->frames(1);
        seen.push_back(shown());
    }
    // Frame i from i × 0.1 s (6 frames each); the original frame again when the 0.3 s are over.
    std::vector<int> expected(19, 0);
    // Entry f - 1 belongs to game frame f, as counting starts at 1. Frame 6 reaches 0.1 s and
    // already shows the second picture, so the first is seen in frames 1 to 5 only.
    for (int f = 6; f < 12; ++f) expected[f - 1] = 1;
    for (int f = 12; f < 18; ++f) expected[f - 1] = 2;
    expected[17] = expected[18] = 3;
    EXPECT_EQ(seen, expected);
}

TEST_F(AnimateTest, WithoutRestoreTheLastFrameStaysAndStoppingRestores)
{
    sprite->runAction(Animate::create(walk(false)));
    // 0.5 s, well past the end at 0.3 s, so the last picture must have stayed.
    this->frames(30);
    EXPECT_EQ(shown(), 2);
    sprite->runAction(RepeatForever::create(Animate::create(walk(true))));
    // 8 frames are 0.13 s, inside the second picture's time, so the stop below interrupts the
    // animation midway.
    this->frames(8);
    EXPECT_EQ(shown(), 1);
    sprite->stopAllActions();
    EXPECT_EQ(shown(), 2); // the frame shown when that animation started
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

} // namespace
} // namespace ov::test
