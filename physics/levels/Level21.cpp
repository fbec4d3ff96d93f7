// Level 21: a strip of turf with two barrels standing on end, the two eggs side by side in the
// gap between them.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

void b2Element::showLevel21()
{
    addSod(ov::Vec2(240, -40), 300, "sod_0.png");

    addBarrelByName(ov::Vec2(195, 52), false, TAG_BARREL, "Barrel_2.png");
    addBarrelByName(ov::Vec2(285, 52), false, TAG_BARREL, "Barrel_2.png");

    addOrange(ov::Vec2(226, 44), kEggDiameter, false, EGG_COLOR_PLAIN);
    addOrange(ov::Vec2(254, 44), kEggDiameter, false, EGG_COLOR_GREEN);
}
