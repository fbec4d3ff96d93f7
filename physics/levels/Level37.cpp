// Level 37: the green egg in a pit between two brick posts with a bomb on each post's top. A lift
// shuttles across above the posts; barrels stand beside the pit and on the shelves to the sides,
// ready to tip onto a bomb. A tyre dropped into the pit shoulders both bombs off the posts, and they
// go off clear of the egg; the wooden box dropped after them leans over the egg against a post.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

namespace {
/// Speed the lift sets off to the right with, in metres per second.
constexpr float kLiftSpeed = 1.5f;
} // namespace

void b2Element::showLevel37()
{
    // The pit: a bank of turf, the egg, and three bricks on either side.
    addSod(ov::Vec2(240, 40), 200, "sod_0.png");
    addOrange(ov::Vec2(240, 99), kEggDiameter, false, EGG_COLOR_GREEN);
    for (const ov::Vec2& p : column(206, 91.5f, 12, 3)) addBlock(p, false, kBrick, kFlat);
    for (const ov::Vec2& p : column(274, 91.5f, 12, 3)) addBlock(p, false, kBrick, kFlat);
    addbomb(ov::Vec2(206, 131.5f), kBombDiameter, false);
    addbomb(ov::Vec2(274, 131.5f), kBombDiameter, false);
    addBarrelByName(ov::Vec2(163, 107.5f), false, TAG_BARREL, "Barrel_2.png");
    addBarrelByName(ov::Vec2(317, 107.5f), false, TAG_BARREL, "Barrel_2.png");

    // The shelf on the left: a row of bricks with the wooden box on it.
    for (const ov::Vec2& p : row(60, 40, 22, 5)) addBlock(p, false, kBrick, kFlat);
    addWoodBoxByName("woodBox_2.png", ov::Vec2(80, 86), false);

    // The shelf on the right: the notched board on a row of bricks, a barrel on it.
    for (const ov::Vec2& p : row(52, 345, 22, 6)) addBlock(p, false, kBrick, kFlat);
    addImg_22(ov::Vec2(400, 70));
    addBarrelByName(ov::Vec2(380, 95), false, TAG_BARREL, "Barrel_2.png");
    addBlock(ov::Vec2(430, 79), false, kBrick, kFlat);
    addBlock(ov::Vec2(430, 91), false, kBrick, kFlat);

    addPrismaticJoin(ov::Vec2(55, 168), TAG_LIFT_HORIZONTAL, kLiftSpeed);
}
