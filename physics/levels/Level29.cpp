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
} // namespace

void b2Element::showLevel29()
{
    // The picture reaches past the pads' right end and above their tops for the post, so its centre
    // stands half of each further right and higher.
    const ov::Vec2 girder(170 + float(shape::girder::kPostReach) / 2, 150 + float(shape::girder::kPostRise) / 2);
    const auto girderSize =
        addScenery(*this, "img-10.png", girder, 1.0f, kGirderFriction, closedOutline(shape::girderOutline<float>));
    addOutline(*this, girderSize, girder, 1.0f, kGirderFriction, closedOutline(shape::plainPadOutline<float>));
    addOutline(*this, girderSize, girder, 1.0f, kGirderFriction, closedOutline(shape::greenPadOutline<float>));

    const ov::Vec2 slab(295.5f, 92.5f);
    const ov::Vec2 car(330, 150);
    addScenery(*this, "img-10-1.png", slab, 1.0f, kSlabFriction, [&](float w, float h) {
        // A chock under each wheel; the wheels stand half the chassis picture's width either side.
        std::vector<float> chocks;
        if (const ov::SpriteFrame* chassis = ov::SpriteFrameCache::getInstance()->findSpriteFrame("car-back.png")) {
            const float wheelOffset = chassis->getOriginalSize().width / 2;
            for (const float side : {1.0f, -1.0f}) chocks.push_back(car.x - slab.x + side * wheelOffset);
        }
        return shape::closed<ov::Vec2>(shape::slabOutline(w, h, chocks));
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
