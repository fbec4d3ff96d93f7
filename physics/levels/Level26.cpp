// Level 26: two stone pillars of different heights with a wide gap between them; an egg stands on
// each, against a brick kerb at the pillar's outer edge.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

namespace {
/// Friction of the pillars.
constexpr float kStoneFriction = 0.3f;
} // namespace

void b2Element::showLevel26()
{
    // The left pillar is the picture's full height, the right one 30 points lower; each outline
    // runs up one side, over the top and down the other.
    const ov::Vec2 pillars(240, 100);
    const auto pillarsSize = addScenery(*this, "img-7.png", pillars, 1.0f, kStoneFriction, [](float w, float h) {
        return std::vector<ov::Vec2>{
            {-w / 2, -h / 2}, {-w / 2, h / 2}, {-w / 2 + 50, h / 2}, {-w / 2 + 50, -h / 2}, {-w / 2, -h / 2},
        };
    });
    addOutline(*this, pillarsSize, pillars, 1.0f, kStoneFriction, [](float w, float h) {
        return std::vector<ov::Vec2>{
            {w / 2 - 50, -h / 2}, {w / 2 - 50, h / 2 - 30}, {w / 2, h / 2 - 30}, {w / 2, -h / 2}, {w / 2 - 50, -h / 2},
        };
    });

    addBlock(ov::Vec2(136, 171), false, kBrick, kUpright);
    addBlock(ov::Vec2(344, 141), false, kBrick, kUpright);

    addOrange(ov::Vec2(155.5f, 173.5f), kEggDiameter, false, EGG_COLOR_PLAIN);
    addOrange(ov::Vec2(324.5f, 143.5f), kEggDiameter, false, EGG_COLOR_GREEN);
}
