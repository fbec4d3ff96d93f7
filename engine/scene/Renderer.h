#pragma once
// What nodes draw through: coloured, optionally textured triangles in design points. The
// backends implement it (a window renderer, a software renderer for screenshots); a renderer
// that is not drawing lets nodes skip building vertices while the scene is still visited.

#include "core/BlendFunc.h"
#include "core/Color.h"
#include "core/Math.h"

#include <cstddef>
#include <cstdint>

namespace ov {

class Texture2D;

/// One corner of a triangle.
struct Vertex {
    /// Position in design points (world space).
    Vec2 position;
    /// Colour multiplied into the texture (or the plain colour without a texture).
    Color4B color;
    /// Texture coordinates in 0..1 (ignored without a texture).
    float u = 0, v = 0;
};

/// One corner of a textured quad in its node's own space, with its texture coordinates (0..1, v
/// down).
struct QuadCorner {
    Vec2 position; ///< Points, node space.
    float u = 0;
    float v = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    /// False when nothing will be shown for this frame: nodes then skip building vertices.
    virtual bool isDrawing() const = 0;
    /// Draws indexed triangles; `texture` nullptr draws the vertex colours alone. Calls come in
    /// draw order (back to front); the renderer may batch consecutive calls of one texture.
    virtual void drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t vertexCount,
                               const uint16_t* indices, size_t indexCount) = 0;
    /// Draws the quad of `corners` (bottom left, bottom right, top left, top right, in node space)
    /// moved into the world by `nodeToWorld` and tinted `color`: the triangles (0, 1, 2) and
    /// (2, 1, 3). Nothing when the renderer is not drawing. The default builds the four vertices
    /// and hands them to drawTriangles(); a renderer may write them straight into its batch.
    virtual void drawQuad(const Texture2D* texture, const AffineTransform& nodeToWorld, const QuadCorner* corners,
                          const Color4B& color);
    /// Sets how the calls that follow blend with what is drawn, until it is set again (a frame
    /// starts with alpha blending). A node that changes it sets it back after its calls. A
    /// renderer draws each batch with one blend, so a change ends the open batch.
    virtual void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

protected:
    BlendFunc blend_ = BlendFunc::alpha();
};

} // namespace ov
