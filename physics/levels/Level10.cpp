// Level 10: a long thin plank across three fixed wheels, brick stops at its ends; the egg waits in
// the open in the middle of it.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

namespace {
/// Diameter of the wheels, in pixels.
constexpr float kWheelDiameter = 28;
} // namespace

void b2Element::showLevel10()
{
    // The outer wheels sit on pillars of brick pictures.
    for (const ov::Vec2& p : column(120, 80, -12, 4)) addBlock(p, true, kBrick, kFlat);
    for (const ov::Vec2& p : column(360, 80, -12, 4)) addBlock(p, true, kBrick, kFlat);
    for (float x : {120.0f, 240.0f, 360.0f}) addGearWheel(ov::Vec2(x, 100), kWheelDiameter, false, b2_staticBody);
    addBatten(ov::Vec2(240, 116.5f), ov::Size(300, 5), false, b2_staticBody);

    // Upright bricks two high stop the plank's ends.
    for (float x : {96.0f, 384.0f}) {
        addBlock(ov::Vec2(x, 130), false, kBrick, kUpright);
        addBlock(ov::Vec2(x, 152), false, kBrick, kUpright);
    }

    addOrange(ov::Vec2(240, 132.5f), kEggDiameter, false, EGG_COLOR_PLAIN);
}
