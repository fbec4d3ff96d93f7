// The catalogue of level pieces: bricks, battens, boxes, barrels, circular and polygon pieces,
// outline props, the cover pieces, drops, blast particles, the bomb and the eggs.

#include "physics/b2Element.h"

#include "characters/RoleSprite.h"
#include "physics/TvSprite.h"

#include "action/Actions.h"
#include "core/Log.h"
#include "core/Random.h"
#include "scene/Sprite.h"

#include <cstdio>

namespace {

// Brick pictures: five variants of each orientation, picked at random.
constexpr const char* kFlatBlockPattern = "block_%02d.png";
// The number is padded to two digits, so variant 3 gives "blockv_03.png"; the frame names in the
// cache must follow this pattern.
constexpr const char* kUprightBlockPattern = "blockv_%02d.png";
// The draw in addBlock is scaled by this, so frames 00 up to 04 must exist for both orientations;
// a missing one would make bricks vanish now and then, depending on the draw.
constexpr int kBlockVariants = 5;
constexpr int kUprightOrientation = 1;
// Bricks are built only as static bodies, which have no mass in Box2D, so this density does not
// affect how they behave.
constexpr float kBlockDensity = 1.0f;
constexpr float kBlockFriction = 0.2f;

// Box2D multiplies density by the fixture's area in square metres. A batten of 64 x 16 pixels is 2
// m x 0.5 m, so about 0.6 kg here and 1 kg for the brown one.
constexpr float kBattenDensity = 0.6f;
constexpr float kBattenFriction = 0.2f;
constexpr float kBattenRestitution = 0.1f;
constexpr float kBrownBattenDensity = 1.0f;
constexpr float kBrownBattenFriction = 0.1f;

// Turf strips: the grass on top is not solid, so the box is this much lower than the picture.
constexpr float kSodGrassHeight = 9.0f;
// As with the bricks, the body is static, so the density gives it no mass.
constexpr float kSodDensity = 1.0f;
constexpr float kSodFriction = 0.2f;
constexpr float kSodRestitution = 0.05f;

constexpr float kWoodBoxDensity = 0.6f;
constexpr float kWoodBoxFriction = 0.3f;
constexpr float kWoodBoxRestitution = 0.1f;
constexpr float kNamedWoodBoxDensity = 0.4f;
constexpr float kNamedWoodBoxFriction = 0.2f;
constexpr float kNamedWoodBoxRestitution = 0.3f;

constexpr float kBarrelDensity = 1.0f;
constexpr float kBarrelFriction = 0.3f;
constexpr float kDrumFriction = 0.2f;
constexpr float kBarrelRestitution = 0.1f;

// An egg 27 pixels across has a radius of 13.5 / 32 = 0.42 m and an area of 0.56 m², so it weighs
// about 0.28 kg. Changing this value changes how strongly every push and hit moves it.
constexpr float kEggDensity = 0.5f;
constexpr float kEggFriction = 0.3f;
constexpr float kEggRestitution = 0.2f;
constexpr float kWheelDensity = 1.0f;
constexpr float kWheelFriction = 0.5f;
constexpr float kTyreDensity = 1.3f;
constexpr float kTyreFriction = 0.8f;
constexpr float kTyreRestitution = 0.3f;
// The densest of the round pieces: a ball 30 pixels across weighs about 1.24 kg, more than four
// times an egg.
constexpr float kBallDensity = 1.8f;
constexpr float kBallFriction = 0.1f;
constexpr float kBallRestitution = 0.2f;
constexpr float kBombDensity = 0.8f;
constexpr float kBombFriction = 0.4f;
constexpr float kBombRestitution = 0.2f;
constexpr float kDropDensity = 0.6f;
constexpr float kDropFriction = 0.1f;
// By default Box2D takes the larger restitution of the two fixtures in a contact, so this value
// decides the bounce even on a brick with restitution 0.
constexpr float kDropRestitution = 0.8f; // a drop bounces
constexpr float kBlastDensity = 1.0f;
constexpr float kBlastFriction = 0.2f;

// The timed turns that carry the drop's and the blast's callbacks.
constexpr float kDropTurnDegrees = 3.0f;
constexpr float kBlastTurnDegrees = 10.0f;

constexpr float kTriangleDensity = 1.0f;
constexpr float kTriangleFriction = 0.1f;
constexpr float kRightTriangleDensity = 1.0f;
// By default Box2D combines friction as the square root of the product, so 0 here makes each
// contact of a right-angled triangle frictionless, whatever the other piece is made of.
constexpr float kRightTriangleFriction = 0.0f;

// The 7-piece: bars 14 pixels thick, the upright one heavier.
constexpr float kSevenBar = 14.0f;
// The heavy upright bar pulls the centre of mass towards itself, which decides the side the piece
// tips to. Where the two bars overlap in the corner, Box2D adds the masses of both fixtures.
constexpr float kSevenUprightDensity = 4.5f;
constexpr float kSevenTopDensity = 1.0f;

constexpr float kPropDensity = 1.0f;
constexpr float kPropFriction = 0.1f;
constexpr float kShelfPropFriction = 0.5f;
constexpr float kHouseFriction = 1.0f;

constexpr const char* kPlainTyre = "tyre.png";
constexpr const char* kBoxOneTyre = "tyre_2.png";

} // namespace

