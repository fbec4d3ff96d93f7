// Level 9: each egg sits at the bottom of a cup, one between two brick columns, the other between
// two posts; a cup is just wide enough for a tyre.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

void b2Element::showLevel9()
{
    // Each cup stands on a shelf over a pillar of brick pictures.
    for (const ov::Vec2& p : column(170, 69, -12, 5)) addBlock(p, true, kBrick, kFlat);
    for (const ov::Vec2& p : column(310, 69, -12, 5)) addBlock(p, true, kBrick, kFlat);
    addBattenBlown(ov::Vec2(170, 80), ov::Size(110, 10), false, b2_staticBody);
    addBattenBlown(ov::Vec2(310, 80), ov::Size(80, 10), false, b2_staticBody);

    for (const ov::Vec2& p : column(128, 91, 12, 3)) addBlock(p, false, kBrick, kFlat);
    for (const ov::Vec2& p : column(212, 91, 12, 3)) addBlock(p, false, kBrick, kFlat);
    addBatten(ov::Vec2(275, 105), ov::Size(8, 40), false, b2_staticBody);
    addBatten(ov::Vec2(345, 105), ov::Size(8, 40), false, b2_staticBody);

    addOrange(ov::Vec2(170, 98.5f), kEggDiameter, false, EGG_COLOR_PLAIN);
    addOrange(ov::Vec2(310, 98.5f), kEggDiameter, false, EGG_COLOR_GREEN);
}
