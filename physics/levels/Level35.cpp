// Level 35: the green egg at the bottom of a brick-walled pit on turf, the plain egg on the ledge
// of a step between a brick post and a column of bricks rising out of the step; two tyres wait
// on a strip of turf between them and roll when a cover strikes them.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

void b2Element::showLevel35()
{
    // The green egg's pit: a strip of turf and a wall of two bricks on end either side.
    addSod(ov::Vec2(90, 60), -1, "img-12.png");
    addOrange(ov::Vec2(90, 89), kEggDiameter, false, EGG_COLOR_GREEN);
    for (const ov::Vec2& p : column(61, 86.5f, 22, 2)) addBlock(p, false, kBrick, kUpright);
    for (const ov::Vec2& p : column(119, 86.5f, 22, 2)) addBlock(p, false, kBrick, kUpright);

    // The two tyres on their strip.
    addSod(ov::Vec2(240, 90), -1, "img-12.png");
    addTyreByName(ov::Vec2(214, 131.5f), false, "tyre_2.png");
    addTyreByName(ov::Vec2(266, 131.5f), false, "tyre_2.png");
    addSod(ov::Vec2(288, 50), -1, "img-12.png");

    // The plain egg's ledge: a post of two bricks on end on it and a column of eight in its step.
    addImg_8L_8R(ov::Vec2(390, 80), TAG_TRIPOD_LEFT);
    addOrange(ov::Vec2(394, 123.5f), kEggDiameter, false, EGG_COLOR_PLAIN);
    for (const ov::Vec2& p : column(365, 121, 22, 2)) addBlock(p, false, kBrick, kUpright);

    // A pile of bricks at the left edge.
    for (const ov::Vec2& p : column(20, 90, 12, 6)) addBlock(p, false, kBrick, kFlat);
    for (const ov::Vec2& p : column(428.5f, 68, 12, 8)) addBlock(p, false, kBrick, kFlat);
}
