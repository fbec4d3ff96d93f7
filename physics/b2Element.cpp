// The builder itself and its generic body builders; the pieces are in b2ElementCatalogue.cpp and
// the machines in b2ElementMachines.cpp.

#include "physics/b2Element.h"

#include "characters/RoleSprite.h"
#include "characters/VRope.h"
#include "physics/BodySprite.h"
#include "physics/TvSprite.h"

#include "core/Log.h"
#include "runtime/Director.h"
#include "scene/Sprite.h"

#include <algorithm>

namespace {

/// Whether a sprite of this tag moves fast enough to need continuous collision.
bool needsBullet(int tag) { return tag == TAG_TYRE || tag == TAG_BLAST || tag == TAG_EGG; }

} // namespace

// Box2D takes half widths for boxes and a radius for circles, so sizes are halved and turned into
// metres in one go: 64 pixels become 32 / PTM_RATIO.
float b2Element::halfExtent(double pixels) { return static_cast<float>(pixels * 0.5 / static_cast<double>(PTM_RATIO)); }

ov::RefPtr<b2Element> b2Element::initWithWorld(b2World* world, ov::Node* layer)
{
    auto* element = new b2Element(world, layer);
    ov::RefPtr<b2Element> owner(element);
    element->release(); // the RefPtr now holds the only reference
    return owner;
}

b2Element::b2Element(b2World* physicsWorld, ov::Node* playLayer)
    : world(physicsWorld), winSize(ov::Director::getInstance()->getWinSize()), layer(playLayer)
{}

// The ropes go with the builder; the world keeps the bodies and joints, the layer the sprites.
b2Element::~b2Element() = default;

// Comes before the body builders that take a sprite already on the layer: createBodyAt reads the
// position set here, and addRoundB2Body the tag.
void b2Element::place(ov::Sprite* sprite, int zOrder, int tag, const ov::Vec2& position)
{
    layer->addChild(sprite, zOrder, tag);
    sprite->setPosition(position);
}

// The body starts where the sprite stands, converted from pixels to metres, so the sprite must
// exist and be placed first. The angle is in radians. The body has no fixture yet; the caller adds
// the shape.
b2Body* b2Element::createBodyAt(ov::Sprite* sprite, b2BodyType type, float angle)
{
    const ov::Vec2& position = sprite->getPosition();
    b2BodyDef def;
    def.type = type;
    def.position.Set(position.x / PTM_RATIO, position.y / PTM_RATIO);
    def.angle = angle;
    // Has to be in the definition before CreateBody, which copies the user data into the new body.
    physics::setBodySprite(def, sprite);
    return world->CreateBody(&def);
}

b2Body* b2Element::addBoxB2Body(ov::Sprite* sprite, float width, float height, float density, float friction,
                                float restitution, b2BodyType bodyType)
{
    // The box is one pixel lower than the picture.
    return addBoxB2BodyByAngle(sprite, width, height - 1.0f, 0.0f, density, friction, restitution, bodyType);
}

// The size is checked before anything is created, so a refusal leaves no empty body in the world.
// Callers get nullptr then and must check for it before using the body. Through addBoxB2Body a
// picture one pixel high ends here too, as its box has height 0.
b2Body* b2Element::addBoxB2BodyByAngle(ov::Sprite* sprite, float width, float height, float angle, float density,
                                       float friction, float restitution, b2BodyType bodyType)
{
    const float hx = halfExtent(width);
    const float hy = halfExtent(height);
    // Sizes come from the atlas: a picture too small for its box would give a body without area.
    if (!(hx > 0.0f && hy > 0.0f)) {
        ov::log("b2Element: no body for a %.1f x %.1f pixel box (tag %d)", static_cast<double>(width),
                static_cast<double>(height), sprite->getTag());
        return nullptr;
    }
    b2Body* body = createBodyAt(sprite, bodyType, angle);
    b2PolygonShape box;
    box.SetAsBox(hx, hy);
    b2FixtureDef fixture;
    // The shape may live on the stack, because CreateFixture makes its own copy of it.
    fixture.shape = &box;
    fixture.density = density;
    fixture.friction = friction;
    fixture.restitution = restitution;
    body->CreateFixture(&fixture);
    return body;
}

