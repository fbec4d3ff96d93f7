#pragma once
// The game's first screen until the main menu takes over: it loads the stored progress into the
// game state as the menu does, shows the game's name, and the Back key ends the game.

#include "scene/Layer.h"

namespace ov {
class Scene;
}

class StartLayer final : public ov::Layer {
public:
    /// A new scene holding one StartLayer.
    static ov::Scene* scene();
    /// An autoreleased layer, or nullptr when it cannot be built.
    static StartLayer* create();
    bool init() override;
    /// Back ends the game through the director.
    void onKeyReleased(ov::KeyCode key, ov::Event* event) override;

private:
    StartLayer() = default;
    ~StartLayer() override = default;
    template <class T, class... Args> friend T* ov::createAutoreleased(Args&&...);
};
