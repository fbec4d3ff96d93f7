// The joint machines: pieces turning on a fixed pin, the lift, the car and the rope. In the pinned
// machines the moving body is bodyA and the pin bodyB; in the car each wheel is bodyA and the
// chassis bodyB; in the lift and the rope the fixed body is bodyA. Joint anchors are world points.

#include "physics/b2Element.h"

#include "characters/RoleSprite.h"
#include "characters/VRope.h"
#include "physics/BodySprite.h"
#include "physics/TvSprite.h"

#include "core/Log.h"
#include "scene/Sprite.h"

#include <cmath>

namespace {

/// π/3 rad/s: the turning speed of a motorised cross or bar.
constexpr float kPinMotorSpeed = 1.0471976f;
/// π/18 rad/s (10° a second): the turning speed of a motorised scoop.
constexpr float kScoopMotorSpeed = 0.17453292f;
constexpr float kPinMotorTorque = 100.0f;
constexpr float kScoopMotorTorque = 200.0f;
constexpr float kSinkerMotorTorque = 10.0f;

// Rood joint: a cross of two 10-pixel bars, 140 pixels long.
constexpr float kCrossHalfLength = 70.0f;
constexpr float kCrossHalfWidth = 5.0f;
constexpr float kCrossDensity = 1.0f;
constexpr float kCrossFriction = 1.0f;
// The pin under the cross and the bar.
constexpr float kPinRadius = 10.0f;
constexpr float kPinDensity = 0.6f;
constexpr float kPinFriction = 1.0f;

// Rota joint: one bar 13 x 136 pixels.
constexpr float kBarHalfWidth = 6.5f;
constexpr float kBarHalfLength = 68.0f;
constexpr float kBarDensity = 2.0f;

// Move joint: a scoop 119 pixels high hanging from the top of its stem. The walls' inner corners
// are the outer corners moved 10/√2 pixels inwards along the 45° walls.
constexpr float kScoopHalf = 54.5f;
constexpr float kScoopStemHalfWidth = 5.0f;
constexpr float kScoopDensity = 2.0f;
constexpr float kScoopPinRadius = 5.0f;
constexpr float kScoopPinDensity = 1.6f;

// Sinker joint: a post 12 x 85 pixels with a plate 56 x 18 on top, standing on a pin at its foot.
constexpr float kSinkerHalfHeight = 42.5f;
constexpr float kSinkerPlateHalfWidth = 28.0f;
constexpr float kSinkerPlateBottom = 24.5f;
constexpr float kSinkerPostHalfWidth = 6.0f;
constexpr float kSinkerPlateDensity = 10.0f;
constexpr float kSinkerPostDensity = 20.0f;
constexpr float kSinkerPinRadius = 6.0f;
constexpr float kSinkerPinDensity = 1.6f;
constexpr float kSinkerPinRestitution = 0.1f;

// Switch joint: the arm turns on a nail 5 pixels in from its left end.
constexpr float kSwitchNailInset = 10.0f; // L = w - 10: twice the inset, centre to nail = L / 2
constexpr float kSwitchArmDensity = 0.6f;
constexpr float kSwitchArmFriction = 0.17f;
constexpr float kSwitchArmRestitution = 0.1f;
constexpr float kNailDensity = 2.0f;
constexpr float kNailRestitution = 0.01f;

// Lift: a ground body whose only shape lies far below the screen, and a box that slides 20 m.
constexpr float kLiftGroundDepth = 1190.0f;
constexpr float kLiftGroundHalfWidth = 2.0f;
constexpr float kLiftBoxWidthTrim = 3.0f;
constexpr float kLiftBoxHeightTrim = 2.0f;
constexpr float kLiftDensity = 1.0f;
constexpr float kLiftFriction = 1.0f;
constexpr float kLiftTravel = 20.0f;        // metres
constexpr float kLiftMotorForce = 10000.0f; // newtons

// Car.
constexpr float kChassisDensity = 1.2f;
constexpr float kChassisFriction = 0.001f;
constexpr float kCarWheelDensity = 1.0f;
constexpr float kCarWheelFriction = 0.1f;
constexpr float kCarWheelRestitution = 0.1f;

// Rope end piece.
constexpr float kRopeEndDensity = 1.0f;
constexpr float kRopeEndFriction = 0.1f;
constexpr float kRopeEndRestitution = 0.1f;

b2Vec2 toMetres(const ov::Vec2& pixels) { return {pixels.x / PTM_RATIO, pixels.y / PTM_RATIO}; }

/// The rectangle from (left, bottom) to (right, top) in pixels, its corners listed as the pieces
/// list them: top left, bottom left, bottom right, top right.
std::vector<ov::Vec2> quad(float left, float bottom, float right, float top)
{
    return {{left, top}, {left, bottom}, {right, bottom}, {right, top}};
}

} // namespace

