#include "characters/VPoint.h"

namespace {
// The one gravity pair of all rope points; only the main thread steps ropes.
ov::Vec2 sharedGravity{0.0f, VPoint::kDefaultGravityY};
} // namespace

void VPoint::setPos(float newX, float newY)
{
    x = oldX = newX;
    y = oldY = newY;
}

void VPoint::update()
{
    const float tempX = x;
    const float tempY = y;
    x += x - oldX;
    y += y - oldY;
    oldX = tempX;
    oldY = tempY;
}

void VPoint::applyGravity(float dt) { applyGravity(dt, sharedGravity.x, sharedGravity.y); }

void VPoint::applyGravity(float dt, float gx, float gy)
{
    x -= gx * dt;
    y -= gy * dt;
}

void VPoint::applyGravityxdt(float gxdt, float gydt)
{
    x -= gxdt;
    y -= gydt;
}

void VPoint::setGravityX(float gx, float gy) { sharedGravity = {gx, gy}; }

ov::Vec2 VPoint::getGravity() { return sharedGravity; }
