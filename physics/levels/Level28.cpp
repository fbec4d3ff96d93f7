// Level 28: a lift shaft at the foot of a ramp. The green egg sits in a cup in the shaft's cap and
// the plain egg in a room under a slot beside the cap; the lift rides up and down below the room's
// floor. A box lies on the cup's rims or drops through the funnel onto the slot's ledges, and the
// tyre settles on the cup's rims; a tyre in the slot does not keep the drops off the plain egg, so
// the tyre roofs the green egg and a box the plain one.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

namespace {
/// Friction of the shaft.
constexpr float kSceneryFriction = 0.1f;
/// Speed the lift sets off upwards with, in metres per second.
constexpr float kLiftSpeed = 0.5f;
} // namespace

void b2Element::showLevel28()
{
    // The ramp is the catalogue's prop: its outline runs from a flat top down to the shaft.
    addImg_9(ov::Vec2(230, 56), 0);

    // The shaft: its left wall stands on the ramp's foot and carries a cap with a cup for the green
    // egg; beside the cap a funnel leads into a slot over a room for the plain egg, with a floor
    // between the room and the lift's way. Both walls have a lip where the lift turns back.
    const ov::Vec2 shaft(398.5f, 104);
    const auto shaftSize =
        addScenery(*this, "elevator.png", shaft, 1.0f, kSceneryFriction, closedOutline(shape::shaftLeftOutline<float>));
    addOutline(*this, shaftSize, shaft, 1.0f, kSceneryFriction, closedOutline(shape::shaftRightOutline<float>));

    addPrismaticJoin(ov::Vec2(403.5f, 15), TAG_LIFT_VERTICAL, kLiftSpeed);

    // The plain egg sits in the room under the slot; the green egg sits in the cup.
    addOrange(ov::Vec2(425, 189.5f), kEggDiameter, false, EGG_COLOR_PLAIN);
    addOrange(ov::Vec2(367, 212), kEggDiameter, false, EGG_COLOR_GREEN);
}
