// Level 34: the green egg on a slab of turf, pressed against a post of two bricks with a third
// brick standing beside it as a step, and a triangle standing at the slab's far end. A single
// tyre never roofs the egg: dropped onto it, the tyre rolls off into the gap between the egg and
// the triangle and leans on both, which covers only the egg's right half. A ball hangs on a rope
// just above where that tyre comes to rest, in the way of a tyre dropped straight onto the
// triangle. The second tyre, let go low just right of the post, drops into the notch between the
// post's top and the first tyre and closes the roof; after that the drum can go anywhere. The
// post is only two bricks high, so the notch is shallow and a tyre dropped much to either side of
// it misses. A ramp runs down under the slab from the left and a house stands on the right.

#include "physics/TvSprite.h"
#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

namespace {
/// Material of the slab: density, friction, restitution.
constexpr float kSlabDensity = 1.0f;
constexpr float kSlabFriction = 0.2f;
constexpr float kSlabRestitution = 0.1f;
} // namespace

void b2Element::showLevel34()
{
    addImg_9(ov::Vec2(130, 40), 0);
    addHouse(ov::Vec2(410, 93));

    // The slab: a picture on the layer with a static box of its own size.
    if (TvSprite* slab = TvSprite::createWithSpriteFrameName("img-12.png")) {
        layer->addChild(slab, 0);
        slab->setPosition(ov::Vec2(260, 100));
        const ov::Size size = slab->getContentSize();
        addBoxB2Body(slab, size.width, size.height, kSlabDensity, kSlabFriction, kSlabRestitution, b2_staticBody);
    }
    addOrange(ov::Vec2(248.5f, 133), kEggDiameter, false, EGG_COLOR_GREEN);
    addBlock(ov::Vec2(216, 130.5f), false, kBrick, kUpright);
    for (const ov::Vec2& p : column(228, 130.5f, 22, 2)) addBlock(p, false, kBrick, kUpright);
    addTriangle(ov::Vec2(312, 134.5f), "triangleMin.png", false, b2_staticBody);

    addRope("ball.png", ov::Vec2(300, 245), ov::Vec2(300, 192), TAG_BALL);
}
