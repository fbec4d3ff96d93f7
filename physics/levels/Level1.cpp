// Level 1: the egg drops from the top of the screen onto a row of bricks between two drums.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

void b2Element::showLevel1()
{
    // The two lower rows are only pictures: the row at y 47 carries everything.
    for (const ov::Vec2& p : row(23, 196, 22, 5)) addBlock(p, true, kBrick, kFlat);
    for (const ov::Vec2& p : row(35, 185, 22, 6)) addBlock(p, true, kBrick, kFlat);
    for (const ov::Vec2& p : row(47, 174, 22, 7)) addBlock(p, false, kBrick, kFlat);

    addBarrel(ov::Vec2(186.5f, 82), false, TAG_DRUM);
    addBarrel(ov::Vec2(293.5f, 82), false, TAG_DRUM);

    addOrange(ov::Vec2(240, 320), kEggDiameter, false, EGG_COLOR_PLAIN);
}
