// Level 18: the egg on top of a brick pyramid between two tall posts; high over it a bar turns
// without end and bats away whatever falls through its circle.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

void b2Element::showLevel18()
{
    // Courses of nine bricks up to four, each half a brick in from the one below.
    for (int course = 0; course < 6; ++course)
        for (const ov::Vec2& p : row(47 + 12 * float(course), 152 + 11 * float(course), 22, 9 - course))
            addBlock(p, false, kBrick, kFlat);

    // Two posts stand on the course below the top one, at either end of it.
    addBattenBlown(ov::Vec2(192, 131), ov::Size(8, 60), false, b2_staticBody);
    addBattenBlown(ov::Vec2(288, 131), ov::Size(8, 60), false, b2_staticBody);
    // A fixed wheel on a shelf off to the left.
    addBatten(ov::Vec2(110, 132), ov::Size(40, 8), false, b2_staticBody);
    addGearWheel(ov::Vec2(110, 149.5f), 28, false, b2_staticBody);

    addRotaJoint(ov::Vec2(240, 250), true);

    addOrange(ov::Vec2(210, 126.5f), kEggDiameter, false, EGG_COLOR_PLAIN);
}