// --- shared shapes of pieces -------------------------------------------------------------------

TvSprite* b2Element::addBoxPiece(const std::string& frameName, int tag, const ov::Vec2& position,
                                 const ov::Size* drawnSize, bool spriteOnly, b2BodyType bodyType, float density,
                                 float friction, float restitution)
{
    // Everything below needs the frame's size, so a missing frame ends the call before anything
    // reaches the layer.
    TvSprite* sprite = TvSprite::createWithSpriteFrameName(frameName);
    if (!sprite) return nullptr;
    // Placing comes before the body is made, because the body takes its position from the sprite.
    place(sprite, Z_PIECE, tag, position);
    ov::Size size = sprite->getContentSize();
    // Without a drawn size the picture keeps its natural size. Otherwise the two axes are scaled
    // separately: a frame of 40 x 10 drawn at 60 x 20 gets scales 1.5 and 2.
    if (drawnSize) {
        sprite->setScaleX(drawnSize->width / size.width);
        sprite->setScaleY(drawnSize->height / size.height);
        // getContentSize does not include the scale, so the body must be sized from the drawn size
        // or it would not match the picture.
        size = *drawnSize;
    }
    if (spriteOnly) return sprite;
    addBoxB2Body(sprite, size.width, size.height, density, friction, restitution, bodyType);
    // None is returned for a finished piece as well as for a missing frame, so callers cannot use
    // the result to tell the two apart.
    return nullptr;
}

// Works like addBoxPiece for a circle, but the caller chooses the z-order and a single scale
// serves both axes.
TvSprite* b2Element::addRoundPiece(const std::string& frameName, int tag, int zOrder, const ov::Vec2& position,
                                   float diameter, bool spriteOnly, b2BodyType bodyType, float density, float friction,
                                   float restitution)
{
    TvSprite* sprite = TvSprite::createWithSpriteFrameName(frameName);
    if (!sprite) return nullptr;
    place(sprite, zOrder, tag, position);
    // A negative diameter is the marker for natural size; the picture's width then becomes the
    // body's diameter.
    if (diameter < 0.0f) {
        diameter = sprite->getContentSize().width;
    } else {
        // Only the width counts, so the picture should be as wide as it is high. A frame 56 pixels
        // wide at diameter 28 gets scale 0.5.
        sprite->setScale(diameter / sprite->getContentSize().width);
    }
    if (spriteOnly) return sprite;
    addRoundB2Body(sprite, diameter, density, friction, restitution, bodyType);
    return nullptr;
}

// The outline arrives as a function because the picture's size is known only once the frame is
// loaded. The sprite is never scaled here, so points made from its content size fit the picture
// directly.
TvSprite* b2Element::addPolygonPiece(const std::string& frameName, int tag, const ov::Vec2& position, bool spriteOnly,
                                     b2BodyType bodyType, float density, float friction, const Outline& outline)
{
    TvSprite* sprite = TvSprite::createWithSpriteFrameName(frameName);
    if (!sprite) return nullptr;
    place(sprite, Z_PIECE, tag, position);
    if (spriteOnly) return sprite;
    const ov::Size size = sprite->getContentSize();
    b2Body* body = createBodyAt(sprite, bodyType);
    // Box2D builds a convex polygon of at most eight vertices from these points, so a hollow shape
    // must be split into several fixtures, as add7Type does.
    addPolygonFixture(body, outline(size.width, size.height), density, friction, 0.0f);
    return nullptr;
}

