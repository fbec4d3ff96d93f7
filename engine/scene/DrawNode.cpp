/*
 * Turns shapes into flat-coloured triangles when they are added and replays them whenever the node
 * is drawn. The shape methods all end in addTriangle(), which fills two parallel arrays with three
 * points and three colours per triangle. draw() walks both arrays with one index, transforms the
 * points to world space, applies the node's opacity and sends them in batches, leaving the stored
 * shapes unchanged.
 */
#include "scene/DrawNode.h"

#include "scene/Renderer.h"

#include <algorithm>
#include <cmath>

namespace ov {
namespace {

/// Triangles in each round end of a segment and in a dot.
constexpr int kCapSegments = 8;
constexpr int kDotSegments = 16;
/// Vertices per draw call (16-bit indices), a multiple of three.
constexpr size_t kVerticesPerCall = 65535 / 3 * 3;

Color4B toBytes(const Color4F& c) { return c.toColor4B(); }

/// Twice the signed area of a polygon (positive counter-clockwise).
float signedArea2(const Vec2* p, int n)
{
    // Sums the cross products of neighbouring corners: the unit square taken counter-clockwise
    // gives 2, and reversed gives -2.
    float area = 0;
    for (int i = 0, j = n - 1; i < n; j = i++) area += p[j].cross(p[i]);
    return area;
}

// Expects a, b, c counter-clockwise. A point on an edge counts as inside, so an ear touching
// another corner is not clipped.
bool insideTriangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c)
{
    return (b - a).cross(p - a) >= 0 && (c - b).cross(p - b) >= 0 && (a - c).cross(p - c) >= 0;
}

} // namespace

DrawNode* DrawNode::create(float defaultLineWidth) { return createAutoreleased<DrawNode>(defaultLineWidth); }

void DrawNode::addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color)
{
    points_.push_back(a);
    points_.push_back(b);
    points_.push_back(c);
    colors_.insert(colors_.end(), 3, color);
}

void DrawNode::drawSegment(const Vec2& a, const Vec2& b, float radius, const Color4F& color)
{
    Color4B c = toBytes(color);
    if (radius <= 0) return;
    Vec2 along = (b - a).normalized();
    if (along == Vec2()) {
        drawDot(a, radius, color);
        return;
    }
    // For a = (0, 0), b = (10, 0) and radius 2 the normal is (0, 2), giving a body from y = -2 to
    // y = 2.
    Vec2 normal(-along.y * radius, along.x * radius);
    addTriangle(a + normal, a - normal, b + normal, c);
    addTriangle(b + normal, a - normal, b - normal, c);
    // Half discs at both ends, turning from +normal to -normal around the outside.
    float base = std::atan2(normal.y, normal.x);
    for (int i = 0; i < kCapSegments; ++i) {
        // The same offsets serve both ends: added at `a` and subtracted at `b`, they point away
        // from the segment. With a normal of (0, 2) they start there, pass (-2, 0) and end at (0,
        // -2).
        float t0 = base + kPi * float(i) / kCapSegments;
        float t1 = base + kPi * float(i + 1) / kCapSegments;
        Vec2 d0(std::cos(t0) * radius, std::sin(t0) * radius);
        Vec2 d1(std::cos(t1) * radius, std::sin(t1) * radius);
        addTriangle(a, a + d0, a + d1, c);
        addTriangle(b, b - d0, b - d1, c);
    }
}

void DrawNode::drawLine(const Vec2& a, const Vec2& b, const Color4F& color)
{
    Vec2 along = (b - a).normalized();
    if (along == Vec2() || lineWidth_ <= 0) return;
    Color4B c = toBytes(color);
    float half = lineWidth_ / 2;
    Vec2 normal(-along.y * half, along.x * half);
    addTriangle(a + normal, a - normal, b + normal, c);
    addTriangle(b + normal, a - normal, b - normal, c);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& dest, const Color4F& color)
{
    Color4B c = toBytes(color);
    // Any two opposite corners will do; the other two are built from their coordinates.
    Vec2 a = origin, b(dest.x, origin.y), d(origin.x, dest.y);
    addTriangle(a, b, d, c);
    addTriangle(d, b, dest, c);
}