// --- pinned machines ---------------------------------------------------------------------------

b2Body* b2Element::addPin(const ov::Vec2& position, float radius, float density, float friction, float restitution)
{
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = toMetres(position);
    b2Body* pin = world->CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = radius / PTM_RATIO;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = density;
    fixture.friction = friction;
    fixture.restitution = restitution;
    pin->CreateFixture(&fixture);
    return pin;
}

void b2Element::addPinJoint(b2Body* moving, b2Body* pin, const ov::Vec2& anchor, bool motor, float speed,
                            float maxTorque)
{
    b2RevoluteJointDef def;
    def.Initialize(moving, pin, toMetres(anchor));
    def.maxMotorTorque = maxTorque;
    def.enableMotor = motor;
    def.motorSpeed = motor ? speed : 0.0f;
    world->CreateJoint(&def);
}

void b2Element::addRoodJoint(const ov::Vec2& position, bool motor)
{
    TvSprite* sprite = TvSprite::createWithSpriteFrameName("join_rood.png");
    if (!sprite) return;
    place(sprite, Z_PIECE, TAG_ROOD_JOINT, position);
    b2Body* cross = createBodyAt(sprite, b2_dynamicBody);
    addPolygonFixture(cross, quad(-kCrossHalfWidth, -kCrossHalfLength, kCrossHalfWidth, kCrossHalfLength),
                      kCrossDensity, kCrossFriction, 0.0f);
    addPolygonFixture(cross, quad(-kCrossHalfLength, -kCrossHalfWidth, kCrossHalfLength, kCrossHalfWidth),
                      kCrossDensity, kCrossFriction, 0.0f);
    b2Body* pin = addPin(position, kPinRadius, kPinDensity, kPinFriction, 0.0f);
    addPinJoint(cross, pin, position, motor, kPinMotorSpeed, kPinMotorTorque);
}

void b2Element::addRotaJoint(const ov::Vec2& position, bool motor)
{
    TvSprite* sprite = TvSprite::createWithSpriteFrameName("join_v.png");
    if (!sprite) return;
    place(sprite, Z_PIECE, TAG_ROTA_JOINT, position);
    b2Body* bar = createBodyAt(sprite, b2_dynamicBody);
    addPolygonFixture(bar, quad(-kBarHalfWidth, -kBarHalfLength, kBarHalfWidth, kBarHalfLength), kBarDensity);
    b2Body* pin = addPin(position, kPinRadius, kPinDensity, kPinFriction, 0.0f);
    addPinJoint(bar, pin, position, motor, kPinMotorSpeed, kPinMotorTorque);
}

