// Level 23: five eggs in the pit of a tub, a bomb in its notch under a loose switch arm, a ball on
// the tub's left wall and a sixth egg on a shelf high up.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

namespace {
/// Material of the shelf battens: density, friction, restitution.
constexpr float kShelfDensity = 0.5f;
constexpr float kShelfFriction = 0.1f;
constexpr float kShelfRestitution = 0.1f;
/// Diameter of the ball, in pixels.
constexpr float kBallDiameter = 38;
/// Angle the switch arm starts at, in degrees.
constexpr float kSwitchAngle = 5;
} // namespace

void b2Element::showLevel23()
{
    addBattenForAll(ov::Vec2(156, 220), "batten_v.png", false, b2_staticBody, TAG_NONE, kShelfDensity, kShelfFriction,
                    kShelfRestitution);
    addBattenForAll(ov::Vec2(169, 220), "batten_v.png", false, b2_staticBody, TAG_NONE, kShelfDensity, kShelfFriction,
                    kShelfRestitution);
    addBattenForAll(ov::Vec2(178, 246), "batten_h.png", false, b2_staticBody, TAG_NONE, kShelfDensity, kShelfFriction,
                    kShelfRestitution);

    // The tub: a wall on the left, a step, the pit, a notch for the bomb and a ledge on the right.
    addScenery(*this, "img-3.png", ov::Vec2(240, 76), 2.0f, 0.1f, closedOutline(shape::tubOutline<float>));

    addbomb(ov::Vec2(313, 98), kBombDiameter, false);
    addBall(ov::Vec2(156, 171), kBallDiameter, false, b2_dynamicBody, "ball.png");
    addSwitchJoint(ov::Vec2(264, 108.5f), kSwitchAngle, "join_batten.png");

    for (const ov::Vec2& p : row(70, 221, 27, 3)) addOrange(p, kEggDiameter, false, EGG_COLOR_PLAIN);
    addOrange(ov::Vec2(211, 97), kEggDiameter, false, EGG_COLOR_PLAIN);
    addOrange(ov::Vec2(238, 97), kEggDiameter, false, EGG_COLOR_PLAIN);
    addOrange(ov::Vec2(179, 267), kEggDiameter, false, EGG_COLOR_PLAIN);
}
