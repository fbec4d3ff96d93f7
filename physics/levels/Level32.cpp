// Level 32: two eggs balanced on fixed balls above shelves; between them two balls on ropes lie
// cradled by a bomb and a brick over the posts their ropes are tied to. Everything but the braces
// and the turf sits 40 points lower than it first did: with the eggs' tops at 232 a tyre laid on
// an egg stays under the height the crow's drops are born at, and an egg knocked off its ball can
// hide on the batten under its shelf.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

namespace {
/// Diameter of the fixed balls under the eggs, in pixels.
constexpr float kBallDiameter = 38;
/// Friction of every outline of this level.
constexpr float kOutlineFriction = 1.0f;
/// Height of the posts the ropes are tied to, in pixels.
constexpr float kPostHeight = 66;
} // namespace

void b2Element::showLevel32()
{
    addBattenByName(ov::Vec2(85, 128), "box2_wood-01.png", b2_staticBody);
    addBattenByName(ov::Vec2(395, 128), "box2_wood-01.png", b2_staticBody);
    addBall(ov::Vec2(95, 186), kBallDiameter, false, b2_staticBody, "ball.png");
    addBall(ov::Vec2(385, 186), kBallDiameter, false, b2_staticBody, "ball.png");

    addOrange(ov::Vec2(95, 226), kEggDiameter, false, EGG_COLOR_PLAIN);
    addOrange(ov::Vec2(385, 226), kEggDiameter, false, EGG_COLOR_GREEN);

    // Shelves with a step at their inner ends, where the bombs lie.
    addScenery(*this, "img-14-L.png", ov::Vec2(125, 164), 1.0f, kOutlineFriction,
               outlineRun(shape::beamLeftOutline<float>, 0, 6));
    addScenery(*this, "img-14-R.png", ov::Vec2(355, 164), 1.0f, kOutlineFriction,
               outlineRun(shape::beamRightOutline<float>, 0, 6));

    addBlock(ov::Vec2(214, 164), false, kBrick, kFlat);
    addBlock(ov::Vec2(266, 164), false, kBrick, kFlat);
    addbomb(ov::Vec2(165, 175), kBombDiameter, false);
    addbomb(ov::Vec2(315, 175), kBombDiameter, false);

    addRope("ball.png", ov::Vec2(190, 106), ov::Vec2(190, 185), TAG_BALL);
    addRope("ball.png", ov::Vec2(290, 106), ov::Vec2(290, 185), TAG_BALL);

    // The posts the ropes are tied to: a bare edge up from each post's foot.
    const std::vector<ov::Vec2> post{{0, 0}, {0, kPostHeight}};
    addBodyByPixelPoints(ov::Vec2(190, 46), 1.0f, kOutlineFriction, post, nullptr);
    addBodyByPixelPoints(ov::Vec2(290, 46), 1.0f, kOutlineFriction, post, nullptr);

    // Braces from the screen's sides down to the ground.
    addScenery(*this, "img-14-2L.png", ov::Vec2(54, 120), 1.0f, kOutlineFriction,
               closedOutline(shape::strutLeftOutline<float>));
    addScenery(*this, "img-14-2R.png", ov::Vec2(426, 120), 1.0f, kOutlineFriction,
               closedOutline(shape::strutRightOutline<float>));

    addSod(ov::Vec2(240, 20), 66, "sod_0.png");
    addSod(ov::Vec2(147, 20), 129, "sod_0.png");
    addSod(ov::Vec2(333, 20), 129, "sod_0.png");
}