// The chain these points feed is open, so the outline has to come back to its starting point to
// leave no gap.
b2Element::Outline b2Element::closedOutline(SharedOutline outline, size_t first)
{
    // The function pointer and the index are captured by value, so the returned function stays
    // valid after this call ends.
    return [outline, first](float w, float h) { return shape::closed<ov::Vec2>(outline(w, h), first); };
}

// For props that are solid along part of their edge only: points outside the run get no collision.
b2Element::Outline b2Element::outlineRun(SharedOutline outline, size_t first, size_t count)
{
    return [outline, first, count](float w, float h) { return shape::chain<ov::Vec2>(outline(w, h), first, count); };
}

void b2Element::addOutlineProp(const std::string& frameName, const ov::Vec2& position, float density, float friction,
                               const Outline& outline)
{
    TvSprite* sprite = TvSprite::createWithSpriteFrameName(frameName);
    if (!sprite) return;
    const ov::Size size = sprite->getContentSize();
    // There is no call to place here, because addBodyByPixelPoints adds the sprite to the layer
    // itself; adding it here too would give it a parent twice.
    addBodyByPixelPoints(position, density, friction, outline(size.width, size.height), sprite);
}

// --- bricks and battens ------------------------------------------------------------------------

TvSprite* b2Element::addBlock(const ov::Vec2& position, bool spriteOnly, const ov::Size& size, int orientation)
{
    // Only the picture changes with the draw: 0 to 4 with equal chance.
    const int variant = static_cast<int>(static_cast<double>(ov::Random::next())
                                         / static_cast<double>(ov::Random::kRange) * kBlockVariants);
    // Any orientation other than 1 counts as lying flat.
    const bool upright = orientation == kUprightOrientation;
    // The longest name, "blockv_04.png", needs 14 bytes with its terminator.
    char frameName[32];
    std::snprintf(frameName, sizeof frameName, upright ? kUprightBlockPattern : kFlatBlockPattern, variant);
    // `size` is (long side, short side); an upright brick is drawn turned.
    const ov::Size drawn = upright ? ov::Size(size.height, size.width) : size;
    // For an upright brick of size 54 x 18 the drawn size is 18 x 54, and the box body follows it.
    // Passing the address of the local is fine since addBoxPiece copies the size during the call.
    return addBoxPiece(frameName, TAG_BLOCK, position, &drawn, spriteOnly, b2_staticBody, kBlockDensity, kBlockFriction,
                       0.0f);
}

void b2Element::addBlockByAngle(const ov::Vec2& position, const ov::Size& size, int orientation, float angle)
{
    // Only the picture is asked for, because addBlock would otherwise add an unturned body of its
    // own under the same sprite.
    TvSprite* sprite = addBlock(position, true, size, orientation);
    if (!sprite) return;
    // Content size times scale gives back the drawn size, with the sides already swapped for an
    // upright brick, so `size` must not be used directly here.
    const ov::Size content = sprite->getContentSize();
    addBoxB2BodyByAngle(sprite, content.width * sprite->getScaleX(), content.height * sprite->getScaleY(), angle,
                        kBlockDensity, kBlockFriction, 0.0f, b2_staticBody);
}

void b2Element::addAnyCountBlock(const ov::Vec2& position, int count, const ov::Size& size, bool spriteOnly)
{
    const float width = size.width;
    // The row starts half its length, less half a brick, left of the centre. With bricks 50 wide
    // around x = 240, three start at 190 (190, 240, 290) and four start at 240 - 50 - 25 = 165
    // (165, 215, 265, 315).
    const int half = count / 2;
    float x = count % 2 == 1 ? position.x - static_cast<float>(half) * width
                             : position.x - static_cast<float>(half - 1) * width - width / 2.0f;
    // A count of zero or less adds nothing. The sprites are not handed back even when only
    // pictures are wanted; they simply stay on the layer.
    for (int i = 0; i < count; ++i, x += width) addBlock(ov::Vec2(x, position.y), spriteOnly, size, 0);
}

