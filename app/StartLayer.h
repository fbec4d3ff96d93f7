#pragma once
// A stand-in for the main menu, which replaces it once it exists: the game's first screen. Like
// the menu it loads the sprite-frame atlases and the stored progress into the game state; it shows
// the menu background and the title picture, its one play button opens the stored box and stage
// (no box or stage selection yet), and the Back key ends the game.

#include "scene/Layer.h"

namespace ov {
class Ref;
class Scene;
} // namespace ov

class StartLayer final : public ov::Layer {
public:
    /// Tags of the layer's children (tests find them by these).
    static constexpr int kBackgroundTag = 1;
    static constexpr int kMenuTag = 2;
    static constexpr int kTitleTag = 3;
    /// Where the play button stands, in design points.
    static constexpr float kPlayButtonY = 110.0f;

    /// A new scene holding one StartLayer.
    static ov::Scene* scene();
    /// An autoreleased layer, or nullptr when it cannot be built. Missing pictures are left out.
    static StartLayer* create();
    bool init() override;
    /// Back ends the game through the director.
    void onKeyReleased(ov::KeyCode key, ov::Event* event) override;
    /// The play button: "click.mp3", then the play scene of the game state's box and stage
    /// through the scene flow's 0.8 s white fade.
    void play(ov::Ref* sender);

private:
    StartLayer() = default;
    ~StartLayer() override = default;
    template <class T, class... Args> friend T* ov::createAutoreleased(Args&&...);

    /// The menu background and the title picture.
    void addPictures();
    /// The menu holding the play button (none when its frame is missing).
    void addMenu();
};