b2Body* b2Element::addRoundB2Body(ov::Sprite* sprite, float diameter, float density, float friction, float restitution,
                                  b2BodyType bodyType)
{
    const float radius = halfExtent(diameter);
    if (!(radius > 0.0f)) {
        ov::log("b2Element: no body for a circle %.1f pixels across (tag %d)", static_cast<double>(diameter),
                sprite->getTag());
        return nullptr;
    }
    b2Body* body = createBodyAt(sprite, bodyType);
    // Box2D already stops fast dynamic bodies at static ones; the bullet flag extends this to
    // other moving bodies, at some cost per step. It depends on the sprite's tag, so the tag must
    // be set before this call.
    if (needsBullet(sprite->getTag())) body->SetBullet(true);
    b2CircleShape circle;
    circle.m_radius = radius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = density;
    fixture.friction = friction;
    fixture.restitution = restitution;
    body->CreateFixture(&fixture);
    return body;
}

// The position is in pixels, but the points are in metres and relative to it. Neighbouring points
// are joined, so n points give n - 1 edges: a closed square takes five points, the fifth equal to
// the first. With fewer than two points the body has no fixture. Without a sprite the outline is
// still built and its user data is null.
b2Body* b2Element::addBodyByPoint(const ov::Vec2& position, float density, float friction, const b2Vec2* points,
                                  int count, ov::Sprite* sprite)
{
    if (sprite) {
        // Adding a child also sets its tag, so the sprite's own tag is passed to keep it.
        layer->addChild(sprite, Z_PIECE, sprite->getTag());
        sprite->setPosition(position);
    }
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(position.x / PTM_RATIO, position.y / PTM_RATIO);
    physics::setBodySprite(def, sprite);
    b2Body* body = world->CreateBody(&def);
    // An open chain of two-sided edges without ghost vertices; a closed outline repeats its first
    // point at the end.
    for (int i = 1; i < count; ++i) {
        b2EdgeShape edge;
        edge.SetTwoSided(points[i - 1], points[i]);
        b2FixtureDef fixture;
        fixture.shape = &edge;
        fixture.density = density;
        fixture.friction = friction;
        fixture.restitution = 0.0f;
        body->CreateFixture(&fixture);
    }
    return body;
}

// The same outline given in pixels. The converted points need to last only for the call, since
// each edge shape keeps its own copy of its two ends.
b2Body* b2Element::addBodyByPixelPoints(const ov::Vec2& position, float density, float friction,
                                        const std::vector<ov::Vec2>& pixelPoints, ov::Sprite* sprite)
{
    std::vector<b2Vec2> metres;
    metres.reserve(pixelPoints.size());
    for (const ov::Vec2& p : pixelPoints) metres.emplace_back(p.x / PTM_RATIO, p.y / PTM_RATIO);
    return addBodyByPoint(position, density, friction, metres.data(), static_cast<int>(metres.size()), sprite);
}

namespace {

/// A convex polygon through pixel points relative to the body centre.
b2PolygonShape polygonThrough(const std::vector<ov::Vec2>& pixelPoints)
{
    b2Vec2 vertices[b2_maxPolygonVertices];
    // A Box2D polygon holds at most b2_maxPolygonVertices points; further ones are dropped, so a
    // longer outline has to be split over several fixtures.
    const size_t count = std::min(pixelPoints.size(), static_cast<size_t>(b2_maxPolygonVertices));
    for (size_t i = 0; i < count; ++i) vertices[i].Set(pixelPoints[i].x / PTM_RATIO, pixelPoints[i].y / PTM_RATIO);
    b2PolygonShape polygon;
    // Set builds the convex hull of the points: their order does not matter, and a dent in the
    // outline is filled. It needs at least three points that are not on one line.
    polygon.Set(vertices, static_cast<int32>(count));
    return polygon;
}

} // namespace

// Adds to a body that already exists, so repeated calls can build a shape that is not convex out
// of convex parts. Friction and restitution are Box2D's defaults here, 0.2 and 0.
void b2Element::addPolygonFixture(b2Body* body, const std::vector<ov::Vec2>& pixelPoints, float density)
{
    const b2PolygonShape polygon = polygonThrough(pixelPoints);
    body->CreateFixture(&polygon, density);
}

// For parts whose grip or bounce matters: each fixture keeps its own values, so the parts of one
// body may differ.
void b2Element::addPolygonFixture(b2Body* body, const std::vector<ov::Vec2>& pixelPoints, float density, float friction,
                                  float restitution)
{
    const b2PolygonShape polygon = polygonThrough(pixelPoints);
    b2FixtureDef fixture;
    fixture.shape = &polygon;
    fixture.density = density;
    fixture.friction = friction;
    fixture.restitution = restitution;
    body->CreateFixture(&fixture);
}