void b2Element::addAnyCountBlockV(const ov::Vec2& position, int count, const ov::Size& size, int firstPictureOnly)
{
    for (int i = 0; i < count; ++i) {
        // The y axis points up, so each brick is one height lower: from y = 200 with height 20 the
        // centres are 200, 180, 160 and so on.
        const ov::Vec2 at(position.x, position.y - static_cast<float>(i) * size.height);
        // firstPictureOnly counts from 1. With count 5 and firstPictureOnly 3, bricks 0 and 1 get
        // bodies and bricks 2 to 4 are pictures. A value of 1 or less makes the whole column
        // pictures; giving all bricks a body takes at least count + 1.
        addBlock(at, !(i < firstPictureOnly - 1), size, 0);
    }
}

TvSprite* b2Element::addBatten(const ov::Vec2& position, const ov::Size& size, bool spriteOnly, b2BodyType bodyType)
{
    // The picture follows the longer side; a square batten uses the horizontal one.
    const char* frame = size.width < size.height ? "batten_v_yellow.png" : "batten_h_yellow.png";
    return addBoxPiece(frame, TAG_BATTEN, position, &size, spriteOnly, bodyType, kBattenDensity, kBattenFriction,
                       kBattenRestitution);
}

TvSprite* b2Element::addBattenBlown(const ov::Vec2& position, const ov::Size& size, bool spriteOnly,
                                    b2BodyType bodyType)
{
    // Same choice of picture as in addBatten, but the piece is heavier, more slippery and has no
    // bounce of its own.
    const char* frame = size.width < size.height ? "batten_v_brown.png" : "batten_h_brown.png";
    return addBoxPiece(frame, TAG_BATTEN, position, &size, spriteOnly, bodyType, kBrownBattenDensity,
                       kBrownBattenFriction, 0.0f);
}

void b2Element::addBattenByName(const ov::Vec2& position, const std::string& frameName, b2BodyType bodyType)
{
    // A null drawn size keeps the frame's natural size. The body is always made, so there is no
    // sprite to return.
    addBoxPiece(frameName, TAG_BATTEN, position, nullptr, false, bodyType, kBattenDensity, kBattenFriction,
                kBattenRestitution);
}

TvSprite* b2Element::addBattenForAll(const ov::Vec2& position, const std::string& frameName, bool spriteOnly,
                                     b2BodyType bodyType, int tag, float density, float friction, float restitution)
{
    return addBoxPiece(frameName, tag, position, nullptr, spriteOnly, bodyType, density, friction, restitution);
}

void b2Element::addSod(const ov::Vec2& position, float width, const std::string& frameName)
{
    TvSprite* sprite = TvSprite::createWithSpriteFrameName(frameName);
    if (!sprite) return;
    place(sprite, Z_PIECE, TAG_NONE, position);
    ov::Size size = sprite->getContentSize();
    // One scale is used for both axes, so a narrower strip is also a lower one.
    if (width >= 0.0f) {
        const float scale = width / size.width;
        sprite->setScale(scale);
        size = size * scale;
    }
    // The grass height comes off after scaling: a frame of 200 x 40 at width 100 is drawn 100 x 20
    // and gets a box 100 x 11. The scaled height must therefore stay above 9. The call by angle is
    // used with angle 0 because it takes the full size, while addBoxB2Body takes another pixel off
    // the height.
    addBoxB2BodyByAngle(sprite, size.width, size.height - kSodGrassHeight, 0.0f, kSodDensity, kSodFriction,
                        kSodRestitution, b2_staticBody);
}

// --- boxes, barrels and drums ------------------------------------------------------------------

TvSprite* b2Element::addWoodBox(const ov::Vec2& position, bool spriteOnly)
{
    return addBoxPiece("woodBox.png", TAG_WOOD_BOX, position, nullptr, spriteOnly, b2_dynamicBody, kWoodBoxDensity,
                       kWoodBoxFriction, kWoodBoxRestitution);
}

