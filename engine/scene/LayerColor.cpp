/*
 * Fills a layer's rectangle with one colour, building an untextured quad from the current size,
 * colour and opacity at each draw.
 */
#include "scene/LayerColor.h"

#include "runtime/Director.h"
#include "scene/Renderer.h"

namespace ov {

LayerColor* LayerColor::create(const Color4B& color)
{
    Size size = Director::getInstance()->getVisibleSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height)
{
    auto* layer = new LayerColor();
    if (!layer->initWithColor(color, width, height)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height)
{
    if (!Layer::init()) return false;
    // Must follow Layer::init, which sets the visible size.
    setContentSize({width, height});
    // The colour is split between the node's colour and opacity, so later changes to either show
    // in the next draw.
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld)
{
    const Size& size = getContentSize();
    const Color3B& rgb = getDisplayedColor();
    Color4B color{rgb.r, rgb.g, rgb.b, getDisplayedOpacity()};
    Vertex quad[4] = {{nodeToWorld.apply({0, 0}), color, 0, 0},
                      {nodeToWorld.apply({size.width, 0}), color, 1, 0},
                      {nodeToWorld.apply({size.width, size.height}), color, 1, 1},
                      {nodeToWorld.apply({0, size.height}), color, 0, 1}};
    // The corners run round the rectangle, so the two triangles share the diagonal from corner 0
    // to corner 2.
    static const uint16_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    renderer.drawTriangles(nullptr, quad, 4, kQuadIndices, 6);
}

} // namespace ov
