#pragma once
// A layer filled with one colour (untextured quad of its content size).

#include "scene/Layer.h"

namespace ov {

class LayerColor : public Layer {
public:
    /// An autoreleased layer of the visible size in `color`.
    static LayerColor* create(const Color4B& color);
    /// An autoreleased layer of `width` × `height` points in `color`.
    static LayerColor* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    LayerColor() = default;
    ~LayerColor() override = default;
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);
};

} // namespace ov
