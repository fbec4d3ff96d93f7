#pragma once
// The host's own first screen when the build has no game: a coloured layer with the engine's
// name, a marker that follows the touch, and the Back key ending the run.

#include "scene/Layer.h"

namespace ov {

class DrawNode;
class Scene;

class SampleLayer final : public Layer {
public:
    /// A scene holding one new SampleLayer.
    static Scene* scene();
    /// An autoreleased SampleLayer.
    static SampleLayer* create();
    bool init() override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onKeyReleased(KeyCode key, Event* event) override;

private:
    SampleLayer() = default;
    ~SampleLayer() override = default;
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);

    void markAt(const Vec2& point);

    DrawNode* marker_ = nullptr; // a child; lives as long as the layer
};

} // namespace ov
