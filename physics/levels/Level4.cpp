// Level 4: the egg waits in a nook between a short post and a pillar of bricks, a tall post at the
// far end of the row; a box balanced on the pillar can roof it over.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

void b2Element::showLevel4()
{
    for (const ov::Vec2& p : row(23, 251, 22, 2)) addBlock(p, true, kBrick, kFlat);
    for (const ov::Vec2& p : row(35, 207, 22, 6)) addBlock(p, true, kBrick, kFlat);
    for (const ov::Vec2& p : row(47, 196, 22, 7)) addBlock(p, false, kBrick, kFlat);
    for (const ov::Vec2& p : column(262, 59, 12, 5)) addBlock(p, false, kBrick, kFlat);

    addBatten(ov::Vec2(213, 73), ov::Size(8, 40), false, b2_staticBody);
    // The tall post stands on the row's last brick and reaches far up.
    addBatten(ov::Vec2(335, 161.5f), ov::Size(8, 217), false, b2_staticBody);

    addOrange(ov::Vec2(235, 67), kEggDiameter, false, EGG_COLOR_PLAIN);
}
