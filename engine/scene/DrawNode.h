#pragma once
// A node that draws coloured shapes (segments with round ends, rectangles, polygons) kept until
// clear(). Shapes are in the node's space, in points.

#include "core/Color.h"
#include "scene/Node.h"

#include <vector>

namespace ov {

class DrawNode : public Node {
public:
    /// An empty draw node; `defaultLineWidth` (points) is used by drawLine().
    static DrawNode* create(float defaultLineWidth = 2);

    /// A segment from `a` to `b`, `radius` points each side, with round ends.
    void drawSegment(const Vec2& a, const Vec2& b, float radius, const Color4F& color);
    /// A line of the default width.
    void drawLine(const Vec2& a, const Vec2& b, const Color4F& color);
    /// A filled axis-aligned rectangle with corners `origin` and `dest`.
    void drawSolidRect(const Vec2& origin, const Vec2& dest, const Color4F& color);
    /// A filled polygon (convex or not, not self-intersecting) with a border `borderWidth` points
    /// wide (0: none).
    void drawPolygon(const Vec2* vertices, int count, const Color4F& fill, float borderWidth, const Color4F& border);
    /// A filled circle of `radius` points.
    void drawDot(const Vec2& centre, float radius, const Color4F& color);
    /// Removes every shape.
    void clear();

    float getLineWidth() const { return lineWidth_; }
    void setLineWidth(float width) { lineWidth_ = width; }
    /// Number of triangles held.
    size_t getTriangleCount() const { return points_.size() / 3; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    bool init() override { return Node::init(); }

protected:
    explicit DrawNode(float lineWidth) : lineWidth_(lineWidth) {}
    ~DrawNode() override = default;
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);

private:
    void addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color);

    float lineWidth_;
    std::vector<Vec2> points_;    ///< Three per triangle, node space.
    std::vector<Color4B> colors_; ///< One per point.
};

} // namespace ov
