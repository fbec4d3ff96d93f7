// Level 28: an egg on a ramp that runs down into a lift shaft; the lift rides up and down and a
// second egg sits on the shaft's wall.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

namespace {
/// Friction of the shaft.
constexpr float kSceneryFriction = 0.1f;
/// Speed the lift sets off upwards with, in metres per second.
constexpr float kLiftSpeed = 0.5f;
/// Where the shaft's left wall stands on the ramp, from the picture's bottom left: its outer face
/// meets the slope 55.7 up, and the slope ends at the ramp's foot, 11 across and 50 up.
constexpr float kWallOnRamp = 55.7f;
constexpr float kRampFootAcross = 11;
constexpr float kRampFoot = 50;
/// The cap on the left wall, from the wall's outer face: its width (to the mouth), and the cup in
/// it, its two sides and its depth: an egg's height, so the egg's top is level with the rims.
constexpr float kCapWidth = 61;
constexpr float kCupLeft = 3;
constexpr float kCupRight = 33;
constexpr float kCupDepth = 27;
/// The floor across the shaft under the cap, from the picture's top: deep enough for an egg below
/// the cap, and its underside above the lift's top at the highest (166 + 6 = 172).
constexpr float kFloorDepth = 55.5f;
constexpr float kFloorThickness = 2;
} // namespace

void b2Element::showLevel28()
{
    // The ramp is the catalogue's prop: its outline runs from a flat top down to the shaft.
    addImg_9(ov::Vec2(230, 56), 0);

    // The shaft: its left wall stands on the ramp's foot and carries a cap over the lift's way,
    // with a cup in the cap for the green egg and a mouth between the cap and the right wall. Both
    // walls have a lip where the lift turns back.
    const ov::Vec2 shaft(403.5f, 104);
    const auto shaftSize = addScenery(*this, "elevator.png", shaft, 1.0f, kSceneryFriction, [](float w, float h) {
        return std::vector<ov::Vec2>{
            {-w / 2, h / 2},
            {-w / 2, -h / 2 + kWallOnRamp},
            {-w / 2 + kRampFootAcross, -h / 2 + kRampFoot},
            {-w / 2 + kRampFootAcross, -h / 2},
            {-w / 2 + 15, -h / 2},
            {-w / 2 + 15, -h / 2 + 179},
            {-w / 2 + 20, -h / 2 + 179},
            {-w / 2 + 20, -h / 2 + 193},
            {-w / 2 + 12, -h / 2 + 193},
            {-w / 2 + 12, h / 2 - kCupDepth},
            {-w / 2 + kCapWidth, h / 2 - kCupDepth},
            {-w / 2 + kCapWidth, h / 2},
            {-w / 2 + kCupRight, h / 2},
            {-w / 2 + kCupRight, h / 2 - kCupDepth},
            {-w / 2 + kCupLeft, h / 2 - kCupDepth},
            {-w / 2 + kCupLeft, h / 2},
            {-w / 2, h / 2},
        };
    });
    addOutline(*this, shaftSize, shaft, 1.0f, kSceneryFriction, [](float w, float h) {
        return std::vector<ov::Vec2>{
            {w / 2, h / 2},
            {w / 2 - 8, h / 2},
            {w / 2 - 8, h / 2 - kFloorDepth},
            {-w / 2 + 12, h / 2 - kFloorDepth},
            {-w / 2 + 12, h / 2 - kFloorDepth - kFloorThickness},
            {w / 2 - 8, h / 2 - kFloorDepth - kFloorThickness},
            {w / 2 - 8, -h / 2 + 193},
            {w / 2 - 18, -h / 2 + 193},
            {w / 2 - 18, -h / 2 + 179},
            {w / 2 - 15, -h / 2 + 179},
            {w / 2 - 15, -h / 2},
            {w / 2, -h / 2},
            {w / 2, h / 2},
        };
    });

    addPrismaticJoin(ov::Vec2(403.5f, 15), TAG_LIFT_VERTICAL, kLiftSpeed);

    // The plain egg sits on the floor under the mouth; the green egg sits in the cup.
    addOrange(ov::Vec2(426, 189.5f), kEggDiameter, false, EGG_COLOR_PLAIN);
    addOrange(ov::Vec2(377, 218), kEggDiameter, false, EGG_COLOR_GREEN);
}
