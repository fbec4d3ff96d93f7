// Level 39: the green egg at the mouth of the hollow under a hooked rock, where a bomb lies out of
// the rain; a car is parked on the turf a little short of the egg, and a plank rests on its
// nail further left. A tyre that drops between the car and the egg rolls the egg into the hollow
// and the bomb goes off. The drum stood on the car's nose tips forward and leans on the rock's
// hook, a roof over the egg; the tyres are best thrown away over the left edge, as one landing on
// the drum knocks it off.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

namespace {
/// Angle the plank rests at on its nail, in degrees.
constexpr float kPlankAngle = -25;
} // namespace

void b2Element::showLevel39()
{
    // The ground: two strips of turf side by side.
    addSod(ov::Vec2(356.5f, 35), 140, "sod_0.png");
    addSod(ov::Vec2(216.5f, 35), 140, "sod_0.png");

    // The hooked rock over its hollow, the bomb inside and the egg at its mouth.
    addImg_24(ov::Vec2(400, 115));
    addbomb(ov::Vec2(372, 75.5f), kBombDiameter, false);
    addOrange(ov::Vec2(321.5f, 79), kEggDiameter, false, EGG_COLOR_GREEN);

    // The car, a brick behind its back wheel.
    addCar(ov::Vec2(221.5f, 77.5f));
    addBlock(ov::Vec2(148.5f, 71.5f), false, kBrick, kFlat);

    // On the left a low wall of bricks on a third strip, and the plank on its nail resting on it.
    addSod(ov::Vec2(75, 25), 130, "sod_0.png");
    for (const ov::Vec2& p : row(60.5f, 30, 22, 5)) addBlock(p, false, kBrick, kFlat);
    for (const ov::Vec2& p : row(72.5f, 41, 22, 4)) addBlock(p, false, kBrick, kFlat);
    for (const ov::Vec2& p : row(84.5f, 52, 22, 3)) addBlock(p, false, kBrick, kFlat);
    addSwitchJoint(ov::Vec2(100, 118), kPlankAngle, "join_batten.png");
}
