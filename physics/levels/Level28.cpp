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
} // namespace

void b2Element::showLevel28()
{
    // The ramp is the catalogue's prop: its outline runs from a flat top down to the shaft.
    addImg_9(ov::Vec2(230, 56), 0);

    // The shaft: its left wall hangs from the top and leaves the ramp's way in open below; both
    // walls have a lip where the lift turns back.
    const ov::Vec2 shaft(433.5f, 99);
    const auto shaftSize = addScenery(*this, "elevator.png", shaft, 1.0f, kSceneryFriction, [](float w, float h) {
        return std::vector<ov::Vec2>{
            {-w / 2, h / 2},
            {-w / 2, -h / 2 + 76},
            {-w / 2 + 15, -h / 2 + 76},
            {-w / 2 + 15, -h / 2 + 179},
            {-w / 2 + 20, -h / 2 + 179},
            {-w / 2 + 20, -h / 2 + 193},
            {-w / 2 + 12, -h / 2 + 193},
            {-w / 2 + 12, h / 2},
            {-w / 2, h / 2},
        };
    });
    addOutline(*this, shaftSize, shaft, 1.0f, kSceneryFriction, [](float w, float h) {
        return std::vector<ov::Vec2>{
            {w / 2, h / 2},
            {w / 2 - 8, h / 2},
            {w / 2 - 8, -h / 2 + 193},
            {w / 2 - 18, -h / 2 + 193},
            {w / 2 - 18, -h / 2 + 179},
            {w / 2 - 15, -h / 2 + 179},
            {w / 2 - 15, -h / 2},
            {w / 2, -h / 2},
            {w / 2, h / 2},
        };
    });

    addPrismaticJoin(ov::Vec2(433.5f, 15), TAG_LIFT_VERTICAL, kLiftSpeed);

    addOrange(ov::Vec2(101, 146), kEggDiameter, false, EGG_COLOR_PLAIN);
    addOrange(ov::Vec2(395, 235), kEggDiameter, false, EGG_COLOR_GREEN);
}
