// Level 33: an egg on a slim pedestal under a brick on end that shelters only its crown, with a
// post on end either side of it and a gap narrower than a tyre between the brick and each post.
// A tyre dropped squarely onto the brick over the egg rolls off it into the gap on the right and
// comes to rest there just over the egg's shoulder, roofing it; a tyre that drops straight into a
// gap leaves part of the egg open, and the narrow tops throw off most tyres that strike them. A
// shelf of three bricks stands out on the left.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

void b2Element::showLevel33()
{
    for (const ov::Vec2& p : column(240, 60, 22, 2)) addBlock(p, false, kBrick, kUpright);
    addOrange(ov::Vec2(240, 106.5f), kEggDiameter, false, EGG_COLOR_PLAIN);
    addBlock(ov::Vec2(240, 133), false, kBrick, kUpright);
    addBlock(ov::Vec2(206, 133), false, kBrick, kUpright);
    addBlock(ov::Vec2(274, 133), false, kBrick, kUpright);
    for (const ov::Vec2& p : row(100, 60, 22, 3)) addBlock(p, false, kBrick, kFlat);
}
