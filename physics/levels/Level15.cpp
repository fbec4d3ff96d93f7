// Level 15: a row of six fixed wheels hangs over the egg's shelf; a tyre can rest between any two
// of the middle four, and falls between the outer ones.

#include "physics/b2Element.h"

namespace {
/// Diameter of the wheels, in pixels.
constexpr float kWheelDiameter = 28;
} // namespace

void b2Element::showLevel15()
{
    for (float x : {60.0f, 150.0f, 210.0f, 270.0f, 330.0f, 420.0f})
        addGearWheel(ov::Vec2(x, 150), kWheelDiameter, false, b2_staticBody);
    addBatten(ov::Vec2(240, 100), ov::Size(180, 8), false, b2_staticBody);

    addOrange(ov::Vec2(240, 117.5f), kEggDiameter, false, EGG_COLOR_PLAIN);
}
