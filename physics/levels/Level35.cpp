// Level 35: both eggs sit in huts of bricks, walled in at the sides so the rain can reach them
// only from above. Each hut's roof is a single brick lying flat over its egg, with a gap either
// side of it narrower than a tyre: a tyre dropped over a gap settles into it, pinned between the
// roof brick and the wall, and seals it, while a gap left open lets the drops fall in beside the
// egg. So each egg needs two tyres placed with some care, and a cover that misses falls away or
// lands in the trough between the huts, where the level's own two tyres lie. The green egg's hut
// stands on turf, the plain egg's on the ledge, its right wall standing in the ledge's step.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

void b2Element::showLevel35()
{
    // Left: the green egg in a hut of bricks on turf, its roof a brick lying flat over the egg
    // with a gap narrower than a tyre either side of it.
    addSod(ov::Vec2(106, 122), 126, "img-12.png");
    addOrange(ov::Vec2(106, 155.5f), kEggDiameter, false, EGG_COLOR_GREEN);
    for (const ov::Vec2& p : column(53, 153, 22, 3)) addBlock(p, false, kBrick, kUpright);
    for (const ov::Vec2& p : column(159, 153, 22, 3)) addBlock(p, false, kBrick, kUpright);
    addBlock(ov::Vec2(106, 202), false, kBrick, kFlat);

    // Middle: the two tyres in a trough of turf between two short posts.
    addSod(ov::Vec2(240, 60), 120, "img-12.png");
    addTyreByName(ov::Vec2(214, 104.5f), false, "tyre_2.png");
    addTyreByName(ov::Vec2(266, 104.5f), false, "tyre_2.png");
    for (const ov::Vec2& p : column(178, 91, 22, 2)) addBlock(p, false, kBrick, kUpright);
    for (const ov::Vec2& p : column(302, 91, 22, 2)) addBlock(p, false, kBrick, kUpright);

    // Right: the plain egg on the ledge in a hut of the same kind, its right wall standing in the
    // ledge's step.
    addSod(ov::Vec2(395, 62), 100, "img-12.png");
    addImg_8L_8R(ov::Vec2(395, 112), TAG_TRIPOD_LEFT);
    addOrange(ov::Vec2(383.5f, 155.5f), kEggDiameter, false, EGG_COLOR_PLAIN);
    for (const ov::Vec2& p : column(330.5f, 153, 22, 3)) addBlock(p, false, kBrick, kUpright);
    for (const ov::Vec2& p : column(436.5f, 109, 22, 5)) addBlock(p, false, kBrick, kUpright);
    addBlock(ov::Vec2(383.5f, 202), false, kBrick, kFlat);
}
