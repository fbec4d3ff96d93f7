// Level 40: two eggs, each in a pit under a gap between turf banks, and between them a scoop that
// a motor turns slowly round its pin, sweeping through where the covers fall.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

void b2Element::showLevel40()
{
    // The green egg's pit on the left: a bed of turf and two banks with a gap above the egg.
    addSod(ov::Vec2(100, 60), 60, "sod_0.png");
    addOrange(ov::Vec2(100, 84), kEggDiameter, false, EGG_COLOR_GREEN);
    addSod(ov::Vec2(47, 120), 60, "sod_0.png");
    addSod(ov::Vec2(143, 125), 40, "sod_0.png");

    // The plain egg's pit on the right: its inner bank is a single brick on end.
    addSod(ov::Vec2(380, 60), 60, "sod_0.png");
    addOrange(ov::Vec2(380, 84), kEggDiameter, false, EGG_COLOR_PLAIN);
    addSod(ov::Vec2(433, 120), 60, "sod_0.png");
    addBlock(ov::Vec2(351, 119.5f), false, kBrick, kUpright);

    addMoveJoint(ov::Vec2(240, 175), true);
}
