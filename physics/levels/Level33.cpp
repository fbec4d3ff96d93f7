// Level 33: an egg balanced on a slim pedestal under a gap between two short posts. A tyre that
// drops cleanly into the gap comes to rest just clear of the egg and roofs it; one that strikes
// the egg on its way in throws it off. Ledges at either side catch what misses.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

void b2Element::showLevel33()
{
    for (const ov::Vec2& p : column(240, 60, 22, 2)) addBlock(p, false, kBrick, kUpright);
    addOrange(ov::Vec2(240, 106.5f), kEggDiameter, false, EGG_COLOR_PLAIN);
    addBlock(ov::Vec2(209, 129.5f), false, kBrick, kUpright);
    addBlock(ov::Vec2(271, 129.5f), false, kBrick, kUpright);
    for (const ov::Vec2& p : row(100, 100, 22, 2)) addBlock(p, false, kBrick, kFlat);
    for (const ov::Vec2& p : row(100, 358, 22, 2)) addBlock(p, false, kBrick, kFlat);
}