TvSprite* b2Element::addWoodBoxByName(const std::string& frameName, const ov::Vec2& position, bool spriteOnly)
{
    return addBoxPiece(frameName, TAG_WOOD_BOX, position, nullptr, spriteOnly, b2_dynamicBody, kNamedWoodBoxDensity,
                       kNamedWoodBoxFriction, kNamedWoodBoxRestitution);
}

TvSprite* b2Element::addBarrel(const ov::Vec2& position, bool spriteOnly, int kind)
{
    // Every kind except the drum, the fixed barrel included, shows the barrel picture.
    return addBarrelByName(position, spriteOnly, kind, kind == TAG_DRUM ? "drum.png" : "Barrel.png");
}

TvSprite* b2Element::addBarrelByName(const ov::Vec2& position, bool spriteOnly, int kind, const std::string& frameName)
{
    // The kind has two uses: it picks the body type and friction here and is also passed on as the
    // sprite's tag. An unknown kind becomes a dynamic barrel carrying that number as its tag.
    const b2BodyType type = kind == TAG_FIXED_BARREL ? b2_staticBody : b2_dynamicBody;
    const float friction = kind == TAG_DRUM ? kDrumFriction : kBarrelFriction;
    return addBoxPiece(frameName, kind, position, nullptr, spriteOnly, type, kBarrelDensity, friction,
                       kBarrelRestitution);
}

// --- circular pieces ---------------------------------------------------------------------------

RoleSprite* b2Element::addOrange(const ov::Vec2& position, float diameter, bool spriteOnly, int colour)
{
    // The colour chooses the picture, and the sprite is not scaled here: `diameter` sizes the body
    // only, so it has to suit the artwork.
    RoleSprite* egg = RoleSprite::createByFrogColor(colour);
    if (!egg) return nullptr;
    place(egg, Z_CHARACTER, TAG_EGG, position);
    // The egg joins the list before the body is considered, so a picture-only egg is also found by
    // the distance test in addBombForce.
    eggs.pushBack(egg);
    if (!spriteOnly) addRoundB2Body(egg, diameter, kEggDensity, kEggFriction, kEggRestitution, b2_dynamicBody);
    return egg;
}

TvSprite* b2Element::addGearWheel(const ov::Vec2& position, float diameter, bool spriteOnly, b2BodyType bodyType)
{
    return addRoundPiece("wheel.png", TAG_WHEEL, Z_WHEEL, position, diameter, spriteOnly, bodyType, kWheelDensity,
                         kWheelFriction, 0.0f);
}

TvSprite* b2Element::addTyre(const ov::Vec2& position, float diameter, bool spriteOnly)
{
    return addRoundPiece(kPlainTyre, TAG_TYRE, Z_TYRE, position, diameter, spriteOnly, b2_dynamicBody, kTyreDensity,
                         kTyreFriction, kTyreRestitution);
}

TvSprite* b2Element::addTyreByName(const ov::Vec2& position, bool spriteOnly, const std::string& frameName)
{
    // The negative diameter tells addRoundPiece to keep the natural size and use the picture's
    // width for the body.
    return addRoundPiece(frameName, TAG_TYRE, Z_TYRE, position, -1.0f, spriteOnly, b2_dynamicBody, kTyreDensity,
                         kTyreFriction, kTyreRestitution);
}

RoleSprite* b2Element::addBall(const ov::Vec2& position, float diameter, bool spriteOnly, b2BodyType bodyType,
                               const std::string& frameName)
{
    // Built here instead of through addRoundPiece, which makes a TvSprite, since a ball has to be
    // a RoleSprite.
    RoleSprite* ball = RoleSprite::createWithSpriteFrameName(frameName);
    if (!ball) return nullptr;
    place(ball, Z_PIECE, TAG_BALL, position);
    // Unlike addRoundPiece, this has no marker for natural size, so the diameter must be positive.
    ball->setScale(diameter / ball->getContentSize().width);
    if (spriteOnly) return ball;
    addRoundB2Body(ball, diameter, kBallDensity, kBallFriction, kBallRestitution, bodyType);
    return nullptr;
}

