// Level 7: the egg in the middle of a wide well between two brick towers; a wheel waits in a cradle on the
// lower tower across the well.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

void b2Element::showLevel7()
{
    for (const ov::Vec2& p : row(35, 174, 22, 7)) addBlock(p, true, kBrick, kFlat);
    for (const ov::Vec2& p : row(47, 141, 22, 10)) addBlock(p, false, kBrick, kFlat);
    for (const ov::Vec2& p : column(141, 59, 12, 6)) addBlock(p, false, kBrick, kFlat);
    for (const ov::Vec2& p : column(163, 59, 12, 6)) addBlock(p, false, kBrick, kFlat);
    for (const ov::Vec2& p : column(317, 59, 12, 5)) addBlock(p, false, kBrick, kFlat);
    for (const ov::Vec2& p : column(339, 59, 12, 5)) addBlock(p, false, kBrick, kFlat);

    // A cap on the tall tower, and a cradle for the wheel on the low one.
    addBattenBlown(ov::Vec2(152, 130), ov::Size(44, 10), false, b2_staticBody);
    addBattenBlown(ov::Vec2(314, 118), ov::Size(8, 10), false, b2_staticBody);
    addBattenBlown(ov::Vec2(342, 118), ov::Size(8, 10), false, b2_staticBody);
    addGearWheel(ov::Vec2(328, 142), 40, false, b2_dynamicBody);

    addBatten(ov::Vec2(152, 139), ov::Size(40, 8), false, b2_dynamicBody);
    addBatten(ov::Vec2(290, 57), ov::Size(30, 8), false, b2_dynamicBody);

    addOrange(ov::Vec2(251, 67), kEggDiameter, false, EGG_COLOR_PLAIN);
}
