// Level 25: a stone trough with two eggs on its floor, open to the sky between its pillars.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

void b2Element::showLevel25()
{
    // The trough: up its outer left side, over the left pillar, down to the floor, across it,
    // over the right pillar and down its outer right side.
    addScenery(*this, "img-6.png", ov::Vec2(240, 70), 1.0f, 0.2f, closedOutline(shape::pitOutline<float>, 7));

    addOrange(ov::Vec2(200, 53.5f), kEggDiameter, false, EGG_COLOR_PLAIN);
    addOrange(ov::Vec2(280, 53.5f), kEggDiameter, false, EGG_COLOR_GREEN);
}
