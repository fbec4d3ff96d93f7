/*
 * Draws part of a sprite's picture, either as a rectangular window or as a pie slice. Both shapes
 * are worked out in fractions of the picture, 0 to 1 on each axis, and sampleAt() turns those into
 * positions and texture coordinates from the sprite's cached corners. draw() picks the shape by
 * type: shownFraction() gives the bar's window, drawRadial() builds the slice. The setters clamp
 * their input, and the geometry relies on those ranges. The sprite supplies only corners and
 * texture; transform, colour and opacity come from the timer.
 */
#include "scene/ProgressTimer.h"

#include "scene/Renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ov {
namespace {

constexpr Vec2 kTimerAnchor{0.5f, 0.5f};
constexpr float kFullPercentage = 100;

/// Point and texture coordinates at fraction (fx, fy) of a sprite's picture.
struct Sample {
    Vec2 position;
    float u, v;
};

// Blends along the bottom and top edges by fx, then between those two points by fy. Corners come
// as bottom left, bottom right, top left, top right. Texture coordinates are blended from the
// corners as well, so flipped and rotated frames need no special case.
Sample sampleAt(const std::array<SpriteCorner, 4>& c, float fx, float fy)
{
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    Vec2 bottom = c[0].position + (c[1].position - c[0].position) * fx;
    Vec2 top = c[2].position + (c[3].position - c[2].position) * fx;
    float ub = lerp(c[0].u, c[1].u, fx), ut = lerp(c[2].u, c[3].u, fx);
    float vb = lerp(c[0].v, c[1].v, fx), vt = lerp(c[2].v, c[3].v, fx);
    return {bottom + (top - bottom) * fy, lerp(ub, ut, fy), lerp(vb, vt, fy)};
}

/// Where the ray from `m` in direction `d` leaves the unit square.
Vec2 squareExit(const Vec2& m, const Vec2& d)
{
    // Starts beyond any wall; the nearest wall in the direction of `d` then wins. A zero component
    // is skipped, as it never meets its walls and would divide by zero. From (0.5, 0.5) towards
    // (0, 1), t is 0.5 and the exit is (0.5, 1).
    float t = 1e9f;
    if (d.x > 0) t = std::min(t, (1 - m.x) / d.x);
    if (d.x < 0) t = std::min(t, -m.x / d.x);
    if (d.y > 0) t = std::min(t, (1 - m.y) / d.y);
    if (d.y < 0) t = std::min(t, -m.y / d.y);
    return m + d * t;
}

} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite)
{
    if (!sprite) return nullptr;
    ProgressTimer* timer = createAutoreleased<ProgressTimer>();
    if (!timer || !timer->initWithSprite(sprite)) return nullptr;
    return timer;
}

bool ProgressTimer::initWithSprite(Sprite* sprite)
{
    if (!sprite || !Node::init()) return false;
    sprite_ = sprite;
    setAnchorPoint(kTimerAnchor);
    // Taken once: if the sprite later changes size, the timer's content size does not follow,
    // although draw() reads the current corners.
    setContentSize(sprite->getContentSize());
    return true;
}

void ProgressTimer::setMidpoint(const Vec2& midpoint)
{
    // squareExit() needs a start inside the unit square to find a wall ahead of it.
    midpoint_ = Vec2(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate)
{
    barChangeRate_ = Vec2(std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f));
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, kFullPercentage); }