RoleSprite* b2Element::addbomb(const ov::Vec2& position, float diameter, bool spriteOnly)
{
    RoleSprite* bomb = RoleSprite::createWithSpriteFrameName("bomb_normal_00.png");
    if (!bomb) return nullptr;
    place(bomb, Z_CHARACTER, TAG_BOMB, position);
    // The fuse cannot be lit while the bomb fades in.
    bomb->isAnimating = true;
    // The sequence runs its actions in order, so the callback comes only after the full 1.5 s. A
    // picture-only bomb fades in the same way. The closing nullptr ends the argument list.
    bomb->runAction(ov::Sequence::create(ov::FadeIn::create(kBombFadeInTime),
                                         ov::CallFunc::create([bomb] { fadeinFinish(bomb); }), nullptr));
    bomb->bombNormal();
    if (spriteOnly) return bomb;
    // The body exists from the start, so the bomb already falls and collides while it is still
    // fading in. The diameter sizes the body only; the picture is not scaled.
    addRoundB2Body(bomb, diameter, kBombDensity, kBombFriction, kBombRestitution, b2_dynamicBody);
    return nullptr;
}

TvSprite* b2Element::addRain(const ov::Vec2& position, float diameter)
{
    TvSprite* drop = TvSprite::createWithSpriteFrameName("rain.png");
    if (!drop) return nullptr;
    place(drop, Z_DROP, TAG_DROP, position);
    addRoundB2Body(drop, diameter, kDropDensity, kDropFriction, kDropRestitution, b2_dynamicBody);
    // The rotation serves as the timer: when its 3.2 s are over, the callback marks the drop
    // spent. Shortening the turn's duration shortens the drop's lethal time.
    drop->runAction(ov::Sequence::create(ov::RotateTo::create(kDropLifetime, kDropTurnDegrees),
                                         ov::CallFunc::create([drop] { rainCallBack(drop); }), nullptr));
    return drop;
}

// Only the tag changes here; the sprite and its body stay in place until the step that finds the
// tag removes them.
void b2Element::rainCallBack(ov::Node* node) { node->setTag(TAG_DROP_SPENT); }

RoleSprite* b2Element::addBombForce(const ov::Vec2& position, const b2Vec2& force)
{
    // The picture is borrowed from the drop and is never seen, because the opacity is set to 0; it
    // just gives the body a sprite to belong to.
    RoleSprite* particle = RoleSprite::createWithSpriteFrameName("rain.png");
    if (!particle) return nullptr;
    particle->setPosition(position);
    particle->setOpacity(0);
    for (RoleSprite* egg : eggs) {
        // Lethality is settled once, at birth, from the egg's centre to the birthplace, and does
        // not change as the particle flies. An egg at (100, 100) and a birthplace at (121, 128)
        // are exactly 35 pixels apart, which still counts as lethal.
        if (egg->getPosition().distance(position) <= kBlastLethalRadius) particle->isLethal = true;
    }
    layer->addChild(particle, Z_BLAST, TAG_BLAST);
    // The body takes its position from the sprite, so setPosition has to come first. At 15 pixels
    // across and density 1 the particle weighs about 0.17 kg.
    b2Body* body = addRoundB2Body(particle, kBlastDiameter, kBlastDensity, kBlastFriction, 0.0f, b2_dynamicBody);
    if (body && body->GetType() == b2_dynamicBody) {
        // Applied force acts in the next step only.
        body->SetAwake(true);
        // The speed gained is force / mass x step time: 10 N on 0.17 kg over a step of 1/60 s
        // gives roughly 1 m/s, so a longer step means a stronger blast.
        body->ApplyForceToCenter(force, true);
    }
    // The lifetime of 0.01 s is shorter than a frame at 60 frames a second, so the particle is due
    // to be marked spent almost as soon as it has been pushed.
    particle->runAction(ov::Sequence::create(ov::RotateTo::create(kBlastLifetime, kBlastTurnDegrees),
                                             ov::CallFunc::create([particle] { BombForceFinish(particle); }), nullptr));
    return particle;
}

// As with a spent drop, only the tag is changed and the removal is left to the step.
void b2Element::BombForceFinish(ov::Node* node) { node->setTag(TAG_BLAST_SPENT); }

