// Level 36: an egg on a tall slender pedestal under a gap between two posts. The gap is narrower
// than a tyre and wider than a triangle or a box: a tyre dropped into it roofs the egg, while a
// triangle or the box falls through onto the egg and throws it off. Steps of triangles lead down
// and away on either side.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

void b2Element::showLevel36()
{
    // The pedestal, two posts standing on each other.
    addBattenByName(ov::Vec2(240, 52), "batten_v.png", b2_staticBody);
    addBattenByName(ov::Vec2(240, 87), "batten_v.png", b2_staticBody);
    addOrange(ov::Vec2(240, 118), kEggDiameter, false, EGG_COLOR_PLAIN);

    // The posts either side of the gap, with a shelf reaching out from each.
    addBattenByName(ov::Vec2(210, 148), "batten_v.png", b2_staticBody);
    addBattenByName(ov::Vec2(270, 148), "batten_v.png", b2_staticBody);
    addBattenByName(ov::Vec2(159, 160), "box2_wood-01.png", b2_staticBody);
    addBattenByName(ov::Vec2(321, 160), "box2_wood-01.png", b2_staticBody);

    // Three steps down and away from each shelf.
    for (const ov::Vec2& p : {ov::Vec2(130, 180.5f), ov::Vec2(85, 150), ov::Vec2(40, 120)})
        addTriangle(p, "triangleMin.png", false, b2_staticBody);
    for (const ov::Vec2& p : {ov::Vec2(350, 180.5f), ov::Vec2(395, 150), ov::Vec2(440, 120)})
        addTriangle(p, "triangleMin.png", false, b2_staticBody);
}
