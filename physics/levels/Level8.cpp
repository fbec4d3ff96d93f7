// Level 8: two eggs in the cells of a wall of long bricks: a narrow cell on the left, a wide one
// on the right where a wheel leans on the middle wall and a post closes the far end.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

namespace {
/// The long brick this level is built of.
constexpr ov::Size kLongBrick(34, 12);
} // namespace

void b2Element::showLevel8()
{
    addBlock(ov::Vec2(189, 35), true, kLongBrick, kFlat);
    for (const ov::Vec2& p : row(47, 155, 34, 8)) addBlock(p, false, kLongBrick, kFlat);
    for (const ov::Vec2& p : column(155, 59, 12, 3)) addBlock(p, false, kLongBrick, kFlat);
    for (const ov::Vec2& p : column(223, 59, 12, 3)) addBlock(p, false, kLongBrick, kFlat);
    addBlock(ov::Vec2(393, 59), false, kLongBrick, kFlat);

    // A post on the end wall closes the wide cell.
    addBatten(ov::Vec2(380, 95), ov::Size(8, 60), false, b2_staticBody);
    addGearWheel(ov::Vec2(260.5f, 73), 40, false, b2_dynamicBody);

    addOrange(ov::Vec2(189, 67), kEggDiameter, false, EGG_COLOR_PLAIN);
    addOrange(ov::Vec2(359, 67), kEggDiameter, false, EGG_COLOR_GREEN);
}