void b2Element::fadeinFinish(ov::Node* node)
{
    // The cast gives null for a null node or one that is not a RoleSprite, and the call then does
    // nothing.
    if (auto* bomb = dynamic_cast<RoleSprite*>(node)) bomb->isAnimating = false;
}

// --- polygon pieces and outline props ----------------------------------------------------------

TvSprite* b2Element::addTriangle(const ov::Vec2& position, const std::string& frameName, bool spriteOnly,
                                 b2BodyType bodyType)
{
    return addPolygonPiece(frameName, TAG_TRIANGLE, position, spriteOnly, bodyType, kTriangleDensity, kTriangleFriction,
                           [](float w, float h) {
                               // The points are relative to the picture's centre, which is the
                               // body's origin but not its centre of mass: that lies h / 6 lower,
                               // so 10 pixels down for a picture 60 high. Box2D works it out from
                               // the fixture.
                               return std::vector<ov::Vec2>{{0, h / 2}, {-w / 2, -h / 2}, {w / 2, -h / 2}};
                           });
}

TvSprite* b2Element::addRightAngledTriangle(const ov::Vec2& position, const std::string& frameName, bool spriteOnly,
                                            b2BodyType bodyType, int corner)
{
    // The tag of the left tripod doubles as the corner code; any other value gives the right angle
    // at the top left.
    const bool topRight = corner == TAG_TRIPOD_LEFT;
    return addPolygonPiece(frameName, TAG_TRIANGLE, position, spriteOnly, bodyType, kRightTriangleDensity,
                           kRightTriangleFriction, [topRight](float w, float h) {
                               // For a picture of 40 x 30 the points are (-20, 15), (20, -15) and
                               // (20, 15), with the right angle at the last one.
                               if (topRight)
                                   return std::vector<ov::Vec2>{{-w / 2, h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}};
                               // The mirror image of the other case: the right angle is at the
                               // first point, the top left.
                               return std::vector<ov::Vec2>{{-w / 2, h / 2}, {-w / 2, -h / 2}, {w / 2, h / 2}};
                           });
}

TvSprite* b2Element::add7Type(const ov::Vec2& position, const std::string& side, bool spriteOnly)
{
    // "left" has its upright bar on the left, which the artwork calls the R picture.
    const bool left = side == "left";
    TvSprite* sprite = TvSprite::createWithSpriteFrameName(left ? "7_R.png" : "7_L.png");
    if (!sprite) return nullptr;
    place(sprite, Z_PIECE, TAG_SEVEN, position);
    if (spriteOnly) return sprite;
    const float w = sprite->getContentSize().width;
    const float h = sprite->getContentSize().height;
    // The upright bar runs the full height along one edge. With w = 60, the left one spans x from
    // -30 to -16 and the right one from 16 to 30.
    const std::vector<ov::Vec2> upright =
        left ? std::vector<ov::Vec2>{{-w / 2, h / 2},
                                     {-w / 2, -h / 2},
                                     {-w / 2 + kSevenBar, -h / 2},
                                     {-w / 2 + kSevenBar, h / 2}}
             : std::vector<ov::Vec2>{
                 {w / 2 - kSevenBar, h / 2}, {w / 2 - kSevenBar, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}};
    // The top bar runs the full width, so it overlaps the upright one in a 14 x 14 corner.
    const std::vector<ov::Vec2> top{
        {-w / 2, h / 2}, {-w / 2, h / 2 - kSevenBar}, {w / 2, h / 2 - kSevenBar}, {w / 2, h / 2}};
    // A 7 is not convex and a Box2D polygon must be, so one body carries two rectangles, which
    // move as a single piece.
    b2Body* body = createBodyAt(sprite, b2_dynamicBody);
    // For a picture of 60 x 60 each bar covers 0.82 m², so the upright one weighs about 3.7 kg and
    // the top one about 0.8 kg.
    addPolygonFixture(body, upright, kSevenUprightDensity);
    addPolygonFixture(body, top, kSevenTopDensity);
    return nullptr;
}