void b2Element::addMoveJoint(const ov::Vec2& position, bool motor)
{
    TvSprite* sprite = TvSprite::createWithSpriteFrameName("join_put.png");
    if (!sprite) return;
    place(sprite, Z_PIECE, TAG_MOVE_JOINT, position);
    b2Body* scoop = createBodyAt(sprite, b2_dynamicBody);
    const float s = kScoopHalf;
    addPolygonFixture(scoop, quad(-kScoopStemHalfWidth, -s, kScoopStemHalfWidth, s), kScoopDensity);
    addPolygonFixture(scoop, {{-54.5f, -27.25f}, {-41.5f, -54.5f}, {-34.4289f, -47.4289f}, {-47.4289f, -20.1789f}},
                      kScoopDensity);
    addPolygonFixture(scoop, {{-41.5f, -54.5f}, {41.5f, -54.5f}, {34.4289f, -47.4289f}, {-34.4289f, -47.4289f}},
                      kScoopDensity);
    addPolygonFixture(scoop, {{41.5f, -54.5f}, {54.5f, -27.25f}, {47.4289f, -20.1789f}, {34.4289f, -47.4289f}},
                      kScoopDensity);
    const ov::Vec2 pinAt(position.x, position.y + s);
    b2Body* pin = addPin(pinAt, kScoopPinRadius, kScoopPinDensity, 0.0f, 0.0f);
    addPinJoint(scoop, pin, pinAt, motor, kScoopMotorSpeed, kScoopMotorTorque);
}

void b2Element::addSinkerJoint(const ov::Vec2& position)
{
    TvSprite* sprite = TvSprite::createWithSpriteFrameName("join_sinker.png");
    if (!sprite) return;
    place(sprite, Z_PIECE, TAG_SINKER_JOINT, position);
    b2Body* post = createBodyAt(sprite, b2_dynamicBody);
    const float h = kSinkerHalfHeight;
    addPolygonFixture(post, quad(-kSinkerPlateHalfWidth, kSinkerPlateBottom, kSinkerPlateHalfWidth, h),
                      kSinkerPlateDensity);
    addPolygonFixture(post, quad(-kSinkerPostHalfWidth, -h, kSinkerPostHalfWidth, h), kSinkerPostDensity);
    const ov::Vec2 pinAt(position.x, position.y - h);
    b2Body* pin = addPin(pinAt, kSinkerPinRadius, kSinkerPinDensity, 0.0f, kSinkerPinRestitution);
    addPinJoint(post, pin, pinAt, false, 0.0f, kSinkerMotorTorque);
}

void b2Element::addSwitchJoint(const ov::Vec2& position, float angleDegrees, const std::string& frameName)
{
    // Each picture is looked up only when the ones before it were found: one log line at most.
    TvSprite* arm = TvSprite::createWithSpriteFrameName(frameName);
    TvSprite* nail = arm ? TvSprite::createWithSpriteFrameName("nail.png") : nullptr;
    if (!nail) return;
    place(arm, Z_PIECE, TAG_SWITCH_JOINT, position);
    const float w = arm->getContentSize().width;
    const float h = arm->getContentSize().height;
    const float angle = ov::degreesToRadians(angleDegrees);
    b2Body* armBody = addBoxB2BodyByAngle(arm, w, h, angle, kSwitchArmDensity, kSwitchArmFriction,
                                          kSwitchArmRestitution, b2_dynamicBody);
    if (!armBody) return;

    // The nail sits 5 pixels in from the arm's left end, turned with the arm.
    const float reach = (w - kSwitchNailInset) / 2.0f;
    const ov::Vec2 nailAt = position + ov::Vec2(std::cos(angle), std::sin(angle)) * -reach;
    layer->addChild(nail, Z_PIECE);
    nail->setPosition(nailAt);
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = toMetres(nailAt);
    physics::setBodySprite(def, nail);
    b2Body* nailBody = world->CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = halfExtent(h); // half the arm's height
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = kNailDensity;
    fixture.friction = 0.0f;
    fixture.restitution = kNailRestitution;
    nailBody->CreateFixture(&fixture);

    // A motor of zero torque: the arm turns freely.
    b2RevoluteJointDef joint;
    joint.Initialize(armBody, nailBody, toMetres(nailAt));
    joint.enableMotor = true;
    joint.motorSpeed = 0.0f;
    joint.maxMotorTorque = 0.0f;
    world->CreateJoint(&joint);
}

