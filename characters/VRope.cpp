/*
 * Keeps a chain of points between two anchors moving and lays one textured strip on each stick.
 * The constructors take or look up the anchors and pass them to createRope, which places points,
 * measures sticks and adds sprites. The update calls differ in where anchors and gravity come
 * from, and end in step. Sprites do not follow by themselves: updateSprites has to be called after
 * a step or a reset.
 */
#include "characters/VRope.h"

#include "characters/VPoint.h"
#include "characters/VStick.h"
#include "shape/GameShape.h"

#include "assets/ContentScale.h"
#include "assets/Texture2D.h"
#include "scene/DrawNode.h"
#include "scene/Sprite.h"

#include <box2d/box2d.h>

#include <cmath>

namespace {

ov::Vec2 toPixels(const b2Vec2& metres) { return {metres.x * PTM_RATIO, metres.y * PTM_RATIO}; }

/// Clockwise rotation in degrees of a segment running from `q` to `p`.
float segmentRotation(const ov::Vec2& p, const ov::Vec2& q)
{
    // Callers pass the stick's first end as p, so the angle points back toward the first anchor: p
    // = (0, 0) and q = (25, 0) give theta = pi, a half turn.
    const float theta = std::atan2(p.y - q.y, p.x - q.x);
    return theta * kRadiansToClockwiseDegrees;
}

ov::Vec2 midpoint(const ov::Vec2& p, const ov::Vec2& q) { return (p + q) * 0.5f; }

constexpr ov::Color4F kDebugPointColour{0.0f, 0.0f, 1.0f, 1.0f};
constexpr float kDebugPointSize = 5.0f;

} // namespace

bool VRope::canSpan(const ov::Vec2& a, const ov::Vec2& b)
{
    // Cuts to whole pixels before dividing, as createRope does: 19.9 becomes 19 and gives 0, 20
    // gives 1.
    return static_cast<int>(a.distance(b)) / kPixelsPerPoint >= 1;
}

VRope::VRope(b2Body* a, b2Body* b, ov::Sprite* sheet) : spriteSheet(sheet), bodyA(a), bodyB(b)
{
    ov::Vec2 pa, pb;
    anchors(pa, pb);
    createRope(pa, pb);
}

VRope::VRope(b2Joint* ropeJoint, ov::Sprite* sheet) : spriteSheet(sheet), joint(ropeJoint)
{
    ov::Vec2 pa, pb;
    anchors(pa, pb);
    createRope(pa, pb);
}

VRope::VRope(const ov::Vec2& pointA, const ov::Vec2& pointB, ov::Sprite* sheet) : spriteSheet(sheet)
{
    createRope(pointA, pointB);
}

// Points and sticks go with the rope; the segment sprites stay with the sprite sheet (the node
// tree owns them) unless removeSprites was called.
VRope::~VRope() = default;

void VRope::anchors(ov::Vec2& pointA, ov::Vec2& pointB) const
{
    // bodyA stands for the pair: when it is set, bodyB must be set too. With neither bodies nor
    // joint, both outputs keep the caller's values.
    if (bodyA) {
        pointA = toPixels(bodyA->GetPosition());
        pointB = toPixels(bodyB->GetPosition());
    } else if (joint) {
        pointA = toPixels(joint->GetAnchorA());
        pointB = toPixels(joint->GetAnchorB());
    }
}

void VRope::createRope(const ov::Vec2& pointA, const ov::Vec2& pointB)
{
    sticks.clear();
    points.clear();

    const float distance = pointA.distance(pointB);
    // 100 pixels give 5 points with a spacing of 25; the 10 % shrink then puts them at 0, 22.5,
    // 45, 67.5 and 90.
    numPoints = static_cast<int>(distance) / kPixelsPerPoint;
    // A single point has no spacing (d / 0); it starts on the first anchor.
    const float spacing = numPoints > 1 ? distance / static_cast<float>(numPoints - 1) : 0.0f;
    shrinkFactor = kShrinkFactor;

    points.reserve(static_cast<size_t>(numPoints));
    for (int i = 0; i < numPoints; ++i) points.push_back(std::make_unique<VPoint>());
    layOut(pointA, pointB, spacing);

    if (numPoints > 1) sticks.reserve(static_cast<size_t>(numPoints - 1));
    // Has to follow layOut, because a stick takes the present distance of its ends as its rest
    // length.
    for (int i = 0; i + 1 < numPoints; ++i) {
        sticks.push_back(
            std::make_unique<VStick>(points[static_cast<size_t>(i)].get(), points[static_cast<size_t>(i) + 1].get()));
    }

    if (!spriteSheet || numPoints < 2) return;
    ov::Texture2D* texture = spriteSheet->getTexture();
    if (!texture) return;
    const float segmentHeight = static_cast<float>(texture->getPixelsHigh()) / ov::contentScaleFactor();
    segmentSprites.reserve(sticks.size());
    for (const auto& stick : sticks) {
        // The strip has the unshrunk width (25 for 100 pixels), since pinning the ends at full
        // distance stretches the 22.5-pixel sticks to about that length.
        ov::Sprite* segment = ov::Sprite::createWithTexture(texture, ov::Rect(0.0f, 0.0f, spacing, segmentHeight));
        if (!segment) continue;
        const ov::Vec2 p = stick->pointA->position();
        const ov::Vec2 q = stick->pointB->position();
        segment->setPosition(midpoint(p, q));
        segment->setRotation(segmentRotation(p, q));
        spriteSheet->addChild(segment);
        segmentSprites.push_back(segment);
    }
}