void b2Element::addImg_8L_8R(const ov::Vec2& position, int side)
{
    if (side == TAG_TRIPOD_LEFT) {
        // Four points in a row from the outline make three edges; the rest of the picture's edge
        // is not solid.
        addOutlineProp("img-8L.png", position, kPropDensity, kPropFriction,
                       outlineRun(shape::stepLeftOutline<float>, 0, 4));
    } else {
        addOutlineProp("img-8R.png", position, kPropDensity, kPropFriction,
                       outlineRun(shape::stepRightOutline<float>, 0, 4));
    }
}

void b2Element::addImg_9(const ov::Vec2& position, int /*ignored*/)
{
    // The whole outline is solid here, so pieces meet the ramp from each side, not just from
    // above.
    addOutlineProp("img-9.png", position, kPropDensity, kPropFriction, closedOutline(shape::rampOutline<float>));
}

void b2Element::addImg_22(const ov::Vec2& position)
{
    // The first eight points give seven edges. The count is tied to the order of points in the
    // shared outline, so changing that outline means checking this run too.
    addOutlineProp("img-22.png", position, kPropDensity, kShelfPropFriction,
                   outlineRun(shape::studShelfOutline<float>, 0, 8));
}

void b2Element::addImg_24(const ov::Vec2& position)
{
    addOutlineProp("img-24.png", position, kPropDensity, kPropFriction, closedOutline(shape::hillOutline<float>));
}

void b2Element::addHouse(const ov::Vec2& position)
{
    addOutlineProp("house.png", position, kPropDensity, kHouseFriction, [](float w, float h) {
        // These are fixed pixel distances from the picture's edges, some from the left and some
        // from the right, so they fit only artwork of the intended size. With w = 200 and h = 120
        // the first point is (90, -60). The twelve points make eleven edges in the order listed,
        // so reordering them changes the walls.
        return std::vector<ov::Vec2>{
            {w / 2 - 10, -h / 2},         {w / 2 - 35, -h / 2 + 28},     {-w / 2 + 6, -h / 2 + 28},
            {-w / 2 + 6, -h / 2 + 45.5f}, {-w / 2 + 18, -h / 2 + 45.5f}, {-w / 2 + 18, -h / 2 + 39},
            {w / 2 - 16, -h / 2 + 39},    {w / 2 - 16, -h / 2 + 77},     {-w / 2, -h / 2 + 77},
            {-w / 2 + 31, h / 2},         {w / 2 - 8, -h / 2 + 75},      {-w / 2 + 55, -h / 2 + 29}};
    });
}

// --- cover pieces ------------------------------------------------------------------------------

TvSprite* b2Element::addCover(levels::CoverPiece piece, const ov::Vec2& position, bool spriteOnly)
{
    using levels::CoverPiece;
    // Without a default case the compiler can warn when a new cover piece is not handled; a value
    // outside the enum falls through to the final return.
    switch (piece) {
    case CoverPiece::WoodBox: return addWoodBox(position, spriteOnly);
    case CoverPiece::WoodBoxNamed: return addWoodBoxByName("woodBox_2.png", position, spriteOnly);
    // The barrel tag makes this a dynamic piece with the barrel's friction; the frame name changes
    // only the picture and, through its natural size, the box.
    case CoverPiece::BarrelNamed: return addBarrelByName(position, spriteOnly, TAG_BARREL, "Barrel_2.png");
    case CoverPiece::Drum: return addBarrel(position, spriteOnly, TAG_DRUM);
    // This tyre is scaled to a fixed 60 pixels, while the named one below takes its size from its
    // own picture, so replacing that artwork also changes its body.
    case CoverPiece::Tyre: return addTyre(position, kCoverTyreDiameter, spriteOnly);
    case CoverPiece::TyreNamed: return addTyreByName(position, spriteOnly, kBoxOneTyre);
    // Either triangle falls once it is dropped: the static kind differs from the other only in the
    // call its icon is made with, where a body type changes nothing.
    case CoverPiece::TriangleStatic:
        return addTriangle(position, "triangle_yellow.png", spriteOnly, spriteOnly ? b2_staticBody : b2_dynamicBody);
    case CoverPiece::TriangleDynamic: return addTriangle(position, "triangle_yellow.png", spriteOnly, b2_dynamicBody);
    }
    return nullptr; // not a cover piece
}