// --- lift --------------------------------------------------------------------------------------

void b2Element::addPrismaticJoin(const ov::Vec2& position, int tag, float speed)
{
    TvSprite* box = TvSprite::createWithSpriteFrameName("elevtor_box.png");
    if (!box) return;

    b2BodyDef groundDef;
    b2Body* ground = world->CreateBody(&groundDef);
    b2EdgeShape edge;
    const float y = position.y - kLiftGroundDepth;
    edge.SetTwoSided(toMetres({position.x - kLiftGroundHalfWidth, y}),
                     toMetres({position.x + kLiftGroundHalfWidth, y}));
    ground->CreateFixture(&edge, 0.0f);

    place(box, Z_PIECE, tag, position);
    const ov::Size size = box->getContentSize();
    b2Body* lift = addBoxB2BodyByAngle(box, size.width - kLiftBoxWidthTrim, size.height - kLiftBoxHeightTrim, 0.0f,
                                       kLiftDensity, kLiftFriction, 0.0f, b2_dynamicBody);
    if (!lift) return;

    const b2Vec2 axis = tag == TAG_LIFT_HORIZONTAL ? b2Vec2(1.0f, 0.0f) : b2Vec2(0.0f, 1.0f);
    b2PrismaticJointDef def;
    def.Initialize(ground, lift, toMetres(position), axis);
    def.enableLimit = true;
    def.lowerTranslation = 0.0f;
    def.upperTranslation = kLiftTravel;
    def.enableMotor = true;
    def.maxMotorForce = kLiftMotorForce;
    def.motorSpeed = speed;
    prismaticJoint = static_cast<b2PrismaticJoint*>(world->CreateJoint(&def));
}

void b2Element::changePrismaticJonintWay()
{
    if (!prismaticJoint) return;
    prismaticJoint->SetMotorSpeed(-prismaticJoint->GetMotorSpeed());
}

// --- car ---------------------------------------------------------------------------------------

void b2Element::addCar(const ov::Vec2& position)
{
    TvSprite* chassis = TvSprite::createWithSpriteFrameName("car-back.png");
    TvSprite* leftWheel = chassis ? TvSprite::createWithSpriteFrameName("carWheel.png") : nullptr;
    TvSprite* rightWheel = leftWheel ? TvSprite::createWithSpriteFrameName("carWheel.png") : nullptr;
    if (!rightWheel) return;
    layer->addChild(chassis, Z_PIECE);
    chassis->setPosition(position);
    const ov::Size size = chassis->getContentSize();
    b2Body* body =
        addBoxB2Body(chassis, size.width, size.height, kChassisDensity, kChassisFriction, 0.0f, b2_dynamicBody);
    if (!body) return;

    const float halfWidth = size.width / 2.0f;
    for (TvSprite* wheel : {leftWheel, rightWheel}) {
        const float side = wheel == leftWheel ? -1.0f : 1.0f;
        const ov::Vec2 at(position.x + side * halfWidth, position.y);
        layer->addChild(wheel, Z_PIECE);
        wheel->setPosition(at);
        b2Body* wheelBody = addRoundB2Body(wheel, wheel->getContentSize().width, kCarWheelDensity, kCarWheelFriction,
                                           kCarWheelRestitution, b2_dynamicBody);
        if (!wheelBody) continue;
        // An axle with a motor of zero torque: the wheel turns freely.
        b2RevoluteJointDef axle;
        axle.Initialize(wheelBody, body, toMetres(at));
        axle.enableMotor = true;
        axle.motorSpeed = 0.0f;
        axle.maxMotorTorque = 0.0f;
        world->CreateJoint(&axle);
    }
}

// --- rope --------------------------------------------------------------------------------------

