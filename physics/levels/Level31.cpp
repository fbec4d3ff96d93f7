// Level 31: a block of turf and a plank hang level in the air with a gap between them; one egg
// stands on the block against a brick kerb, the other on the ground strip right under the gap.

#include "physics/TvSprite.h"
#include "physics/b2Element.h"
#include "physics/levels/LevelLayout.h"

using namespace levels;

namespace {
/// Material of the hanging block: density, friction, restitution.
constexpr float kBlockDensity = 1.0f;
constexpr float kBlockFriction = 0.2f;
constexpr float kBlockRestitution = 0.1f;
} // namespace

void b2Element::showLevel31()
{
    addSod(ov::Vec2(240, -40), 300, "sod_0.png");

    // The hanging block is a plain static box of its picture's size.
    if (TvSprite* block = TvSprite::create("img-12.png")) {
        place(block, Z_PIECE, TAG_NONE, ov::Vec2(185, 100));
        const ov::Size size = block->getContentSize();
        addBoxB2Body(block, size.width, size.height, kBlockDensity, kBlockFriction, kBlockRestitution, b2_staticBody);
    }
    addBlock(ov::Vec2(141, 130.5f), false, kBrick, kUpright);
    addBattenByName(ov::Vec2(320, 114), "box2_wood-01.png", b2_staticBody);

    addOrange(ov::Vec2(160.5f, 133), kEggDiameter, false, EGG_COLOR_PLAIN);
    addOrange(ov::Vec2(255, 44), kEggDiameter, false, EGG_COLOR_GREEN);
}
