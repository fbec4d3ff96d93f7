// Level 29: a girder climbing to a rail of three pads, a car parked on a slab below it, a switch
// arm at the girder's foot and turf along the ground. The two eggs sit in hollows in the tops of
// the two right-hand pads, so a tyre that comes to lean on one presses it into its hollow instead
// of rolling it off; three tyres resting on the girder's end and on the eggs, each leaning on the
// next, roof both. The car stands in dips in the slab, at its right end, so it stays parked and
// the drops that run off the tyres land on the bare slab beside the green egg.

#include "assets/SpriteFrameCache.h"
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
/// Hollows in the tops of the egg pads: half their width at the top, their depth, and how much
/// narrower their floor is on either side. An egg rests on a hollow's two edges, so a tyre
/// leaning on it has to lift it over one of them before it can push it off its pad.
constexpr float kPlainHollowHalf = 11;
constexpr float kGreenHollowHalf = 8;
constexpr float kHollowDepth = 6;
constexpr float kHollowSlope = 4;
/// Dips in the slab under the car's wheels (half width, depth, floor narrowing): the car stays
/// parked instead of rolling off when something lands on it.
constexpr float kChockHalf = 5;
constexpr float kChockDepth = 4;
constexpr float kChockSlope = 3;

/// A hollow in a flat top at height `top`, centred on `x`, walked from right to left.
std::vector<ov::Vec2> hollow(float x, float top, float half, float depth, float slope)
{
    return {{x + half, top}, {x + half - slope, top - depth}, {x - half + slope, top - depth}, {x - half, top}};
}

/// `points` with `inner` put in after the point at `after`.
std::vector<ov::Vec2> with(std::vector<ov::Vec2> points, size_t after, const std::vector<ov::Vec2>& inner)
{
    points.insert(points.begin() + std::ptrdiff_t(after) + 1, inner.begin(), inner.end());
    return points;
}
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
        return with(
            {
                {w / 2 - 46, h / 2},
                {w / 2 - 76.5f, h / 2},
                {w / 2 - 76.5f, h / 2 - 16},
                {w / 2 - 46, h / 2 - 16},
                {w / 2 - 46, h / 2},
            },
            0, hollow(w / 2 - 61.25f, h / 2, kPlainHollowHalf, kHollowDepth, kHollowSlope));
    });
    addOutline(*this, girderSize, girder, 1.0f, kGirderFriction, [](float w, float h) {
        // The green egg's hollow runs out at the pad's left corner.
        const float greenHollow = w / 2 - 18.5f + kGreenHollowHalf;
        return with({{w / 2, h / 2}, {w / 2 - 18.7f, h / 2 - 16}, {w / 2, h / 2 - 16}, {w / 2, h / 2}}, 0,
                    hollow(greenHollow, h / 2, kGreenHollowHalf, kHollowDepth, kHollowSlope));
    });

    const ov::Vec2 slab(295.5f, 92.5f);
    const ov::Vec2 car(370, 150);
    addScenery(*this, "img-10-1.png", slab, 1.0f, kSlabFriction, [&](float w, float h) {
        std::vector<ov::Vec2> points{
            {w / 2, h / 2},           {w / 2 - 213, h / 2},      {-w / 2, h / 2 - 11},
            {-w / 2 + 3, h / 2 - 25}, {w / 2 - 213, h / 2 - 15}, {w / 2, h / 2 - 15},
            {w / 2, h / 2},
        };
        // A chock under each wheel; the wheels stand half the chassis picture's width either side.
        std::vector<ov::Vec2> chocks;
        if (const ov::SpriteFrame* chassis = ov::SpriteFrameCache::getInstance()->findSpriteFrame("car-back.png")) {
            const float wheelOffset = chassis->getOriginalSize().width / 2;
            for (const float side : {1.0f, -1.0f}) {
                const auto dip =
                    hollow(car.x - slab.x + side * wheelOffset, h / 2, kChockHalf, kChockDepth, kChockSlope);
                chocks.insert(chocks.end(), dip.begin(), dip.end());
            }
        }
        return with(points, 0, chocks);
    });

    addSwitchJoint(ov::Vec2(99.5f, 84), kSwitchAngle, "join_batten.png");
    addCar(car);

    addSod(ov::Vec2(60, -30), 190, "sod_0.png");
    addSod(ov::Vec2(195, 19), 54, "sod_0.png");
    addSod(ov::Vec2(280, 19), 48, "sod_0.png");
    addSod(ov::Vec2(435, 50), 190, "sod_0.png");

    addOrange(ov::Vec2(225, 193.3f), kEggDiameter, false, EGG_COLOR_PLAIN);
    addOrange(ov::Vec2(275.75f, 196.4f), kEggDiameter, false, EGG_COLOR_GREEN);
}
