// Level 28: a lift shaft at the foot of a ramp. The green egg sits in a cup in the shaft's cap and
// the plain egg in a room under a slot beside the cap; the lift rides up and down below the room's
// floor. A box lies on the cup's rims or drops through the funnel onto the slot's ledges, and the
// tyre settles on the cup's rims; a tyre in the slot does not keep the drops off the plain egg, so
// the tyre roofs the green egg and a box the plain one.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

namespace {
/// Friction of the shaft.
constexpr float kSceneryFriction = 0.1f;
/// Speed the lift sets off upwards with, in metres per second.
constexpr float kLiftSpeed = 0.5f;
/// The shaft's cap, from the picture's top left: it overhangs the wall's outer face by 10 and
/// holds a cup between 3 and 33 across, deep enough that a tyre sits on its rims clear of the egg
/// in it. Under the rest of the cap, 34 down, the shaft holds a room for an egg.
constexpr float kCapOverhang = 10;
constexpr float kCupLeft = 3;
constexpr float kCupRight = 33;
constexpr float kCupDepth = 33;
constexpr float kCapDepth = 34;
/// Where the wall stands on the ramp, from the picture's bottom left: its outer face meets the
/// slope 55.7 up, and the slope ends at the ramp's foot, 21 across and 50 up.
constexpr float kWallOnRamp = 55.7f;
constexpr float kRampFootAcross = 21;
constexpr float kRampFoot = 50;
/// The slot over the room, a box's width and 4 points: a funnel (9 on the left, 4 on the right)
/// from the top down to 15.5, then straight down to two ledges, 25.5 down and 6 wide, that carry a
/// box over the room.
constexpr float kSlotLeft = 51;
constexpr float kSlotRight = 4;
constexpr float kFunnelLeft = 9;
constexpr float kFunnelRight = 4;
constexpr float kFunnelDepth = 15.5f;
constexpr float kLedgeDepth = 25.5f;
constexpr float kLedgeWidth = 6;
constexpr float kLedgeThickness = 2;
/// The room's floor across the shaft, 55.5 down, 2 thick: its underside stays above the lift's top
/// at the highest (166 + 6 = 172).
constexpr float kFloorDepth = 55.5f;
constexpr float kFloorThickness = 2;
} // namespace

void b2Element::showLevel28()
{
    // The ramp is the catalogue's prop: its outline runs from a flat top down to the shaft.
    addImg_9(ov::Vec2(230, 56), 0);

    // The shaft: its left wall stands on the ramp's foot and carries a cap with a cup for the green
    // egg; beside the cap a funnel leads into a slot over a room for the plain egg, with a floor
    // between the room and the lift's way. Both walls have a lip where the lift turns back.
    const ov::Vec2 shaft(398.5f, 104);
    const auto shaftSize = addScenery(*this, "elevator.png", shaft, 1.0f, kSceneryFriction, [](float w, float h) {
        const float wall = -w / 2 + kCapOverhang;
        return std::vector<ov::Vec2>{
            {-w / 2, h / 2},
            {-w / 2, h / 2 - kCapDepth},
            {wall, h / 2 - kCapDepth},
            {wall, -h / 2 + kWallOnRamp},
            {-w / 2 + kRampFootAcross, -h / 2 + kRampFoot},
            {-w / 2 + kRampFootAcross, -h / 2},
            {wall + 15, -h / 2},
            {wall + 15, -h / 2 + 179},
            {wall + 20, -h / 2 + 179},
            {wall + 20, -h / 2 + 193},
            {wall + 12, -h / 2 + 193},
            {wall + 12, h / 2 - kCapDepth},
            {-w / 2 + kSlotLeft + kLedgeWidth, h / 2 - kCapDepth},
            {-w / 2 + kSlotLeft + kLedgeWidth, h / 2 - kLedgeDepth},
            {-w / 2 + kSlotLeft, h / 2 - kLedgeDepth},
            {-w / 2 + kSlotLeft, h / 2 - kFunnelDepth},
            {-w / 2 + kSlotLeft - kFunnelLeft, h / 2},
            {-w / 2 + kCupRight, h / 2},
            {-w / 2 + kCupRight, h / 2 - kCupDepth},
            {-w / 2 + kCupLeft, h / 2 - kCupDepth},
            {-w / 2 + kCupLeft, h / 2},
            {-w / 2, h / 2},
        };
    });
    addOutline(*this, shaftSize, shaft, 1.0f, kSceneryFriction, [](float w, float h) {
        const float wall = -w / 2 + kCapOverhang;
        return std::vector<ov::Vec2>{
            {w / 2 - kSlotRight + kFunnelRight, h / 2},
            {w / 2 - kSlotRight, h / 2 - kFunnelDepth},
            {w / 2 - kSlotRight, h / 2 - kLedgeDepth},
            {w / 2 - kSlotRight - kLedgeWidth, h / 2 - kLedgeDepth},
            {w / 2 - kSlotRight - kLedgeWidth, h / 2 - kLedgeDepth - kLedgeThickness},
            {w / 2 - kSlotRight, h / 2 - kLedgeDepth - kLedgeThickness},
            {w / 2 - kSlotRight, h / 2 - kFloorDepth},
            {wall + 12, h / 2 - kFloorDepth},
            {wall + 12, h / 2 - kFloorDepth - kFloorThickness},
            {w / 2 - kSlotRight, h / 2 - kFloorDepth - kFloorThickness},
            {w / 2 - kSlotRight, -h / 2 + 193},
            {w / 2 - 18, -h / 2 + 193},
            {w / 2 - 18, -h / 2 + 179},
            {w / 2 - 15, -h / 2 + 179},
            {w / 2 - 15, -h / 2},
            {w / 2, -h / 2},
            {w / 2, h / 2},
        };
    });

    addPrismaticJoin(ov::Vec2(403.5f, 15), TAG_LIFT_VERTICAL, kLiftSpeed);

    // The plain egg sits in the room under the slot; the green egg sits in the cup.
    addOrange(ov::Vec2(425, 189.5f), kEggDiameter, false, EGG_COLOR_PLAIN);
    addOrange(ov::Vec2(367, 212), kEggDiameter, false, EGG_COLOR_GREEN);
}
