// Level 29: a girder climbing to a rail of three pads, a car parked on a slab below it, a switch
// arm at the girder's foot and turf along the ground.

#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

namespace {
/// Friction of the girder and its pads.
constexpr float kGirderFriction = 0.15f;
/// Friction of the slab the car stands on.
constexpr float kSlabFriction = 0.08f;
/// Angle the switch arm starts at, in degrees.
constexpr float kSwitchAngle = 13;
} // namespace

void b2Element::showLevel29()
{
    const ov::Vec2 girder(170, 150);
    const auto girderSize = addScenery(*this, "img-10.png", girder, 1.0f, kGirderFriction, [](float w, float h) {
        return std::vector<ov::Vec2>{
            {w / 2 - 103.9f, h / 2},   {w / 2 - 118, h / 2},         {-w / 2, -h / 2 + 37},
            {-w / 2, -h / 2},          {-w / 2 + 17, -h / 2},        {-w / 2 + 17, -h / 2 + 30},
            {w / 2 - 118, h / 2 - 16}, {w / 2 - 103.9f, h / 2 - 16}, {w / 2 - 103.9f, h / 2},
        };
    });
    addOutline(*this, girderSize, girder, 1.0f, kGirderFriction, [](float w, float h) {
        return std::vector<ov::Vec2>{
            {w / 2 - 46, h / 2},      {w / 2 - 76.5f, h / 2}, {w / 2 - 76.5f, h / 2 - 16},
            {w / 2 - 46, h / 2 - 16}, {w / 2 - 46, h / 2},
        };
    });
    addOutline(*this, girderSize, girder, 1.0f, kGirderFriction, [](float w, float h) {
        return std::vector<ov::Vec2>{
            {w / 2, h / 2}, {w / 2 - 18.5f, h / 2}, {w / 2 - 18.7f, h / 2 - 16}, {w / 2, h / 2 - 16}, {w / 2, h / 2},
        };
    });

    addScenery(*this, "img-10-1.png", ov::Vec2(295.5f, 92.5f), 1.0f, kSlabFriction, [](float w, float h) {
        return std::vector<ov::Vec2>{
            {w / 2, h / 2},           {w / 2 - 213, h / 2},      {-w / 2, h / 2 - 11},
            {-w / 2 + 3, h / 2 - 25}, {w / 2 - 213, h / 2 - 15}, {w / 2, h / 2 - 15},
            {w / 2, h / 2},
        };
    });

    addSwitchJoint(ov::Vec2(99.5f, 84), kSwitchAngle, "join_batten.png");
    addCar(ov::Vec2(330, 150));

    addSod(ov::Vec2(60, -30), 190, "sod_0.png");
    addSod(ov::Vec2(195, 19), 54, "sod_0.png");
    addSod(ov::Vec2(280, 19), 48, "sod_0.png");
    addSod(ov::Vec2(435, 50), 190, "sod_0.png");

    addOrange(ov::Vec2(225, 199), kEggDiameter, false, EGG_COLOR_PLAIN);
    addOrange(ov::Vec2(282, 193), kEggDiameter, false, EGG_COLOR_GREEN);
}
