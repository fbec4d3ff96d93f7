// Level 12: the plain egg in a brick cup whose walls carry two triangles, a funnel for a tyre; the
// green egg between two posts on a shelf across the gap.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

void b2Element::showLevel12()
{
    // Pillars of brick pictures under the cup and under the shelf.
    for (float x : {110.0f, 154.0f, 331.0f, 353.0f})
        for (const ov::Vec2& p : column(x, 88, -12, 6)) addBlock(p, true, kBrick, kFlat);

    for (const ov::Vec2& p : row(100, 88, 22, 5)) addBlock(p, false, kBrick, kFlat);
    for (const ov::Vec2& p : column(88, 112, 12, 3)) addBlock(p, false, kBrick, kFlat);
    for (const ov::Vec2& p : column(176, 112, 12, 3)) addBlock(p, false, kBrick, kFlat);
    addTriangle(ov::Vec2(88, 157), "triangleMin.png", false, b2_staticBody);
    addTriangle(ov::Vec2(176, 157), "triangleMin.png", false, b2_staticBody);

    for (const ov::Vec2& p : row(100, 309, 22, 4)) addBlock(p, false, kBrick, kFlat);
    addBatten(ov::Vec2(334, 126), ov::Size(8, 40), false, b2_staticBody);
    addBatten(ov::Vec2(372, 126), ov::Size(8, 40), false, b2_staticBody);

    addOrange(ov::Vec2(132, 119.5f), kEggDiameter, false, EGG_COLOR_PLAIN);
    addOrange(ov::Vec2(353, 119.5f), kEggDiameter, false, EGG_COLOR_GREEN);
}
