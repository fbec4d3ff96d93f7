#include "characters/VStick.h"

#include "characters/VPoint.h"

#include <cmath>

VStick::VStick(VPoint* a, VPoint* b) : pointA(a), pointB(b), restLength(a->position().distance(b->position())) {}

void VStick::contract()
{
    const float dx = pointB->x - pointA->x;
    const float dy = pointB->y - pointA->y;
    const float dist = std::sqrt(dx * dx + dy * dy);
    // Two ends on the same spot give no direction to push along: leave them for the next pass,
    // where gravity or a neighbour will have separated them (dividing would spread NaN along the
    // whole chain).
    if (dist <= 0.0f) return;
    const float k = (restLength - dist) / dist * 0.5f;
    const float offsetX = dx * k;
    const float offsetY = dy * k;
    pointA->x -= offsetX;
    pointA->y -= offsetY;
    pointB->x += offsetX;
    pointB->y += offsetY;
}
