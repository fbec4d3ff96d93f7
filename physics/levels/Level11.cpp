// Level 11: the egg shelters under a brick roof on a shelf over a pillar; the shelf runs on past
// the roof's end, open to the sky.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

void b2Element::showLevel11()
{
    // The pillar's upper course carries the shelf; its lower ones and its foot are only pictures.
    for (const ov::Vec2& p : column(229, 88, -12, 6)) addBlock(p, true, kBrick, kFlat);
    for (const ov::Vec2& p : column(251, 88, -12, 6)) addBlock(p, true, kBrick, kFlat);
    for (const ov::Vec2& p : row(100, 185, 22, 6)) addBlock(p, false, kBrick, kFlat);

    for (const ov::Vec2& p : column(185, 112, 12, 3)) addBlock(p, false, kBrick, kFlat);
    for (const ov::Vec2& p : row(148, 185, 22, 3)) addBlock(p, false, kBrick, kFlat);
    addTriangle(ov::Vec2(207, 169), "triangleMin.png", false, b2_staticBody);

    addOrange(ov::Vec2(218, 119.5f), kEggDiameter, false, EGG_COLOR_PLAIN);
}
