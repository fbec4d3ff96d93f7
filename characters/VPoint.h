#pragma once
// One point of the verlet rope: where it is now and where it was one step ago. The difference is
// its velocity per step, so moving the current position (gravity) changes the velocity too.

#include "core/Math.h"

class VPoint {
public:
    /// Gravity pull shared by every rope point, in pixels per second per step (y is subtracted).
    static constexpr float kDefaultGravityY = 9.8f;

    VPoint() = default;
    virtual ~VPoint() = default;

    /// Places the point at (x, y) at rest (previous position = current one), in pixels.
    void setPos(float x, float y);
    /// One verlet step: moves on by the difference between the current and the previous position.
    void update();
    /// Pulls the point by the shared gravity times `dt` (seconds): x -= gx·dt, y -= gy·dt.
    void applyGravity(float dt);
    /// Pulls the point by (gx, gy) times `dt`.
    void applyGravity(float dt, float gx, float gy);
    /// Pulls the point by a gravity already multiplied by the time, in pixels.
    void applyGravityxdt(float gxdt, float gydt);

    /// Sets the gravity pair shared by all points.
    static void setGravityX(float gx, float gy);
    /// The gravity pair shared by all points (x, y).
    static ov::Vec2 getGravity();

    /// Current position as a vector, in pixels.
    ov::Vec2 position() const { return {x, y}; }

    /// Current x, in pixels.
    float x = 0;
    /// Current y, in pixels.
    float y = 0;
    /// x at the previous step, in pixels.
    float oldX = 0;
    /// y at the previous step, in pixels.
    float oldY = 0;
};
