// Level 29: a girder climbing to a rail of three pads, a car parked on a slab below it, a switch
// arm at the girder's foot and turf along the ground. The two eggs sit in hollows in the tops of
// the two right-hand pads, so a tyre that comes to lean on one presses it into its hollow instead
// of rolling it off. A post at the girder's right end closes the green egg's open side. The way to
// roof both eggs is a closed arch of the three tyres: one on the girder's top corner leaning on
// the plain egg's left shoulder, one on the green egg resting against the post's top, and the last
// cradled on those two, over the plain egg. The car stands in dips in the slab, so it stays parked
// when drops or tyres land on it.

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
constexpr float kPlainHollowHalf = 13;
constexpr float kPlainHollowDepth = 11;
constexpr float kPlainHollowSlope = 2;
constexpr float kGreenHollowDepth = 6;
constexpr float kGreenHollowSlope = 4;
/// The post at the girder's right end, past the green egg: how far the picture reaches past the
/// pads' right end, how far the post rises above the pads' tops, and how thick it is. It stands
/// just clear of the egg's right side and rises a little above the egg's top, so a tyre dropped on
/// the egg comes to rest on the egg and the post's top, and nothing from the right reaches the
/// egg's side. A higher post tips the tyre off to the left; a lower one lets it roll off over the
/// post onto the car.
constexpr float kPostReach = 10.75f;
constexpr float kPostRise = 24;
constexpr float kPostWidth = 5;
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
    // The picture reaches kPostReach past the pads' right end and kPostRise above their tops for
    // the post; `right` and `top` are the pads' right end and tops inside it.
    const ov::Vec2 girder(170 + kPostReach / 2, 150 + kPostRise / 2);
    const auto girderSize = addScenery(*this, "img-10.png", girder, 1.0f, kGirderFriction, [](float w, float h) {
        const float right = w / 2 - kPostReach;
        const float top = h / 2 - kPostRise;
        return std::vector<ov::Vec2>{
            {right - 103.9f, top},   {right - 118, top},         {-w / 2, -h / 2 + 37},
            {-w / 2, -h / 2},        {-w / 2 + 17, -h / 2},      {-w / 2 + 17, -h / 2 + 30},
            {right - 118, top - 16}, {right - 103.9f, top - 16}, {right - 103.9f, top},
        };
    });
    addOutline(*this, girderSize, girder, 1.0f, kGirderFriction, [](float w, float h) {
        const float right = w / 2 - kPostReach;
        const float top = h / 2 - kPostRise;
        return with(
            {
                {right - 46, top},
                {right - 76.5f, top},
                {right - 76.5f, top - 16},
                {right - 46, top - 16},
                {right - 46, top},
            },
            0, hollow(right - 61.25f, top, kPlainHollowHalf, kPlainHollowDepth, kPlainHollowSlope));
    });
    addOutline(*this, girderSize, girder, 1.0f, kGirderFriction, [](float w, float h) {
        const float right = w / 2 - kPostReach;
        const float top = h / 2 - kPostRise;
        // The green egg's hollow takes the pad's whole top: the egg rests on the pad's two corners.
        // The pad runs on to the post at the girder's right end.
        const float half = 18.5f / 2;
        std::vector<ov::Vec2> pad{{w / 2, h / 2}, {w / 2 - kPostWidth, h / 2}, {w / 2 - kPostWidth, top}};
        const auto dip = hollow(right - half, top, half, kGreenHollowDepth, kGreenHollowSlope);
        pad.insert(pad.end(), dip.begin(), dip.end());
        pad.push_back({right - 18.7f, top - 16});
        pad.push_back({w / 2, top - 16});
        pad.push_back(pad.front());
        return pad;
    });

    const ov::Vec2 slab(295.5f, 92.5f);
    const ov::Vec2 car(330, 150);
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

    addOrange(ov::Vec2(225, 189.2f), kEggDiameter, false, EGG_COLOR_PLAIN);
    addOrange(ov::Vec2(277, 195.4f), kEggDiameter, false, EGG_COLOR_GREEN);
}
