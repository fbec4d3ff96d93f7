#pragma once
// A rope drawn between two anchors as a chain of short textured segments that swings and sags by
// a verlet simulation of its own. It is only a picture: the pull on the bodies comes from the
// distance joint the level builder puts between the same two bodies, and the chain never pushes a
// body back.
//
// The chain has one point per whole 20 pixels of anchor distance, laid out 10 % shorter than the
// distance so that the first step pulls it taut. A rope whose anchors are less than 20 pixels
// apart has no points at all; check `canSpan` before making one.

#include "core/Math.h"

#include <memory>
#include <vector>

class b2Body;
class b2Joint;
class VPoint;
class VStick;

namespace ov {
class DrawNode;
class Sprite;
} // namespace ov

class VRope {
public:
    /// One chain point per this many pixels of anchor distance (whole pixels).
    static constexpr int kPixelsPerPoint = 20;
    /// How much shorter than the anchor distance the chain is laid out.
    static constexpr float kShrinkFactor = 0.1f;
    /// Relaxation passes over all sticks in one step.
    static constexpr int kRelaxationPasses = 4;
    /// Pull toward the coordinate origin of `updateWithPreIntegratedOriginGravity`, pixels per second.
    static constexpr float kOriginPull = 10.0f;

    /// True when anchors at `a` and `b` (pixels) are far enough apart for a chain with points.
    static bool canSpan(const ov::Vec2& a, const ov::Vec2& b);

    /// A rope between the origins of two bodies (not owned; they must outlive the rope's use).
    VRope(b2Body* bodyA, b2Body* bodyB, ov::Sprite* spriteSheet);
    /// A rope between the two world anchors of `joint` (not owned).
    VRope(b2Joint* joint, ov::Sprite* spriteSheet);
    /// A rope between two fixed points in pixels; stepped with `updateWithPoints`.
    VRope(const ov::Vec2& pointA, const ov::Vec2& pointB, ov::Sprite* spriteSheet);
    virtual ~VRope();

    VRope(const VRope&) = delete;
    VRope& operator=(const VRope&) = delete;

    /// Builds points, sticks and (with a sprite sheet) segment sprites between A and B, in pixels.
    void createRope(const ov::Vec2& pointA, const ov::Vec2& pointB);
    /// One step with the anchors read from the bodies or the joint; `dt` in seconds.
    void update(float dt);
    /// One step between anchors A and B (pixels) with the shared gravity times `dt` (seconds).
    void updateWithPoints(const ov::Vec2& pointA, const ov::Vec2& pointB, float dt);
    /// One step between anchors A and B with a gravity already multiplied by the time (pixels).
    void updateWithPoints(const ov::Vec2& pointA, const ov::Vec2& pointB, float gxdt, float gydt);
    /// One step with the anchors of `update` and the shared gravity multiplied by `dt`.
    void updateWithPreIntegratedGravity(float dt);
    /// One step with the anchors of `update` and the gravity (gx, gy) multiplied by `dt`.
    void updateWithPreIntegratedGravity(float dt, float gx, float gy);
    /// One step with the anchors of `update`; inner points are pulled toward the origin.
    void updateWithPreIntegratedOriginGravity(float dt);
    /// Lays the chain out again between the current anchors; the points lose their velocity.
    void reset();
    /// Lays the chain out again between A and B (pixels); the sticks keep their rest lengths.
    void resetWithPoints(const ov::Vec2& pointA, const ov::Vec2& pointB);
    /// Places and turns every segment sprite on its stick.
    void updateSprites();
    /// Takes every segment sprite out of the sprite sheet (with clean-up) and forgets them.
    void removeSprites();
    /// Draws both ends of every stick as blue 5-pixel points into `canvas` (a debugging aid).
    void debugDraw(ov::DrawNode* canvas) const;

    /// The anchors in pixels: the bodies' origins, else the joint's world anchors.
    void anchors(ov::Vec2& pointA, ov::Vec2& pointB) const;

    /// Number of chain points.
    int numPoints = 0;
    /// The chain, from the first anchor (index 0) to the second.
    std::vector<std::unique_ptr<VPoint>> points;
    /// Stick i joins point i and point i + 1.
    std::vector<std::unique_ptr<VStick>> sticks;
    /// Segment i shows stick i; children of `spriteSheet`, owned by the node tree.
    std::vector<ov::Sprite*> segmentSprites;
    /// Gives the rope texture and is the parent of the segments; not owned, may be none.
    ov::Sprite* spriteSheet = nullptr;
    /// How much shorter than the anchor distance the points were laid out.
    float shrinkFactor = kShrinkFactor;
    /// Body whose origin is the first anchor; not owned, may be none.
    b2Body* bodyA = nullptr;
    /// Body whose origin is the second anchor; not owned, may be none.
    b2Body* bodyB = nullptr;
    /// Joint whose world anchors are the anchors when there are no bodies; not owned, may be none.
    b2Joint* joint = nullptr;

private:
    void layOut(const ov::Vec2& pointA, const ov::Vec2& pointB, float spacing);
    void step(const ov::Vec2& pointA, const ov::Vec2& pointB, float gxdt, float gydt);
};
