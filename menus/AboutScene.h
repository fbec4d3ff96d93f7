#pragma once
// The credits: fixed lines over the stage background with the turning sun, a button to the
// how-to-play picture and a back button. Back and the back button lead to the main menu.

#include "scene/Layer.h"

namespace ov {
class Ref;
class Scene;
} // namespace ov

class AboutScene final : public ov::Layer {
public:
    /// Where the buttons stand, in points (the back button is the arrow turned round).
    static constexpr float kHowToPlayX = 464.0f;
    static constexpr float kHowToPlayY = 305.0f;
    static constexpr float kBackX = 346.0f;
    static constexpr float kBackY = 70.0f;

    /// A new scene holding one new credits layer.
    static ov::Scene* scene();
    /// An autoreleased layer, or nullptr when the layer cannot be built.
    static AboutScene* create();
    bool init() override;

    /// The how-to-play button: "click.mp3", then the how-to-play picture.
    void howToplay(ov::Ref* sender);
    /// The back button: "click.mp3", then the main menu.
    void keyTapBackClicked(ov::Ref* sender);
    /// Back does what the back button does.
    void onKeyReleased(ov::KeyCode key, ov::Event* event) override;

private:
    AboutScene() = default;
    template <class T, class... Args> friend T* ov::createAutoreleased(Args&&...);

    /// The credit lines.
    void addCredits();
};
