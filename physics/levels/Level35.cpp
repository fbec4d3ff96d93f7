// Level 35: both eggs are walled in at the sides, so the rain can reach them only from above. The
// green egg sits in a hut of bricks on turf whose roof is a single brick lying flat over it, with
// a gap narrower than a tyre either side: a tyre dropped over each gap settles into it and seals
// it, and one gap left open lets the drops in. The plain egg sits on the ledge in a chimney
// between a post and the column of bricks rising out of the step; one tyre dropped over it caps
// it. The two tyres lying in the trough between them only catch covers that miss.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

void b2Element::showLevel35()
{
    // Left: the green egg in a hut of bricks on turf, its roof a brick lying flat over the egg
    // with a gap narrower than a tyre either side of it.
    addSod(ov::Vec2(110, 150.5f), 114, "img-12.png");
    addOrange(ov::Vec2(110, 181.5f), kEggDiameter, false, EGG_COLOR_GREEN);
    for (const ov::Vec2& p : column(61, 179, 22, 3)) addBlock(p, false, kBrick, kUpright);
    for (const ov::Vec2& p : column(159, 179, 22, 3)) addBlock(p, false, kBrick, kUpright);
    addBlock(ov::Vec2(110, 228), false, kBrick, kFlat);

    // Middle: the two tyres in a trough of turf between two short posts.
    addSod(ov::Vec2(240, 60), 120, "img-12.png");
    addTyreByName(ov::Vec2(214, 104.5f), false, "tyre_2.png");
    addTyreByName(ov::Vec2(266, 104.5f), false, "tyre_2.png");
    for (const ov::Vec2& p : column(174, 91, 22, 2)) addBlock(p, false, kBrick, kUpright);
    for (const ov::Vec2& p : column(306, 91, 22, 2)) addBlock(p, false, kBrick, kUpright);

    // Right: the plain egg on the ledge in a hut of the same kind, its right wall standing in the
    // ledge's step.
    addSod(ov::Vec2(395, 88), 100, "img-12.png");
    addImg_8L_8R(ov::Vec2(395, 138), TAG_TRIPOD_LEFT);
    addOrange(ov::Vec2(383.5f, 181.5f), kEggDiameter, false, EGG_COLOR_PLAIN);
    for (const ov::Vec2& p : column(334.5f, 179, 22, 3)) addBlock(p, false, kBrick, kUpright);
    for (const ov::Vec2& p : column(432.5f, 135, 22, 5)) addBlock(p, false, kBrick, kUpright);
    addBlock(ov::Vec2(383.5f, 228), false, kBrick, kFlat);
}
