// Level 40: draft.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

void b2Element::showLevel40()
{
    addSod(ov::Vec2(140, 68.5f), 30, "sod_0.png");
    addOrange(ov::Vec2(140, 85), kEggDiameter, false, EGG_COLOR_GREEN);
    addBlock(ov::Vec2(140, 110), false, kBrick, kUpright);
    addSod(ov::Vec2(79, 109), 34, "sod_0.png");
    addSod(ov::Vec2(204, 107.5f), 40, "sod_0.png");

    addSod(ov::Vec2(233, 71), 30, "sod_0.png");
    addOrange(ov::Vec2(233, 87.5f), kEggDiameter, false, EGG_COLOR_PLAIN);
    addSod(ov::Vec2(259, 109), 34, "sod_0.png");

    addMoveJoint(ov::Vec2(430, 175), true);
}
