// Level 38: an egg alone on a slim brick pedestal, a tall post beside it on the right. A plank
// stands on a nail on the left, leaning back against a batten; its nail sits so low over its
// column of bricks that, knocked to the right, its foot jams on the bricks and it stops short of
// the egg. A cover laid on the egg alone throws it off; one leaned across the egg from the plank
// or the post roofs it. A free cross turns on its pin on the left, and the rain keeps it turning.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

namespace {
/// Angle the plank stands at, in degrees: leaning back a little past upright.
constexpr float kPlankAngle = 100;
/// Angle of the brick on the right, in radians.
constexpr float kTiltedBrickAngle = 0.5f;
} // namespace

void b2Element::showLevel38()
{
    // The pedestal and the egg; an egg knocked off it drops through the slot on its left.
    for (const ov::Vec2& p : column(300, 44, 12, 5)) addBlock(p, false, kBrick, kFlat);
    addOrange(ov::Vec2(300, 111.5f), kEggDiameter, false, EGG_COLOR_PLAIN);

    // The plank on its nail, over a column of bricks, leaning on a batten; the post beside the egg.
    for (const ov::Vec2& p : column(250, 44, 12, 8)) addBlock(p, false, kBrick, kFlat);
    addSwitchJoint(ov::Vec2(250 - 7.4f, 138 + 41.9f), kPlankAngle, "box2_wood-01.png");
    addBatten(ov::Vec2(228, 170), ov::Size(10, 24), false, b2_staticBody);
    addBatten(ov::Vec2(335, 92), ov::Size(10, 80), false, b2_staticBody);

    // A shelf on the right on a footing of picture-only bricks, with a brick tipped up at its end.
    for (const ov::Vec2& p : row(32, 371, 22, 4)) addBlock(p, true, kBrick, kFlat);
    for (const ov::Vec2& p : row(32, 150, 22, 4)) addBlock(p, true, kBrick, kFlat);
    for (const ov::Vec2& p : row(44, 360, 22, 4)) addBlock(p, false, kBrick, kFlat);
    for (const ov::Vec2& p : row(44, 139, 22, 4)) addBlock(p, false, kBrick, kFlat);
    addBlockByAngle(ov::Vec2(440, 56), kBrick, kFlat, kTiltedBrickAngle);
    addRoodJoint(ov::Vec2(110, 110), false);
}