void b2Element::addRope(const std::string& frameName, const ov::Vec2& anchor, const ov::Vec2& end, int kind)
{
    if (!VRope::canSpan(anchor, end)) {
        ov::log("addRope: anchors (%.1f, %.1f) and (%.1f, %.1f) are less than %d pixels apart; no rope",
                static_cast<double>(anchor.x), static_cast<double>(anchor.y), static_cast<double>(end.x),
                static_cast<double>(end.y), VRope::kPixelsPerPoint);
        return;
    }
    RoleSprite* endPiece = RoleSprite::createWithSpriteFrameName(frameName);
    TvSprite* ropePicture = endPiece ? TvSprite::create("rope.png") : nullptr;
    TvSprite* anchorSprite = ropePicture ? TvSprite::createWithSpriteFrameName("img-13-2.png") : nullptr;
    if (!anchorSprite) return;

    // End piece.
    layer->addChild(endPiece, Z_ROPE_END);
    float diameter = endPiece->getContentSize().width;
    if (kind == TAG_BALL) {
        endPiece->setScale(kRopeBallDiameter / diameter);
        diameter = kRopeBallDiameter;
    }
    endPiece->setPosition(end);
    b2Body* endBody =
        addRoundB2Body(endPiece, diameter, kRopeEndDensity, kRopeEndFriction, kRopeEndRestitution, b2_dynamicBody);
    if (!endBody) return;

    // The rope picture only lends its texture to the segments and is their parent: it shows
    // nothing itself, and its node space is the layer's, so the segments are placed in layer pixels.
    layer->addChild(ropePicture, Z_ROPE);
    ropePicture->setTextureRect(ov::Rect(0.0f, 0.0f, 0.0f, 0.0f));
    ropePicture->setAnchorPoint(ov::Vec2(0.0f, 0.0f));
    ropePicture->setPosition(ov::Vec2(0.0f, 0.0f));

    // Anchor: a static body without fixtures.
    layer->addChild(anchorSprite, Z_PIECE);
    anchorSprite->setPosition(anchor);
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = toMetres(anchor);
    physics::setBodySprite(def, anchorSprite);
    b2Body* anchorBody = world->CreateBody(&def);

    RopeLink link;
    link.anchor = anchorBody;
    link.end = endBody;
    link.length = (endBody->GetPosition() - anchorBody->GetPosition()).Length();
    tieRope(link);
    ropeLinks_.push_back(link);

    // The chain hangs between the two bodies' origins, which are the joint's anchors.
    ropes.push_back(std::make_unique<VRope>(anchorBody, endBody, ropePicture));
}

void b2Element::tieRope(RopeLink& link)
{
    // Box2D 2.4 has no rope joint: a distance joint free between 0 and the rope's length.
    b2DistanceJointDef rope;
    rope.bodyA = link.anchor;
    rope.bodyB = link.end;
    rope.localAnchorA.SetZero();
    rope.localAnchorB.SetZero();
    rope.length = link.length;
    rope.minLength = 0.0f;
    rope.maxLength = link.length;
    rope.stiffness = 0.0f;
    rope.damping = 0.0f;
    link.joint = world->CreateJoint(&rope);
}

void b2Element::upRopephysics(float dt)
{
    // Between world steps: a slack rope lets go of its joint and ties it again before it can be
    // taut (the end piece moves far less than half the rope in one step).
    for (RopeLink& link : ropeLinks_) {
        const float distance = (link.end->GetPosition() - link.anchor->GetPosition()).Length();
        const bool slack = distance < link.length * kRopeSlackShare;
        if (slack && link.joint) {
            world->DestroyJoint(link.joint);
            link.joint = nullptr;
        } else if (!slack && !link.joint) {
            tieRope(link);
        }
    }
    for (const auto& rope : ropes) {
        rope->update(dt);
        rope->updateSprites();
    }
}

void b2Element::upRopeSprites()
{
    for (const auto& rope : ropes) rope->updateSprites();
}
