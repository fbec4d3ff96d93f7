// Level 2: the egg sits on a row of bricks against a barrel; the rest of the row is open.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

void b2Element::showLevel2()
{
    // Only the top row at y 47 carries anything; the two rows under it are pictures.
    for (const ov::Vec2& p : row(23, 207, 22, 3)) addBlock(p, true, kBrick, kFlat);
    for (const ov::Vec2& p : row(35, 196, 22, 5)) addBlock(p, true, kBrick, kFlat);
    for (const ov::Vec2& p : row(47, 174, 22, 7)) addBlock(p, false, kBrick, kFlat);

    addBarrel(ov::Vec2(207, 75.5f), false, TAG_BARREL);

    addOrange(ov::Vec2(240, 67), kEggDiameter, false, EGG_COLOR_PLAIN);
}
