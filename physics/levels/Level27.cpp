// Level 27: two stone blocks face each other over a strip of turf, an egg in the step of each;
// two bombs lie in the gap between them, right under the eggs, and a bracket standing at
// the top of each step carries a wooden box. The gap is narrower than two tyres: a tyre dropped
// a little to one side of the middle comes to rest on both eggs, just clear of the bombs, and
// the next tyres, wedged on it against the brackets' legs, close the gap over the eggs. A tyre
// dropped dead in the middle, or piled on carelessly, presses down onto the bombs.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

namespace {
/// Friction of the stone blocks and the brackets.
constexpr float kStoneFriction = 0.1f;
constexpr float kBracketFriction = 0.3f;
} // namespace

void b2Element::showLevel27()
{
    addSod(ov::Vec2(240, -30), 280, "sod_0.png");

    // Each block's outline runs up its outer side, along its top, down into the step facing the
    // middle and across the step's floor to the inner edge.
    addScenery(*this, "img-8L.png", ov::Vec2(167.5f, 65.5f), 1.0f, kStoneFriction,
               outlineRun(shape::stepLeftOutline<float>, 5, 6));
    addScenery(*this, "img-8R.png", ov::Vec2(312.5f, 65.5f), 1.0f, kStoneFriction,
               outlineRun(shape::stepRightOutline<float>, 5, 6));

    // The brackets stand on their legs at the tops of the steps, their arms and braces reaching
    // out over the blocks.
    addScenery(*this, "bracket-2.png", ov::Vec2(164.5f, 125.5f), 1.0f, kBracketFriction, [](float w, float h) {
        return std::vector<ov::Vec2>{
            {w / 2, -h / 2},          {w / 2, h / 2},           {-w / 2, h / 2},      {-w / 2, h / 2 - 10},
            {-w / 2 + 6, h / 2 - 10}, {w / 2 - 10, -h / 2 + 6}, {w / 2 - 10, -h / 2}, {w / 2, -h / 2},
        };
    });
    addScenery(*this, "bracket.png", ov::Vec2(315.5f, 125.5f), 1.0f, kBracketFriction, [](float w, float h) {
        return std::vector<ov::Vec2>{
            {-w / 2, -h / 2},        {-w / 2, h / 2},           {w / 2, h / 2},        {w / 2, h / 2 - 10},
            {w / 2 - 6, h / 2 - 10}, {-w / 2 + 10, -h / 2 + 6}, {-w / 2 + 10, -h / 2}, {-w / 2, -h / 2},
        };
    });
    addbomb(ov::Vec2(229, 45.5f), kBombDiameter, false);
    addbomb(ov::Vec2(251, 45.5f), kBombDiameter, false);
    addWoodBoxByName("woodBox_2.png", ov::Vec2(164.5f, 175), false);
    addWoodBoxByName("woodBox_2.png", ov::Vec2(315.5f, 175), false);

    addOrange(ov::Vec2(208, 61), kEggDiameter, false, EGG_COLOR_PLAIN);
    addOrange(ov::Vec2(272, 61), kEggDiameter, false, EGG_COLOR_GREEN);
}
