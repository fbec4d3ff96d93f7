// Level 13: between a tall and a low brick tower, the egg shelters under a split roof at the foot
// of the tall one; the chamber lies open past the roof's end.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

void b2Element::showLevel13()
{
    for (float x : {141.0f, 163.0f})
        for (const ov::Vec2& p : column(x, 22, 12, 11)) addBlock(p, false, kBrick, kFlat);
    for (float x : {317.0f, 339.0f})
        for (const ov::Vec2& p : column(x, 22, 12, 8)) addBlock(p, false, kBrick, kFlat);

    // The chamber's floor and the two halves of its roof, a slit between them.
    addBattenBlown(ov::Vec2(240, 55), ov::Size(132, 10), false, b2_staticBody);
    addBattenBlown(ov::Vec2(186, 120), ov::Size(24, 10), false, b2_staticBody);
    addBattenBlown(ov::Vec2(222, 120), ov::Size(24, 10), false, b2_staticBody);

    // Ledges down the tall tower's outer side, and a spire on its top.
    for (float y : {60.0f, 90.0f, 120.0f}) addBattenBlown(ov::Vec2(118, y), ov::Size(24, 10), false, b2_staticBody);
    addBattenBlown(ov::Vec2(152, 153), ov::Size(44, 10), false, b2_staticBody);
    addTriangle(ov::Vec2(152, 173), "triangleMin.png", false, b2_staticBody);

    // Two loose planks lie on the low tower.
    addBatten(ov::Vec2(328, 115.5f), ov::Size(40, 8), false, b2_dynamicBody);
    addBatten(ov::Vec2(328, 123), ov::Size(40, 8), false, b2_dynamicBody);

    addOrange(ov::Vec2(204, 73.5f), kEggDiameter, false, EGG_COLOR_PLAIN);
}
