// Level 3: the egg rests in the saddle of two fixed wheels, a third wheel beside them.

#include "physics/b2Element.h"

namespace {
/// Diameter of the wheels, in pixels.
constexpr float kWheelDiameter = 28;
} // namespace

void b2Element::showLevel3()
{
    addGearWheel(ov::Vec2(240, 80), kWheelDiameter, false, b2_staticBody);
    addGearWheel(ov::Vec2(203, 80), kWheelDiameter, false, b2_staticBody);
    addGearWheel(ov::Vec2(299, 83), kWheelDiameter, false, b2_staticBody);

    addOrange(ov::Vec2(221.5f, 100), kEggDiameter, false, EGG_COLOR_PLAIN);
}
