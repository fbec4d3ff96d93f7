// Level 36: an egg on a post, with a second post standing just over it that shelters only its
// crown, and a pocket either side between that post and a low post further out. Rain falling into
// either pocket reaches the egg's shoulder, so both must be roofed. The tyre, dropped into one
// pocket, rolls against the middle post and rests on the low post's corner; the box, dropped into
// the other, tips and wedges corner-down between the low post and the middle one. A triangle
// rarely stays where it roofs a pocket, and anything landing outside the low posts slides away
// down the steps of triangles and the shelves on either side.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

void b2Element::showLevel36()
{
    // The egg's post, and the post over it.
    addBattenByName(ov::Vec2(240, 52), "batten_v.png", b2_staticBody);
    addOrange(ov::Vec2(240, 83.5f), kEggDiameter, false, EGG_COLOR_PLAIN);
    addBattenByName(ov::Vec2(240, 116), "batten_v.png", b2_staticBody);

    // The low posts at the outer side of the pockets, each with a triangle shedding outwards.
    addBattenByName(ov::Vec2(186, 88), "batten_v.png", b2_staticBody);
    addBattenByName(ov::Vec2(294, 88), "batten_v.png", b2_staticBody);
    addTriangle(ov::Vec2(162, 91), "triangleMin.png", false, b2_staticBody);
    addTriangle(ov::Vec2(318, 91), "triangleMin.png", false, b2_staticBody);

    // Steps down and away on either side.
    addBattenByName(ov::Vec2(95, 100), "box2_wood-01.png", b2_staticBody);
    addBattenByName(ov::Vec2(385, 100), "box2_wood-01.png", b2_staticBody);
    addTriangle(ov::Vec2(110, 121), "triangleMin.png", false, b2_staticBody);
    addTriangle(ov::Vec2(370, 121), "triangleMin.png", false, b2_staticBody);
    addTriangle(ov::Vec2(30, 49), "triangleMin.png", false, b2_staticBody);
    addTriangle(ov::Vec2(450, 49), "triangleMin.png", false, b2_staticBody);
}