void VRope::layOut(const ov::Vec2& pointA, const ov::Vec2& pointB, float spacing)
{
    const ov::Vec2 direction = (pointB - pointA).normalized();
    for (size_t i = 0; i < points.size(); ++i) {
        const ov::Vec2 p = pointA + direction * (spacing * static_cast<float>(i) * (1.0f - shrinkFactor));
        points[i]->setPos(p.x, p.y);
    }
}

void VRope::update(float dt) { updateWithPreIntegratedGravity(dt); }

void VRope::updateWithPoints(const ov::Vec2& pointA, const ov::Vec2& pointB, float dt)
{
    const ov::Vec2 gravity = VPoint::getGravity();
    step(pointA, pointB, gravity.x * dt, gravity.y * dt);
}

void VRope::updateWithPoints(const ov::Vec2& pointA, const ov::Vec2& pointB, float gxdt, float gydt)
{
    step(pointA, pointB, gxdt, gydt);
}

void VRope::updateWithPreIntegratedGravity(float dt)
{
    const ov::Vec2 gravity = VPoint::getGravity();
    updateWithPreIntegratedGravity(dt, gravity.x, gravity.y);
}

void VRope::updateWithPreIntegratedGravity(float dt, float gx, float gy)
{
    ov::Vec2 pa, pb;
    anchors(pa, pb);
    step(pa, pb, dt * gx, dt * gy);
}

void VRope::updateWithPreIntegratedOriginGravity(float dt)
{
    ov::Vec2 pa, pb;
    anchors(pa, pb);
    const ov::Vec2 towardOrigin = (-(pa + pb) * 0.5f).normalized();
    // The minus offsets the subtraction in applyGravityxdt: with the midpoint at (0, 200) and dt =
    // 0.1 the pull is (0, 1), which lowers y toward the origin.
    const ov::Vec2 pull = towardOrigin * (dt * -kOriginPull);
    step(pa, pb, pull.x, pull.y);
}

void VRope::step(const ov::Vec2& pointA, const ov::Vec2& pointB, float gxdt, float gydt)
{
    if (points.empty()) return;
    // The ends are pinned to the anchors and carry no velocity.
    points.front()->setPos(pointA.x, pointA.y);
    points.back()->setPos(pointB.x, pointB.y);
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        // Gravity goes first so that it enters the velocity: a resting point at y = 100 with gydt
        // = 0.16 drops to 99.84, and update carries it on to 99.68.
        points[i]->applyGravityxdt(gxdt, gydt);
        points[i]->update();
    }
    // Neighbouring sticks share a point, so correcting one disturbs the next; repeating the passes
    // evens this out. contract leaves the old positions alone, so corrections of inner points
    // become velocity in the next step.
    for (int pass = 0; pass < kRelaxationPasses; ++pass) {
        for (const auto& stick : sticks) stick->contract();
    }
    // The relaxation moves the ends too; put them back so the chain always starts and ends on
    // its anchors.
    points.front()->setPos(pointA.x, pointA.y);
    points.back()->setPos(pointB.x, pointB.y);
}

void VRope::reset()
{
    ov::Vec2 pa, pb;
    anchors(pa, pb);
    resetWithPoints(pa, pb);
}

void VRope::resetWithPoints(const ov::Vec2& pointA, const ov::Vec2& pointB)
{
    // The point count stays as createRope set it: 5 points reset across 200 pixels get a spacing
    // of 50, shrunk to 45.
    const float spacing = numPoints > 1 ? pointA.distance(pointB) / static_cast<float>(numPoints - 1) : 0.0f;
    layOut(pointA, pointB, spacing);
}

void VRope::updateSprites()
{
    if (!spriteSheet) return;
    const size_t count = std::min(segmentSprites.size(), sticks.size());
    for (size_t i = 0; i < count; ++i) {
        const ov::Vec2 p = sticks[i]->pointA->position();
        const ov::Vec2 q = sticks[i]->pointB->position();
        segmentSprites[i]->setPosition(midpoint(p, q));
        segmentSprites[i]->setRotation(segmentRotation(p, q));
    }
}

void VRope::removeSprites()
{
    if (spriteSheet) {
        for (ov::Sprite* segment : segmentSprites) spriteSheet->removeChild(segment, true);
    }
    // The removal may free the sprites, so their pointers must go too; a later updateSprites then
    // finds nothing to move.
    segmentSprites.clear();
}

void VRope::debugDraw(ov::DrawNode* canvas) const
{
    if (!canvas) return;
    const ov::Vec2 half{kDebugPointSize * 0.5f, kDebugPointSize * 0.5f};
    for (const auto& stick : sticks) {
        for (const VPoint* end : {stick->pointA, stick->pointB}) {
            const ov::Vec2 p = end->position();
            canvas->drawSolidRect(p - half, p + half, kDebugPointColour);
        }
    }
}
