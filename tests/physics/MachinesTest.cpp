// The joint machines: pinned pieces, the switch arm, the lift, the car and the rope, and how they
// move when the world is stepped.

#include "PieceWorld.h"

#include "characters/RoleSprite.h"
#include "characters/VPoint.h"
#include "characters/VRope.h"
#include "physics/TvSprite.h"

#include "core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

// Radians per second when used as motor speeds: 60 degrees a second here and 10 degrees for the
// next one, so a full turn takes 6 and 36 seconds.
constexpr float kPiOver3 = 1.0471976f;
constexpr float kPiOver18 = 0.17453292f;

class Machines : public PieceWorld {
protected:
    /// The joint made last.
    b2Joint* newestJoint() const { return world->GetJointList(); }
};

// --- pinned machines -----------------------------------------------------------------------------

struct PinCase {
    const char* name;
    std::function<void(b2Element&, const ov::Vec2&, bool)> build;
    // Both the flag handed to build and the motor state expected afterwards, so a row must not ask
    // for a motor that its build function cannot pass on.
    bool motor;
    int tag;
    float speed; // when the motor is on
    float maxTorque;
    // The y axis points up, so a positive offset puts the pin above the piece's position and a
    // negative one below it.
    float pinOffsetY; // pixels from the position
    float pinRadius;  // metres
};

class PinnedMachines : public Machines, public testing::WithParamInterface<PinCase> {};

TEST_P(PinnedMachines, MovingBodyTurnsOnAStaticPin)
{
    const PinCase c = GetParam();
    const ov::Vec2 at(240, 160);
    c.build(*builder, at, c.motor);
    ASSERT_EQ(world->GetJointCount(), 1);
    auto* joint = static_cast<b2RevoluteJoint*>(newestJoint());
    // Checked before the revolute getters are used, because static_cast does not test the joint's
    // real type.
    ASSERT_EQ(joint->GetType(), e_revoluteJoint);
    EXPECT_EQ(joint->IsMotorEnabled(), c.motor);
    // An idle motor is expected at speed 0 whatever speed the row holds, while the torque limit is
    // expected in both states: RoodOff gives 0 and 100, RoodOn about 1.047 and 100.
    EXPECT_FLOAT_EQ(joint->GetMotorSpeed(), c.motor ? c.speed : 0.0f);
    EXPECT_FLOAT_EQ(joint->GetMaxMotorTorque(), c.maxTorque);
    EXPECT_FALSE(joint->IsLimitEnabled());
    EXPECT_FALSE(joint->GetCollideConnected());

    // The order of the bodies matters: joint speed is B's turning minus A's, so with the static
    // pin as B a positive motor speed turns the piece the negative way.
    b2Body* moving = joint->GetBodyA();
    b2Body* pin = joint->GetBodyB();
    EXPECT_EQ(moving->GetType(), b2_dynamicBody);
    ASSERT_NE(physics::bodySprite(moving), nullptr);
    EXPECT_EQ(physics::bodySprite(moving)->getTag(), c.tag);
    EXPECT_FLOAT_EQ(moving->GetPosition().y * 32, at.y);
    EXPECT_EQ(pin->GetType(), b2_staticBody);
    EXPECT_EQ(physics::bodySprite(pin), nullptr);
    EXPECT_NEAR(pin->GetPosition().y * 32, at.y + c.pinOffsetY, 1e-3f);
    EXPECT_FLOAT_EQ(pin->GetFixtureList()->GetShape()->m_radius, c.pinRadius);
    // Anchor A is worked out from the moving piece, so this fails if the pin stands in the right
    // place but the piece is joined at another point.
    EXPECT_NEAR(joint->GetAnchorA().y * 32, at.y + c.pinOffsetY, 1e-3f);
}

const auto rood = [](b2Element& e, const ov::Vec2& p, bool motor) { e.addRoodJoint(p, motor); };
const auto rota = [](b2Element& e, const ov::Vec2& p, bool motor) { e.addRotaJoint(p, motor); };
const auto scoop = [](b2Element& e, const ov::Vec2& p, bool motor) { e.addMoveJoint(p, motor); };
// The sinker's builder takes no motor flag, so the argument is dropped and its row has to say
// false.
const auto sinker = [](b2Element& e, const ov::Vec2& p, bool) { e.addSinkerJoint(p); };

