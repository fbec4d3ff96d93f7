// Level 34: the green egg on a slab of turf between a post of bricks and a triangle raised on a
// brick, with a ball hanging on a rope into the gap above it: a tyre can only roof the egg by
// leaning on the ball. A ramp runs down under the slab from the left and a house stands on the
// right.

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
    addOrange(ov::Vec2(260, 133), kEggDiameter, false, EGG_COLOR_GREEN);
    for (const ov::Vec2& p : column(231, 130.5f, 22, 2)) addBlock(p, false, kBrick, kUpright);
    addBlock(ov::Vec2(293, 130.5f), false, kBrick, kUpright);
    addTriangle(ov::Vec2(293, 156.5f), "triangleMin.png", false, b2_staticBody);

    addRope("ball.png", ov::Vec2(258, 215), ov::Vec2(258, 168), TAG_BALL);
}
