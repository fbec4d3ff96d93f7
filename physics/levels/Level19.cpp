// Level 19: the egg in a brick box on a pillar, a fixed wheel and a triangle over its mouth and a
// low window in its right wall; loose wheels and triangles wait on shelves either side.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

namespace {
/// Diameter of the wheels, in pixels.
constexpr float kWheelDiameter = 40;
} // namespace

void b2Element::showLevel19()
{
    for (const ov::Vec2& p : column(240, 52, -12, 3)) addBlock(p, true, kBrick, kFlat);
    for (const ov::Vec2& p : column(240, 64, 12, 3)) addBlock(p, false, kBrick, kFlat);
    for (const ov::Vec2& p : row(100, 196, 22, 5)) addBlock(p, false, kBrick, kFlat);
    for (const ov::Vec2& p : column(196, 112, 12, 3)) addBlock(p, false, kBrick, kFlat);

    // Over the mouth of the box.
    addGearWheel(ov::Vec2(196, 162), kWheelDiameter, false, b2_staticBody);
    addTriangle(ov::Vec2(288, 157), "triangleMin.png", false, b2_staticBody);
    // The right wall is only a stub under the triangle: a wide window below it.
    addBatten(ov::Vec2(288, 136), ov::Size(8, 12), false, b2_staticBody);

    // The shelves either side with their loose pieces.
    addBatten(ov::Vec2(113, 102), ov::Size(134, 8), false, b2_staticBody);
    addBatten(ov::Vec2(380, 102), ov::Size(170, 8), false, b2_staticBody);
    addGearWheel(ov::Vec2(160, 126), kWheelDiameter, false, b2_dynamicBody);
    addGearWheel(ov::Vec2(445, 126), kWheelDiameter, false, b2_dynamicBody);
    addTriangle(ov::Vec2(112, 125), "triangle_yellow.png", false, b2_dynamicBody);
    addTriangle(ov::Vec2(68, 125), "triangle_yellow.png", false, b2_dynamicBody);

    addOrange(ov::Vec2(240, 119.5f), kEggDiameter, false, EGG_COLOR_PLAIN);
}