void DrawNode::drawDot(const Vec2& centre, float radius, const Color4F& color)
{
    if (radius <= 0) return;
    Color4B c = toBytes(color);
    for (int i = 0; i < kDotSegments; ++i) {
        float t0 = 2 * kPi * float(i) / kDotSegments;
        float t1 = 2 * kPi * float(i + 1) / kDotSegments;
        addTriangle(centre, centre + Vec2(std::cos(t0), std::sin(t0)) * radius,
                    centre + Vec2(std::cos(t1), std::sin(t1)) * radius, c);
    }
}

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fill, float borderWidth,
                           const Color4F& border)
{
    if (!vertices || count < 3) return;
    Color4B c = toBytes(fill);
    if (c.a > 0) {
        // Ear clipping over a counter-clockwise copy: works for concave outlines too.
        std::vector<Vec2> poly(vertices, vertices + count);
        // The corner and inside tests below take a positive cross product as a left turn, so a
        // clockwise outline is reversed first.
        if (signedArea2(poly.data(), count) < 0) std::reverse(poly.begin(), poly.end());
        std::vector<int> index(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) index[size_t(i)] = i;
        // Each pass clips one corner or leaves the loop, so count - 3 passes are enough and the
        // guard is only an upper bound.
        int guard = 2 * count;
        while (index.size() > 3 && guard-- > 0) {
            size_t n = index.size();
            bool clipped = false;
            for (size_t i = 0; i < n; ++i) {
                const Vec2& a = poly[size_t(index[(i + n - 1) % n])];
                const Vec2& b = poly[size_t(index[i])];
                const Vec2& d = poly[size_t(index[(i + 1) % n])];
                if ((b - a).cross(d - b) <= 0) continue; // reflex or flat corner
                bool empty = true;
                for (size_t k = 0; k < n && empty; ++k) {
                    if (k == i || k == (i + n - 1) % n || k == (i + 1) % n) continue;
                    if (insideTriangle(poly[size_t(index[k])], a, b, d)) empty = false;
                }
                if (!empty) continue;
                addTriangle(a, b, d, c);
                index.erase(index.begin() + long(i));
                clipped = true;
                // The erase shifts the corners and makes `n` stale, so the search starts again.
                break;
            }
            if (!clipped) break; // degenerate outline: fan the rest
        }
        // After full clipping three corners remain and this adds the last triangle: five corners
        // give two ears plus one, three in all.
        for (size_t i = 1; i + 1 < index.size(); ++i) {
            addTriangle(poly[size_t(index[0])], poly[size_t(index[i])], poly[size_t(index[i + 1])], c);
        }
    }
    if (borderWidth > 0) {
        for (int i = 0; i < count; ++i) drawSegment(vertices[i], vertices[(i + 1) % count], borderWidth, border);
    }
}

void DrawNode::clear()
{
    points_.clear();
    colors_.clear();
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld)
{
    if (points_.empty() || !renderer.isDrawing()) return;
    uint8_t opacity = getDisplayedOpacity();
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    // 65535 vertices are 21845 whole triangles, so no triangle is split between calls and the
    // indices, counted from `start`, go no higher than 65534.
    for (size_t start = 0; start < points_.size(); start += kVerticesPerCall) {
        size_t end = std::min(points_.size(), start + kVerticesPerCall);
        vertices.clear();
        indices.clear();
        for (size_t i = start; i < end; ++i) {
            Color4B c = colors_[i];
            // Works on a copy of the stored colour: alpha 200 at opacity 128 becomes 25600 / 255 =
            // 100.
            c.a = uint8_t(unsigned(c.a) * opacity / 255);
            vertices.push_back({nodeToWorld.apply(points_[i]), c, 0, 0});
            indices.push_back(uint16_t(i - start));
        }
        renderer.drawTriangles(nullptr, vertices.data(), vertices.size(), indices.data(), indices.size());
    }
}

} // namespace ov
