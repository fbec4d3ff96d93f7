// Level 33: an egg on a slim pedestal between two posts; only a tyre dropped into the gap between
// the posts' tops roofs it over, and a piece that falls past the posts knocks the egg off.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

void b2Element::showLevel33()
{
    for (const ov::Vec2& p : column(240, 70, 12, 4)) addBlock(p, false, kBrick, kFlat);
    for (const ov::Vec2& p : column(209, 141, 22, 2)) addBlock(p, false, kBrick, kUpright);
    for (const ov::Vec2& p : column(271, 141, 22, 2)) addBlock(p, false, kBrick, kUpright);
    addOrange(ov::Vec2(240, 125.5f), kEggDiameter, false, EGG_COLOR_PLAIN);
}
