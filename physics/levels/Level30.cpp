// Level 30: two stone blocks of different heights over a strip of turf, a house against the taller
// one and a brick wall standing a little off the far end of the lower one, so that the egg sits in the
// slot between block and wall. On the lower block a bomb lies at the near edge with a brick kerb
// between it and the egg; a ball and a wooden box wait on the taller block. The rain lights a bare
// bomb and its blast reaches the egg, but a wooden box never lights it: the box can shove the bomb
// off the ledge into the pit between the blocks, where it goes off harmlessly, while the egg in its
// slot is easy to roof over.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

namespace {
/// Friction of the stone blocks and the wall.
constexpr float kStoneFriction = 0.3f;
/// Diameter of the ball, in pixels.
constexpr float kBallDiameter = 38;
} // namespace

void b2Element::showLevel30()
{
    addSod(ov::Vec2(240, -60), 400, "sod_0.png");

    // The blocks: the taller on the left, the lower on the right, each outline up one side, over
    // the top and down the other.
    const ov::Vec2 blocks(240, 85.5f);
    const auto blocksSize =
        addScenery(*this, "img-11.png", blocks, 1.0f, kStoneFriction, closedOutline(shape::leftBlockOutline<float>, 3));
    addOutline(*this, blocksSize, blocks, 1.0f, kStoneFriction, closedOutline(shape::rightBlockOutline<float>, 3));
    addScenery(*this, "wall-11.png", ov::Vec2(365, 115.5f), 1.0f, kStoneFriction, [](float w, float h) {
        return std::vector<ov::Vec2>{
            {-w / 2, -h / 2}, {-w / 2, h / 2}, {w / 2, h / 2}, {w / 2, -h / 2}, {-w / 2, -h / 2},
        };
    });
    addHouse(ov::Vec2(90, 90.5f));

    addBlock(ov::Vec2(296, 106.5f), false, kBrick, kUpright);
    addbomb(ov::Vec2(280, 105.5f), kBombDiameter, false);
    addBall(ov::Vec2(160, 154.5f), kBallDiameter, false, b2_dynamicBody, "ball.png");
    addWoodBoxByName("woodBox_2.png", ov::Vec2(190, 155), false);

    addOrange(ov::Vec2(341.5f, 109), kEggDiameter, false, EGG_COLOR_PLAIN);
}