// Radii times 32 give pixels, so 0.3125 is 10. The scoop's pin sits five pixels below the top edge
// of its 119 pixel frame, 119 / 2 - 5 = 54.5, and the sinker's on the bottom edge of its 85 pixel
// frame, -85 / 2 = -42.5. GoogleTest needs the row names to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    b2Element, PinnedMachines,
    testing::Values(PinCase{"RoodOff", rood, false, TAG_ROOD_JOINT, kPiOver3, 100, 0, 0.3125f},
                    PinCase{"RoodOn", rood, true, TAG_ROOD_JOINT, kPiOver3, 100, 0, 0.3125f},
                    PinCase{"RotaOn", rota, true, TAG_ROTA_JOINT, kPiOver3, 100, 0, 0.3125f},
                    PinCase{"MoveOff", scoop, false, TAG_MOVE_JOINT, kPiOver18, 200, 54.5f, 0.15625f},
                    PinCase{"MoveOn", scoop, true, TAG_MOVE_JOINT, kPiOver18, 200, 54.5f, 0.15625f},
                    PinCase{"Sinker", sinker, false, TAG_SINKER_JOINT, 0, 10, -42.5f, 0.1875f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Machines, AMotorisedCrossTurnsAtAThirdOfPiPerSecond)
{
    builder->addRoodJoint(ov::Vec2(240, 160), true);
    b2Body* cross = newestJoint()->GetBodyA();
    steps(60);
    // The motor drives the pin (bodyB) relative to the cross: the cross turns clockwise.
    EXPECT_NEAR(cross->GetAngularVelocity(), -kPiOver3, 1e-3f);
    // The angle is compared over the second that follows, so the time spent getting up to speed
    // does not count. Box2D does not wrap body angles, so the difference holds past a full turn
    // too.
    const float before = cross->GetAngle();
    steps(60);
    EXPECT_NEAR(cross->GetAngle() - before, -kPiOver3, 1e-2f);
}

TEST_F(Machines, AMotorisedScoopKeepsTurningAgainstItsOwnWeight)
{
    // The scoop hangs from its pin; its motor must carry it up past the horizontal at an even
    // pace, since a level leaves it sweeping for the whole of the rain.
    builder->addMoveJoint(ov::Vec2(240, 175), true);
    b2Body* scoop = newestJoint()->GetBodyA();
    steps(60);
    EXPECT_NEAR(scoop->GetAngularVelocity(), -kPiOver18, 1e-3f);
    const float before = scoop->GetAngle();
    // At 10 degrees a second, 540 steps add 90 degrees to what the first second turned, so the
    // last checks come after the horizontal, where the weight pulls hardest against the motor.
    steps(60 * 9); // a quarter turn: from hanging to sideways
    EXPECT_NEAR(scoop->GetAngle() - before, -9 * kPiOver18, 2e-2f);
    EXPECT_NEAR(scoop->GetAngularVelocity(), -kPiOver18, 1e-3f);
}

// --- switch joint --------------------------------------------------------------------------------

struct NailCase {
    float angleDegrees;
    // The point (-45, 0) turned by the angle, where 45 is 100 / 2 - 5. At 90 degrees the left end
    // points down, which gives (0, -45); at -90 it points up.
    ov::Vec2 offset; // of the nail from the arm's centre, in pixels; the arm is 100 wide: L/2 = 45
};

class SwitchNail : public Machines, public testing::WithParamInterface<NailCase> {};

TEST_P(SwitchNail, NailSitsFivePixelsInFromTheTurnedLeftEnd)
{
    const NailCase c = GetParam();
    const ov::Vec2 at(264, 108.5f);
    builder->addSwitchJoint(at, c.angleDegrees, "join_batten.png");
    auto* joint = static_cast<b2RevoluteJoint*>(newestJoint());
    b2Body* arm = joint->GetBodyA();
    b2Body* nail = joint->GetBodyB();
    EXPECT_EQ(physics::bodySprite(arm)->getTag(), TAG_SWITCH_JOINT);
    EXPECT_NEAR(arm->GetAngle(), c.angleDegrees * 0.017453292f, 1e-6f);
    EXPECT_NEAR(nail->GetPosition().x * 32, at.x + c.offset.x, 1e-3f);
    EXPECT_NEAR(nail->GetPosition().y * 32, at.y + c.offset.y, 1e-3f);
    EXPECT_NEAR(joint->GetAnchorA().x * 32, at.x + c.offset.x, 1e-3f);
    // Unlike the bare pins above, the nail has a sprite of its own, which must stand at the same
    // pixel as its body.
    ASSERT_NE(physics::bodySprite(nail), nullptr);
    EXPECT_EQ(physics::bodySprite(nail)->getPosition().x, at.x + c.offset.x);
    EXPECT_FLOAT_EQ(nail->GetFixtureList()->GetShape()->m_radius, 5 / 32.0f);
    EXPECT_TRUE(joint->IsMotorEnabled());
    // A motor that is on but has no torque can push nothing, so it neither drives nor brakes the
    // arm.
    EXPECT_EQ(joint->GetMaxMotorTorque(), 0.0f);
    // The vertices are in the arm's own frame, so the half height is the same at every angle in
    // the table: the 10 pixel frame gives 5.
    EXPECT_NEAR(boxHalfExtents(arm).y, 5 / 32.0f, 1e-6f); // full height, no one-pixel trim
}

INSTANTIATE_TEST_SUITE_P(b2Element, SwitchNail,
                         testing::Values(NailCase{0, ov::Vec2(-45, 0)}, NailCase{90, ov::Vec2(0, -45)},
                                         NailCase{-90, ov::Vec2(0, 45)}, NailCase{180, ov::Vec2(45, 0)}));

// --- lift ----------------------------------------------------------------------------------------

struct LiftCase {
    int tag;
    // The slide direction in the frame of body A, the static base.
    b2Vec2 axis;
};

class LiftAxis : public Machines, public testing::WithParamInterface<LiftCase> {};

TEST_P(LiftAxis, SlidesAlongItsAxisWithinTwentyMetres)
{
    const LiftCase c = GetParam();
    builder->addPrismaticJoin(ov::Vec2(433.5f, 15), c.tag, 0.5f);
    b2PrismaticJoint* lift = builder->prismaticJoint;
    ASSERT_NE(lift, nullptr);
    EXPECT_FLOAT_EQ(lift->GetLocalAxisA().x, c.axis.x);
    EXPECT_FLOAT_EQ(lift->GetLocalAxisA().y, c.axis.y);
    EXPECT_TRUE(lift->IsLimitEnabled());
    // Limits are metres travelled from the starting place, so the lift cannot sink below where it
    // was built and can go 20 * 32 = 640 pixels from it.
    EXPECT_FLOAT_EQ(lift->GetLowerLimit(), 0);
    EXPECT_FLOAT_EQ(lift->GetUpperLimit(), 20);
    EXPECT_TRUE(lift->IsMotorEnabled());
    EXPECT_FLOAT_EQ(lift->GetMaxMotorForce(), 10000);
    EXPECT_FLOAT_EQ(lift->GetMotorSpeed(), 0.5f);
    EXPECT_EQ(lift->GetBodyA()->GetType(), b2_staticBody);
    EXPECT_EQ(physics::bodySprite(lift->GetBodyA()), nullptr);
    EXPECT_EQ(physics::bodySprite(lift->GetBodyB())->getTag(), c.tag);
    // The box is smaller than its 60 by 20 frame: 57 by 18 pixels, halved and divided by 32.
    EXPECT_NEAR(boxHalfExtents(lift->GetBodyB()).x, 57 / 64.0f, 1e-6f);
    EXPECT_NEAR(boxHalfExtents(lift->GetBodyB()).y, 18 / 64.0f, 1e-6f);
}

// The ball tag is neither of the two lift tags and shows the fallback: such a lift slides
// vertically.
INSTANTIATE_TEST_SUITE_P(b2Element, LiftAxis,
                         testing::Values(LiftCase{TAG_LIFT_VERTICAL, b2Vec2(0, 1)},
                                         LiftCase{TAG_LIFT_HORIZONTAL, b2Vec2(1, 0)},
                                         LiftCase{TAG_BALL, b2Vec2(0, 1)}));

TEST_F(Machines, ReversingTheLiftTwiceRestoresItsSpeed)
{
    builder->changePrismaticJonintWay(); // no lift yet: nothing happens
    builder->addPrismaticJoin(ov::Vec2(433.5f, 15), TAG_LIFT_VERTICAL, 0.5f);
    builder->changePrismaticJonintWay();
    EXPECT_FLOAT_EQ(builder->prismaticJoint->GetMotorSpeed(), -0.5f);
    builder->changePrismaticJonintWay();
    EXPECT_FLOAT_EQ(builder->prismaticJoint->GetMotorSpeed(), 0.5f);
}

TEST_F(Machines, TheLiftRisesThenReversesAndComesBack)
{
    builder->addPrismaticJoin(ov::Vec2(433.5f, 15), TAG_LIFT_VERTICAL, 0.5f);
    b2Body* box = builder->prismaticJoint->GetBodyB();
    steps(60);
    EXPECT_NEAR(box->GetLinearVelocity().y, 0.5f, 1e-3f);
    const float top = box->GetPosition().y;
    EXPECT_NEAR(top * 32, 15 + 16, 1.0f); // half a metre in a second
    builder->changePrismaticJonintWay();
    // Half a second back covers about 8 of the 16 pixels climbed. A much longer run would reach
    // the lower limit, where the box stops and the speed check fails.
    steps(30);
    EXPECT_NEAR(box->GetLinearVelocity().y, -0.5f, 1e-3f);
    EXPECT_LT(box->GetPosition().y, top);
    EXPECT_NEAR(box->GetPosition().x * 32, 433.5f, 1e-3f);
}

// --- car -----------------------------------------------------------------------------------------

TEST_F(Machines, ACarRunsOnTwoFreeWheelsAtTheEndsOfItsChassis)
{
    builder->addCar(ov::Vec2(330, 150));
    EXPECT_EQ(world->GetBodyCount(), 3);
    // Must stop the test on a wrong count, because both entries of wheelX are read below.
    ASSERT_EQ(world->GetJointCount(), 2);
    std::vector<float> wheelX;
    for (b2Joint* j = world->GetJointList(); j; j = j->GetNext()) {
        auto* axle = static_cast<b2RevoluteJoint*>(j);
        EXPECT_TRUE(axle->IsMotorEnabled());
        // The motors are on with zero torque, so the wheels roll freely. In these joints the wheel
        // is body A and the chassis body B.
        EXPECT_EQ(axle->GetMaxMotorTorque(), 0.0f);
        EXPECT_NEAR(axle->GetBodyB()->GetPosition().x * 32, 330, 1e-3f); // the chassis
        EXPECT_FLOAT_EQ(axle->GetBodyA()->GetFixtureList()->GetShape()->m_radius, 10 / 32.0f);
        wheelX.push_back(axle->GetBodyA()->GetPosition().x * 32);
    }
    // Joints are listed newest first: the right wheel, then the left one made before it.
    EXPECT_NEAR(wheelX[0], 370, 1e-3f);
    // The chassis frame is 80 pixels wide, so its ends lie 40 either side of 330, at 290 and 370.
    EXPECT_NEAR(wheelX[1], 290, 1e-3f);
}

// --- rope ----------------------------------------------------------------------------------------

TEST_F(Machines, ARopeIsAsLongAsTheDistanceOfItsEnds)
{
    builder->addRope("ball.png", ov::Vec2(190, 146), ov::Vec2(190, 225), TAG_BALL);
    ASSERT_EQ(builder->ropes.size(), 1u);
    auto* rope = static_cast<b2DistanceJoint*>(newestJoint());
    ASSERT_EQ(rope->GetType(), e_distanceJoint);
    EXPECT_FLOAT_EQ(rope->GetMaxLength(), 79 / 32.0f);
    // Box2D does not let the minimum go under b2_linearSlop, so this means practically zero. With
    // no stiffness either, the joint acts as a slack rope: it holds the ball only at full length,
    // 225 - 146 = 79 pixels.
    EXPECT_LE(rope->GetMinLength(), b2_linearSlop);
    EXPECT_EQ(rope->GetStiffness(), 0.0f);
    EXPECT_EQ(rope->GetBodyA()->GetType(), b2_staticBody);
    // Without a fixture the anchor collides with nothing, so the ball can fall straight through
    // it.
    EXPECT_EQ(rope->GetBodyA()->GetFixtureList(), nullptr);
    auto* ball = static_cast<RoleSprite*>(physics::bodySprite(rope->GetBodyB()));
    EXPECT_EQ(ball->getLocalZOrder(), Z_ROPE_END);
    // The 38 pixel ball picture is scaled to 30 on screen, and the body's circle has to match that
    // drawn size, with a radius of 15 pixels.
    EXPECT_FLOAT_EQ(ball->getContentSize().width * ball->getScale(), 30);
    EXPECT_FLOAT_EQ(rope->GetBodyB()->GetFixtureList()->GetShape()->m_radius, 15 / 32.0f);
    const VRope& chain = *builder->ropes.front();
    EXPECT_EQ(chain.numPoints, 3);
    EXPECT_EQ(chain.segmentSprites.size(), 2u);
    EXPECT_EQ(chain.bodyA, rope->GetBodyA());
    EXPECT_EQ(chain.bodyB, rope->GetBodyB());
}

/// Log lines written while `action` runs.
int linesLoggedBy(const std::function<void()>& action)
{
    int lines = 0;
    // The sink counts calls through a reference to a local, so the previous sink must be back in
    // place before this function returns.
    const ov::LogSink previous = ov::setLogSink([&lines](const std::string&) { ++lines; });
    action();
    ov::setLogSink(previous);
    return lines;
}

TEST_F(Machines, ARopeWithAnchorsTooCloseIsNotBuilt)
{
    // The ends are 19.9 pixels apart. The refusal must log once and leave nothing half built: no
    // rope, no body and no sprite on the layer.
    EXPECT_EQ(linesLoggedBy([&] { builder->addRope("ball.png", ov::Vec2(190, 146), ov::Vec2(190, 165.9f), TAG_BALL); }),
              1);
    EXPECT_TRUE(builder->ropes.empty());
    EXPECT_EQ(world->GetBodyCount(), 0);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(Machines, ARopeWithoutItsPictureIsNotBuilt)
{
    std::filesystem::remove(pictures / "rope.png");
    // Purged after the deletion, so that a remembered lookup cannot stand in for the missing file.
    ov::FileUtils::getInstance()->purgeCachedEntries();
    EXPECT_EQ(linesLoggedBy([&] { builder->addRope("ball.png", ov::Vec2(190, 146), ov::Vec2(190, 225), TAG_BALL); }),
              1);
    EXPECT_TRUE(builder->ropes.empty());
    EXPECT_EQ(world->GetBodyCount(), 0);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

// The ball starts 79 pixels above its anchor. A rigid rod could balance there, but a slack rope
// lets it drop through the anchor and catches it 79 pixels below, at 146 - 79 = 67.
TEST_F(Machines, TheEndPieceFallsPastTheAnchorAndHangsAtTheRopeLength)
{
    const ov::Vec2 anchor(190, 146);
    builder->addRope("ball.png", anchor, ov::Vec2(190, 225), TAG_BALL);
    b2Body* ball = newestJoint()->GetBodyB();
    bool passed = false;
    for (int i = 0; i < 600; ++i) {
        steps(1);
        // Called after each step so that the drawn chain is updated from where the bodies are now;
        // the 600 rounds give ten seconds for the swing to settle.
        builder->upRopephysics(kFrame);
        // Remembers a single frame below the anchor, since the ball may bounce back up afterwards.
        passed = passed || ball->GetPosition().y * 32 < anchor.y;
    }
    EXPECT_TRUE(passed);
    EXPECT_NEAR(ball->GetPosition().x * 32, anchor.x, 0.5f);
    EXPECT_NEAR(ball->GetPosition().y * 32, anchor.y - 79, 0.5f);
    // The chain follows: its last point sits on the ball.
    const VRope& chain = *builder->ropes.front();
    EXPECT_NEAR(chain.points.back()->y, anchor.y - 79, 0.5f);
    // A segment's sprite is centred between its two points, so the last one sits half a segment
    // above the ball, near 67 + 17.8 = 84.8; the wide tolerance allows for a chain that is not
    // quite straight.
    EXPECT_NEAR(chain.segmentSprites.back()->getPositionY(), anchor.y - 79 + 35.55f / 2, 3.0f);
}

} // namespace
