// Level 26: two stone pillars of different heights, each with a slot in its top that holds an egg;
// a brick stands on the inner edge of each, over the gap between them.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

namespace {
/// Friction of the pillars.
constexpr float kStoneFriction = 0.3f;
} // namespace

void b2Element::showLevel26()
{
    // Each pillar's outline runs up its outer side, into and out of its slot and down its inner
    // side; the right pillar is 30 points lower.
    const ov::Vec2 pillars(240, 90);
    const auto pillarsSize =
        addScenery(*this, "img-7.png", pillars, 1.0f, kStoneFriction, closedOutline(shape::leftPillarOutline<float>));
    addOutline(*this, pillarsSize, pillars, 1.0f, kStoneFriction, closedOutline(shape::rightPillarOutline<float>));

    addBlock(ov::Vec2(182, 161), false, kBrick, kUpright);
    addBlock(ov::Vec2(298, 131), false, kBrick, kUpright);

    addOrange(ov::Vec2(156, 123.5f), kEggDiameter, false, EGG_COLOR_PLAIN);
    addOrange(ov::Vec2(324, 93.5f), kEggDiameter, false, EGG_COLOR_GREEN);
}
