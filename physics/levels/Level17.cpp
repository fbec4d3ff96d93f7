// Level 17: steps of battens climbing to a free turning cross; the egg waits on the last step.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

void b2Element::showLevel17()
{
    // Four steps each side, narrower and 5 pixels higher towards the middle.
    addBattenBlown(ov::Vec2(63, 102), ov::Size(37, 10), false, b2_staticBody);
    addBattenBlown(ov::Vec2(417, 102), ov::Size(37, 10), false, b2_staticBody);
    addBattenBlown(ov::Vec2(97, 107), ov::Size(31, 10), false, b2_staticBody);
    addBattenBlown(ov::Vec2(383, 107), ov::Size(31, 10), false, b2_staticBody);
    addBattenBlown(ov::Vec2(125, 112), ov::Size(25, 10), false, b2_staticBody);
    addBattenBlown(ov::Vec2(355, 112), ov::Size(25, 10), false, b2_staticBody);
    addBattenBlown(ov::Vec2(147, 117), ov::Size(19, 10), false, b2_staticBody);
    addBattenBlown(ov::Vec2(333, 117), ov::Size(19, 10), false, b2_staticBody);

    for (const ov::Vec2& p : column(55, 91, -12, 6)) addBlock(p, false, kBrick, kFlat);
    for (const ov::Vec2& p : column(425, 91, -12, 6)) addBlock(p, false, kBrick, kFlat);
    for (const ov::Vec2& p : row(24, 128, 22, 5)) addBlock(p, false, kBrick, kFlat);
    for (const ov::Vec2& p : row(24, 264, 22, 5)) addBlock(p, false, kBrick, kFlat);
    addBlock(ov::Vec2(216, 36), false, kBrick, kFlat);
    addBlock(ov::Vec2(264, 36), false, kBrick, kFlat);

    addRoodJoint(ov::Vec2(240, 119), false);

    addOrange(ov::Vec2(332, 137), kEggDiameter, false, EGG_COLOR_PLAIN);
}