Rect ProgressTimer::shownFraction() const
{
    float alpha = percentage_ / kFullPercentage;
    // Each axis shows (1 - rate) of itself always and grows with the rest.
    Vec2 half((1 - barChangeRate_.x + alpha * barChangeRate_.x) / 2,
              (1 - barChangeRate_.y + alpha * barChangeRate_.y) / 2);
    // A window centred on the midpoint, slid back inside the picture where it sticks out. With
    // rate (1, 0), midpoint (0, 0.5) and 50 percent, x runs from -0.25 to 0.25 and is moved to 0
    // to 0.5: the left half. The window is never wider than 1, so it fits after the slide.
    Vec2 lo = midpoint_ - half;
    Vec2 hi = midpoint_ + half;
    if (lo.x < 0) {
        hi.x -= lo.x;
        lo.x = 0;
    }
    if (hi.x > 1) {
        lo.x -= hi.x - 1;
        hi.x = 1;
    }
    if (lo.y < 0) {
        hi.y -= lo.y;
        lo.y = 0;
    }
    if (hi.y > 1) {
        lo.y -= hi.y - 1;
        hi.y = 1;
    }
    return Rect(lo, Size(hi.x - lo.x, hi.y - lo.y));
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld)
{
    // At 0 percent nothing is drawn, even when both change rates are below 1 and shownFraction()
    // is not empty.
    if (!sprite_ || !sprite_->getTexture() || percentage_ <= 0 || !renderer.isDrawing()) return;
    if (type_ == Type::Radial) {
        drawRadial(renderer, nodeToWorld);
        return;
    }
    Rect f = shownFraction();
    if (f.size.width <= 0 || f.size.height <= 0) return;
    const auto& corners = sprite_->getCorners();
    const Color3B& color = getDisplayedColor();
    Color4B tint{color.r, color.g, color.b, getDisplayedOpacity()};
    Vertex quad[4];
    // Same corner order as in sampleAt(), which the triangle indices below depend on.
    const float xs[4] = {f.minX(), f.maxX(), f.minX(), f.maxX()};
    const float ys[4] = {f.minY(), f.minY(), f.maxY(), f.maxY()};
    for (int i = 0; i < 4; ++i) {
        Sample s = sampleAt(corners, xs[i], ys[i]);
        quad[i] = {nodeToWorld.apply(s.position), tint, s.u, s.v};
    }
    static constexpr uint16_t indices[6] = {0, 1, 2, 2, 1, 3};
    renderer.drawTriangles(sprite_->getTexture(), quad, 4, indices, 6);
}

void ProgressTimer::drawRadial(Renderer& renderer, const AffineTransform& nodeToWorld)
{
    // A fan around the midpoint, sweeping clockwise from twelve o'clock (anticlockwise reversed).
    float sweep = 2 * kPi * percentage_ / kFullPercentage;
    std::vector<Vec2> rim;
    auto directionAt = [&](float angle) {
        float a = reverse_ ? -angle : angle;
        return Vec2(std::sin(a), std::cos(a));
    };
    // The square's corners split the sweep into pieces whose rim is straight.
    std::vector<float> angles{0};
    for (Vec2 corner : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
        Vec2 d = corner - midpoint_;
        if (d == Vec2()) continue;
        // Passing x before y measures the angle clockwise from straight up, matching
        // directionAt(). Reversing mirrors x in both places, so the angles still increase along
        // the sweep.
        float a = std::atan2(reverse_ ? -d.x : d.x, d.y);
        if (a < 0) a += 2 * kPi;
        if (a > 0 && a < sweep) angles.push_back(a);
    }
    angles.push_back(sweep);
    // The corners are listed clockwise from the top right, which is not the order of their angles
    // when reversed. From the centre at 50 percent the sorted angles are 0, 45, 135 and 180
    // degrees, giving three triangles.
    std::sort(angles.begin(), angles.end());
    for (float a : angles) rim.push_back(squareExit(midpoint_, directionAt(a)));

    const auto& corners = sprite_->getCorners();
    const Color3B& color = getDisplayedColor();
    Color4B tint{color.r, color.g, color.b, getDisplayedOpacity()};
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    Sample centre = sampleAt(corners, midpoint_.x, midpoint_.y);
    vertices.push_back({nodeToWorld.apply(centre.position), tint, centre.u, centre.v});
    for (const Vec2& p : rim) {
        Sample s = sampleAt(corners, p.x, p.y);
        vertices.push_back({nodeToWorld.apply(s.position), tint, s.u, s.v});
    }
    // Vertex 0 is the midpoint, and each triangle joins it to two neighbouring rim points.
    for (size_t i = 1; i + 1 < vertices.size(); ++i) {
        indices.push_back(0);
        indices.push_back(uint16_t(i));
        indices.push_back(uint16_t(i + 1));
    }
    if (!indices.empty())
        renderer.drawTriangles(sprite_->getTexture(), vertices.data(), vertices.size(), indices.data(), indices.size());
}

} // namespace ov
