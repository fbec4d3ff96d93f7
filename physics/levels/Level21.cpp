// Level 21: a strip of turf with two barrels standing on end; one egg sits in the slot between
// them, the other outside the right barrel, open to the sky on its far side.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

void b2Element::showLevel21()
{
    addSod(ov::Vec2(240, -40), 300, "sod_0.png");

    addBarrelByName(ov::Vec2(208, 52), false, TAG_BARREL, "Barrel_2.png");
    addBarrelByName(ov::Vec2(272, 52), false, TAG_BARREL, "Barrel_2.png");

    addOrange(ov::Vec2(240, 44), kEggDiameter, false, EGG_COLOR_PLAIN);
    addOrange(ov::Vec2(304, 44), kEggDiameter, false, EGG_COLOR_GREEN);
}
