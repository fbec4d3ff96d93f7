// The rules of the play scene's step, each on a level emptied down to the pieces the case needs.

#include "PlayFixture.h"

#include "app/SingletonGameState.h"
#include "characters/RoleSprite.h"
#include "physics/BodySprite.h"
#include "physics/PhysicsDefs.h"
#include "physics/TvSprite.h"
#include "physics/b2Element.h"
#include "play/CoverScene.h"

#include "scene/LabelBMFont.h"

#include <box2d/box2d.h>

#include <ostream>

#include <algorithm>
#include <cmath>

namespace {

/// The stage used for cases that need an empty level around them (its own level is cleared).
constexpr int kQuietStage = 4;

// Matches by sprite address while walking Box2D's linked body list, so it finds the body of
// exactly this egg even when several share a tag. Returns null when no body carries the sprite.
b2Body* bodyOf(b2World* world, const ov::Node* sprite)
{
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        if (physics::bodySprite(body) == sprite) return body;
    }
    return nullptr;
}

// Bodies without a sprite are skipped before the tag is read. Box2D puts new bodies at the head of
// its list, so with several matches the newest one is returned.
b2Body* bodyWithTag(b2World* world, int tag)
{
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        if (ov::Sprite* sprite = physics::bodySprite(body); sprite && sprite->getTag() == tag) return body;
    }
    return nullptr;
}

int bodiesWithTag(b2World* world, int tag)
{
    int count = 0;
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        if (ov::Sprite* sprite = physics::bodySprite(body); sprite && sprite->getTag() == tag) ++count;
    }
    return count;
}

} // namespace

// --- drops near eggs ------------------------------------------------------------------------------

struct DropCase {
    float dx, dy; ///< drop centre relative to the egg's, points
    bool bubble;  ///< eggs shielded
    bool kills;
};

[[maybe_unused]] void PrintTo(const DropCase& c, std::ostream* os)
{
    *os << c.dx << "," << c.dy << (c.bubble ? " bubble" : "") << (c.kills ? " kills" : " spares");
}

class DropRule : public PlayFixture, public ::testing::WithParamInterface<DropCase> {};

// Each axis is compared on its own, not by distance: the drop at (19, -19) is almost 27 points
// away and still kills, while (20, 0) is nearer and spares. The shielded case puts the drop dead
// centre, so only the shield can explain the egg's survival.
TEST_P(DropRule, KillsOnlyWithinNineteenAndAHalfPointsBothWays)
{
    const DropCase c = GetParam();
    open(0, kQuietStage);
    clearLevel(true);
    if (c.bubble) scene->session().shieldEggs();
    const ov::Vec2 eggAt(240, 100);
    RoleSprite* egg = addEgg(eggAt);
    ASSERT_NE(egg, nullptr);
    scene->session().builder().addRain(eggAt + ov::Vec2(c.dx, c.dy), 10);
    frames(2);

    EXPECT_EQ(egg->getTag(), c.kills ? TAG_EGG_HIT : TAG_EGG);
    // Comparing two truth values tests both directions: a killed egg must empty the score, and a
    // spared one must leave some of it. The same form is used for the lost flag and the sound.
    EXPECT_EQ(scene->session().score() == 0, c.kills);
    EXPECT_EQ(scene->session().eggLost(), c.kills);
    EXPECT_EQ(SingletonGameState::share()->failCount, c.kills ? 1 : 0);
    EXPECT_EQ(played("lose_0.mp3"), c.kills);
}

INSTANTIATE_TEST_SUITE_P(Play, DropRule,
                         ::testing::Values(DropCase{0, 0, false, true}, DropCase{19, 0, false, true},
                                           DropCase{-19, 0, false, true}, DropCase{0, 19.5f, false, true},
                                           DropCase{19, -19, false, true}, DropCase{20, 0, false, false},
                                           DropCase{0, -20, false, false}, DropCase{19, 20, false, false},
                                           DropCase{0, 0, true, false}));

// The eggs stand 180 points apart, so each drop can reach only the egg it is placed on. A fail
// count of 2 shows that the second hit, 30 frames after the first, is neither swallowed nor merged
// with it.
TEST_F(PlayFixture, SecondEggHitWithinTheDelayCountsAgain)
{
    open(0, kQuietStage);
    clearLevel(true);
    RoleSprite* first = addEgg({150, 100});
    RoleSprite* second = addEgg({330, 100});
    scene->session().builder().addRain({150, 100}, 10);
    frames(30);
    scene->session().builder().addRain({330, 100}, 10);
    frames(2);
    EXPECT_EQ(first->getTag(), TAG_EGG_HIT);
    EXPECT_EQ(second->getTag(), TAG_EGG_HIT);
    EXPECT_EQ(SingletonGameState::share()->failCount, 2);
}

// --- the score ------------------------------------------------------------------------------------

