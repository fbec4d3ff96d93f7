// Level 16: a free scoop hangs over a brick floor, an egg in each half of it; drums either side
// of the floor stop it when it swings, barrels stand at the ends.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

void b2Element::showLevel16()
{
    for (const ov::Vec2& p : row(35, 185, 22, 6)) addBlock(p, false, kBrick, kFlat);
    for (const ov::Vec2& p : row(47, 119, 22, 12)) addBlock(p, false, kBrick, kFlat);

    addBarrel(ov::Vec2(130, 75.5f), false, TAG_BARREL);
    addBarrel(ov::Vec2(350, 75.5f), false, TAG_BARREL);
    addBarrel(ov::Vec2(175, 82), false, TAG_DRUM);
    addBarrel(ov::Vec2(305, 82), false, TAG_DRUM);

    addMoveJoint(ov::Vec2(240, 160), false);

    addOrange(ov::Vec2(220, 126.5f), kEggDiameter, false, EGG_COLOR_PLAIN);
    addOrange(ov::Vec2(260, 126.5f), kEggDiameter, false, EGG_COLOR_GREEN);
}
