#include "scene/Renderer.h"

namespace ov {
namespace {

/// Two triangles over the corners bottom left, bottom right, top left, top right.
constexpr uint16_t kQuadIndices[6] = {0, 1, 2, 2, 1, 3};
constexpr size_t kQuadCorners = 4;

} // namespace

void Renderer::drawQuad(const Texture2D* texture, const AffineTransform& nodeToWorld, const QuadCorner* corners,
                        const Color4B& color)
{
    if (!corners || !isDrawing()) return;
    Vertex quad[kQuadCorners];
    for (size_t i = 0; i < kQuadCorners; ++i) {
        quad[i].position = nodeToWorld.apply(corners[i].position);
        quad[i].color = color;
        quad[i].u = corners[i].u;
        quad[i].v = corners[i].v;
    }
    drawTriangles(texture, quad, kQuadCorners, kQuadIndices, sizeof kQuadIndices / sizeof kQuadIndices[0]);
}

} // namespace ov