struct ScoreCase {
    int frames;
    // Among the values tried, 0 and -1 let the score run down, while 2 and 9 hold it still.
    int overlayState;
    bool rainStarted;
    int startScore;
    int expected;
};

[[maybe_unused]] void PrintTo(const ScoreCase& c, std::ostream* os)
{
    *os << c.frames << " frames, overlay " << c.overlayState << (c.rainStarted ? ", raining" : "") << ", from "
        << c.startScore;
}

class ScoreCountdown : public PlayFixture, public ::testing::WithParamInterface<ScoreCase> {};

// The rate is one point per eight frames, so 80 frames take 1002 down to 992. From 3 the same 80
// frames would take ten points, but the score stops at 0 and does not go negative.
TEST_P(ScoreCountdown, FallsOnePerEightFramesOnlyBeforeTheRain)
{
    const ScoreCase c = GetParam();
    open(0, kQuietStage);
    clearLevel(true);
    scene->overlayState = c.overlayState;
    if (c.rainStarted) scene->session().startRain();
    // Set last, so that the expected value counts from here. The cases of 7 and 8 frames also fix
    // the phase: the first point goes on the eighth frame after this line, which leaves no room
    // for extra frames in the setup.
    scene->session().setScore(c.startScore);
    frames(c.frames);
    EXPECT_EQ(scene->session().score(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Play, ScoreCountdown,
                         ::testing::Values(ScoreCase{7, 0, false, 1002, 1002}, ScoreCase{8, 0, false, 1002, 1001},
                                           ScoreCase{80, 0, false, 1002, 992}, ScoreCase{80, 0, true, 1002, 1002},
                                           ScoreCase{80, 9, false, 1002, 1002}, ScoreCase{80, 2, false, 1002, 1002},
                                           ScoreCase{80, -1, false, 1002, 992}, ScoreCase{80, 0, false, 3, 0}));

TEST_F(PlayFixture, ScoreLabelFollowsTheCountdown)
{
    open(0, kQuietStage);
    frames(80);
    // At one point per eight frames, 80 frames take ten points, so reading 992 also means that a
    // freshly opened stage starts from 1002.
    ASSERT_NE(scene->scoreLabel, nullptr);
    EXPECT_EQ(scene->scoreLabel->getString(), "SCORE:992");
}

// --- righting a tipped egg ------------------------------------------------------------------------

struct TipCase {
    float degrees; ///< clockwise tilt of the resting egg
    bool righted;
};

[[maybe_unused]] void PrintTo(const TipCase& c, std::ostream* os) { *os << c.degrees << " degrees"; }

class Righting : public PlayFixture, public ::testing::WithParamInterface<TipCase> {};

TEST_P(Righting, TurnsEggsTippedMoreThanSixDegreesUpright)
{
    const TipCase c = GetParam();
    open(0, kQuietStage);
    clearLevel(true);
    RoleSprite* egg = scene->session().builder().addOrange({240, 100}, b2Element::kEggDiameter, false, EGG_COLOR_GREEN);
    ASSERT_NE(egg, nullptr);
    b2Body* body = bodyOf(&scene->session().world(), egg);
    ASSERT_NE(body, nullptr);
    // Box2D angles are counter-clockwise radians while the case gives clockwise degrees, hence the
    // negative divisor: 7 degrees becomes about -0.122. The position is passed back unchanged, so
    // only the tilt differs.
    body->SetTransform(body->GetPosition(), c.degrees / -57.29578f);
    // Righting replaces the egg with a new object. Holding the old one keeps it readable after its
    // removal and stops its address from being reused, which would make the identity comparison
    // below meaningless.
    ov::RefPtr<RoleSprite> old(egg);

    seconds(4.0); // the turn (0.6 s), the pause (1 s) and the rebuild, with room for an idle face that interrupts it

    ASSERT_EQ(scene->session().builder().eggs.size(), 1u);
    RoleSprite* now = scene->session().builder().eggs.at(0);
    // A different object is the sign that the egg was rebuilt. Colour and x position are checked
    // in both outcomes, because a rebuild has to carry them over.
    EXPECT_EQ(now != old.get(), c.righted);
    EXPECT_EQ(now->frogColor, EGG_COLOR_GREEN);
    EXPECT_NEAR(now->getPositionX(), 240, 0.01);
    if (c.righted) {
        EXPECT_EQ(old->getParent(), nullptr);
        EXPECT_NEAR(now->getRotation(), 0, 0.01);
        // The drawn rotation and the simulated angle are separate values, so the new body is
        // checked as well as its sprite.
        EXPECT_NEAR(bodyOf(&scene->session().world(), now)->GetAngle(), 0, 1e-6);
    } else {
        EXPECT_NEAR(now->getRotation(), c.degrees, 0.01);
    }
}

// Five and seven degrees lie on either side of the six-degree threshold, and both signs are tried
// because the tilt counts by its size, not its direction.
INSTANTIATE_TEST_SUITE_P(Play, Righting,
                         ::testing::Values(TipCase{7, true}, TipCase{-7, true}, TipCase{5, false}, TipCase{-5, false}));

// --- falling out of the scene ---------------------------------------------------------------------

struct FallCase {
    ov::Vec2 at; ///< where the egg is put, points
    bool lost;
};

[[maybe_unused]] void PrintTo(const FallCase& c, std::ostream* os) { *os << c.at.x << "," << c.at.y; }

class FallOut : public PlayFixture, public ::testing::WithParamInterface<FallCase> {};

// The pairs of cases lie one point either side of each limit: x of 480 and 0, and y of -150.
// Positions exactly on a limit are not covered.
TEST_P(FallOut, LosesAtOnceOutsideTheScreenSidesOrFarBelow)
{
    const FallCase c = GetParam();
    open(0, kQuietStage);
    clearLevel(true);
    RoleSprite* egg = addEgg(c.at);
    // One frame is enough to lose an egg that is already outside, and a longer run would spoil the
    // spared case at -149, where a falling egg soon passes -150.
    frames(1);

    EXPECT_EQ(scene->outcome(), c.lost ? CoverScene::kOutcomeGameOver : CoverScene::kOutcomeOpen);
    EXPECT_EQ(egg->getTag(), c.lost ? TAG_NONE : TAG_EGG);
    // Either of the two drop sounds will do for a lost egg, and neither may play for one that
    // stays.
    EXPECT_EQ(played("drop_00.mp3") || played("drop_01.mp3"), c.lost);
    EXPECT_EQ(sceneChanges().size(), c.lost ? 1u : 0u);
    // A fall-out is no kill: it never leads to the bubble question.
    EXPECT_EQ(SingletonGameState::share()->failCount, 0);
    if (c.lost) {
        EXPECT_EQ(sceneChanges().front(), "CoverScene");
        // The world stands still from now on, while the new scene fades in through orange.
        const float y = egg->getPositionY();
        // Without the standstill the egg, already beyond a limit, would go on falling during these
        // frames and its y would change.
        frames(5);
        EXPECT_EQ(egg->getPositionY(), y);
        EXPECT_EQ(fadeColor(), "orange");
    }
}

INSTANTIATE_TEST_SUITE_P(Play, FallOut,
                         ::testing::Values(FallCase{{481, 100}, true}, FallCase{{479, 100}, false},
                                           FallCase{{-1, 100}, true}, FallCase{{1, 100}, false},
                                           FallCase{{240, -151}, true}, FallCase{{240, -149}, false}));

// Both eggs are beyond a side from the start, so the same step finds two losses. The further
// frames give it a chance to ask for a second scene change, which must not happen.
TEST_F(PlayFixture, TwoEggsFallingOutInOneFrameRestartOnce)
{
    open(0, kQuietStage);
    clearLevel(true);
    addEgg({490, 100});
    addEgg({-10, 100});
    frames(3);
    EXPECT_EQ(sceneChanges().size(), 1u);
}

// --- pieces below the screen ----------------------------------------------------------------------

TEST_F(PlayFixture, PiecesFallenBelowTheEdgeAreRemovedButEggsStay)
{
    open(0, kQuietStage);
    clearLevel(true);
    TvSprite* box = scene->session().builder().addWoodBox({240, 100}, false);
    ASSERT_EQ(box, nullptr); // with a body the builder returns none
    ASSERT_EQ(bodiesWithTag(&scene->session().world(), TAG_WOOD_BOX), 1);
    scene->session().builder().addWoodBox({240, -100}, false);
    // At -100 the egg is below the screen but still above the -150 limit at which eggs are lost,
    // so it must keep both its body and its place in the scene. The box at the same height must
    // go, leaving only the one at 100.
    RoleSprite* egg = addEgg({240, -100});
    frames(1);
    EXPECT_EQ(bodiesWithTag(&scene->session().world(), TAG_WOOD_BOX), 1);
    EXPECT_EQ(bodiesWithTag(&scene->session().world(), TAG_EGG), 1);
    EXPECT_NE(egg->getParent(), nullptr);
}

// --- bombs and wooden boxes -----------------------------------------------------------------------

struct BombCase {
    // With the stage this picks the level, twenty to a box: box 1, stage 8 is level 28.
    int box;
    int stage;
    int hitterTag; ///< what falls onto the bomb
    bool lit;
};

[[maybe_unused]] void PrintTo(const BombCase& c, std::ostream* os)
{
    *os << "box " << c.box << " stage " << c.stage << " hit by tag " << c.hitterTag;
}

class BombFuse : public PlayFixture, public ::testing::WithParamInterface<BombCase> {};

// The exception needs both the stage and the wood. Boxes do light the bomb in stages 9 and 11, a
// drum lights it in stage 10, and stage 10 behaves alike in both boxes.
TEST_P(BombFuse, WoodenBoxesNeverLightABombInStageTen)
{
    const BombCase c = GetParam();
    open(c.box, c.stage);
    clearLevel(true);
    b2Element* builder = &scene->session().builder();
    // The reference keeps the bomb readable to the end of the test, even if being lit leads to its
    // removal from the scene.
    ov::RefPtr<RoleSprite> bomb(addBomb({240, 100}));
    ASSERT_TRUE(bomb);
    seconds(1.6); // the bomb's fade-in, during which nothing lights it
    ASSERT_FALSE(bomb->isAnimating);
    if (c.hitterTag == TAG_WOOD_BOX)
        builder->addWoodBox({240, 160}, false);
    else
        builder->addBarrel({240, 160}, false, c.hitterTag);
    // The hitter is looked up by tag because the builder hands back no wooden box once it has a
    // body.
    b2Body* hitter = bodyWithTag(&scene->session().world(), c.hitterTag);
    ASSERT_NE(hitter, nullptr);
    // Box2D's y axis points up, so this starts the hitter moving down at 3 metres per second
    // towards the bomb 60 points below.
    hitter->SetLinearVelocity(b2Vec2(0, -3));
    seconds(1.0);
    EXPECT_EQ(bomb->isAnimating, c.lit);
}

INSTANTIATE_TEST_SUITE_P(Play, BombFuse,
                         ::testing::Values(BombCase{0, 10, TAG_WOOD_BOX, false}, BombCase{1, 10, TAG_WOOD_BOX, false},
                                           BombCase{0, 9, TAG_WOOD_BOX, true}, BombCase{1, 11, TAG_WOOD_BOX, true},
                                           BombCase{0, 10, TAG_DRUM, true}));

// Level 28's lift stops on the limit of its joint at the bottom of its run; it must still turn
// round there and keep travelling up and down.
TEST_F(PlayFixture, LiftKeepsTravellingAfterReachingTheBottomOfItsRun)
{
    open(1, 8);
    b2PrismaticJoint* lift = scene->session().builder().prismaticJoint;
    ASSERT_NE(lift, nullptr);
    b2Body* box = lift->GetBodyB();
    int turnsAtTheBottom = 0;
    float previousSpeed = lift->GetMotorSpeed();
    float highest = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        // Stepping one frame at a time lets each motor speed be compared with the one just before
        // it, so a reversal is seen in the frame where it happens.
        frames(1);
        const float y = box->GetPosition().y * PTM_RATIO;
        highest = std::max(highest, y);
        if (lift->GetMotorSpeed() > 0 && previousSpeed < 0) ++turnsAtTheBottom;
        previousSpeed = lift->GetMotorSpeed();
    }
    // A single turn would only show that the lift leaves the bottom once; the second proves that
    // it came back and turned again. The height check below rules out a lift that merely jitters
    // near its limit.
    EXPECT_GE(turnsAtTheBottom, 2);
    EXPECT_GT(highest, 160.0f);
}

// Level 37's lift starts at the left end of its run, on the limit of its joint: it shuttles across
// to the right end and back, over and over, turning at both ends.
TEST_F(PlayFixture, SidewaysLiftShuttlesBetweenTheEndsOfItsRun)
{
    open(1, 17);
    b2PrismaticJoint* lift = scene->session().builder().prismaticJoint;
    ASSERT_NE(lift, nullptr);
    b2Body* box = lift->GetBodyB();
    int turnsAtTheLeft = 0;
    int turnsAtTheRight = 0;
    float previousSpeed = lift->GetMotorSpeed();
    // Both extremes start from the lift's real position, so they hold only places it has been.
    float leftmost = box->GetPosition().x * PTM_RATIO;
    float rightmost = leftmost;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        frames(1);
        const float x = box->GetPosition().x * PTM_RATIO;
        leftmost = std::min(leftmost, x);
        rightmost = std::max(rightmost, x);
        // A change from negative to positive motor speed counts as a turn at the left, the
        // opposite change as one at the right.
        if (lift->GetMotorSpeed() > 0 && previousSpeed < 0) ++turnsAtTheLeft;
        if (lift->GetMotorSpeed() < 0 && previousSpeed > 0) ++turnsAtTheRight;
        previousSpeed = lift->GetMotorSpeed();
    }
    EXPECT_GE(turnsAtTheLeft, 2);
    EXPECT_GE(turnsAtTheRight, 2);
    EXPECT_GT(leftmost, 50.0f);
    EXPECT_LT(rightmost, 400.0f);
    // Together with the bound above, this puts the right-hand turning point between 385 and 400
    // points, so the lift must cross its run without overshooting.
    EXPECT_GT(rightmost, 385.0f);
}
