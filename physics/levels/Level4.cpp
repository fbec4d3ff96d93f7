// Level 4: the egg waits in a nook between a tall post and a pillar of bricks; a box balanced on
// the pillar can roof it over.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

void b2Element::showLevel4()
{
    for (const ov::Vec2& p : row(23, 229, 22, 2)) addBlock(p, true, kBrick, kFlat);
    for (const ov::Vec2& p : row(35, 185, 22, 6)) addBlock(p, true, kBrick, kFlat);
    for (const ov::Vec2& p : row(47, 174, 22, 7)) addBlock(p, false, kBrick, kFlat);
    for (const ov::Vec2& p : column(262, 59, 12, 5)) addBlock(p, false, kBrick, kFlat);

    // The post stands on the row's second brick and reaches far up.
    addBatten(ov::Vec2(196, 161.5f), ov::Size(8, 217), false, b2_staticBody);
    addBatten(ov::Vec2(295, 57.5f), ov::Size(40, 8), false, b2_dynamicBody);

    addOrange(ov::Vec2(218, 67), kEggDiameter, false, EGG_COLOR_PLAIN);
}
