// Level 14: two egg towers of bricks leaning out and back in, a turning cross between them.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

#include <iterator>

using namespace levels;

void b2Element::showLevel14()
{
    addOrange(ov::Vec2(157, 198), kEggDiameter, false, EGG_COLOR_PLAIN);
    addOrange(ov::Vec2(323, 198), kEggDiameter, false, EGG_COLOR_GREEN);

    addBlock(ov::Vec2(157, 168), false, kBrick, kFlat);
    addBlock(ov::Vec2(323, 168), false, kBrick, kFlat);

    const ov::Size plank(73, 19);
    addBatten(ov::Vec2(131, 154.5f), plank, false, b2_dynamicBody);
    addBatten(ov::Vec2(348, 154.5f), plank, false, b2_dynamicBody);

    addBlock(ov::Vec2(157, 139), false, kBrick, kFlat);
    addBlock(ov::Vec2(323, 139), false, kBrick, kFlat);

    // Each tower: courses of three bricks from y 127 down to y 31, leaning out by a third of a
    // brick per course down to y 79 and back in below; the right tower mirrors the left.
    const float leftStart[] = {113, 105.667f, 98.333f, 91, 83.667f, 91, 98.333f, 105.667f, 113};
    const float rightStart[] = {323, 330.333f, 337.667f, 345, 352.333f, 345, 337.667f, 330.333f, 323};
    static_assert(sizeof(leftStart) == sizeof(rightStart));
    for (size_t course = 0; course < std::size(leftStart); ++course) {
        const float y = 127 - 12 * float(course);
        for (const ov::Vec2& p : row(y, leftStart[course], 22, 3)) addBlock(p, false, kBrick, kFlat);
        for (const ov::Vec2& p : row(y, rightStart[course], 22, 3)) addBlock(p, false, kBrick, kFlat);
    }

    for (const ov::Vec2& p : row(19, 119, 22, 12)) addBlock(p, false, kBrick, kFlat);
    for (const ov::Vec2& p : row(31, 218, 22, 3)) addBlock(p, false, kBrick, kFlat);
    addBlock(ov::Vec2(229, 43), false, kBrick, kFlat);
    addBlock(ov::Vec2(251, 43), false, kBrick, kFlat);
    addBlock(ov::Vec2(240, 55), false, kBrick, kFlat);

    addRoodJoint(ov::Vec2(240, 160), true);
    addTriangle(ov::Vec2(455, 160), "triangleMin.png", false, b2_staticBody);
}
