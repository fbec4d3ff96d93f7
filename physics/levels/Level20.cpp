// Level 20: the egg at the bottom of a narrow brick pit under a triangle; beside the pit a tipping
// post stands balanced on its pin, a drum against it on the far side, a wood box and a barrel beyond.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

void b2Element::showLevel20()
{
    // The pit: its floor and left wall, each on its own supports.
    for (const ov::Vec2& p : row(71, 185, 22, 2)) addBlock(p, false, kBrick, kFlat);
    for (const ov::Vec2& p : column(185, 59, -12, 2)) addBlock(p, false, kBrick, kFlat);
    for (const ov::Vec2& p : column(207, 59, -12, 2)) addBlock(p, false, kBrick, kFlat);
    for (const ov::Vec2& p : column(163, 107, -12, 6)) addBlock(p, false, kBrick, kFlat);
    addBlock(ov::Vec2(163, 35), true, kBrick, kFlat);
    addTriangle(ov::Vec2(163, 128), "triangleMin.png", false, b2_staticBody);
    addBatten(ov::Vec2(137, 109), ov::Size(30, 8), false, b2_staticBody);
    addBatten(ov::Vec2(134, 117), ov::Size(20, 8), false, b2_dynamicBody);

    // The floor right of the pit, on two courses under its near end and two columns under its far
    // end.
    for (const ov::Vec2& p : row(107, 229, 22, 8)) addBlock(p, false, kBrick, kFlat);
    addBlock(ov::Vec2(229, 95), false, kBrick, kFlat);
    addBlock(ov::Vec2(251, 95), false, kBrick, kFlat);
    for (float x : {361.0f, 383.0f})
        for (const ov::Vec2& p : column(x, 95, -12, 4)) addBlock(p, false, kBrick, kFlat);

    addSinkerJoint(ov::Vec2(229, 155.5f));
    addBarrel(ov::Vec2(262, 142), false, TAG_DRUM);
    addWoodBox(ov::Vec2(356, 151), false);
    addBarrel(ov::Vec2(356, 211), false, TAG_BARREL);

    addOrange(ov::Vec2(196, 90.5f), kEggDiameter, false, EGG_COLOR_PLAIN);
}
