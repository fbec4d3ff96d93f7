#pragma once
// The how-to-play picture. From the credits it is a plain picture: a touch anywhere leads to the
// main menu. On the way into the very first level (the game state's introBeforePlay) it carries
// a button that enters the level, and touches elsewhere do nothing; the flag is cleared at once.
// Return (Space, a controller's `a`) is the go-on: the enter button, or a touch on the plain
// picture. Back returns where the picture was opened from: the credits, or the stage selection
// on the way into the first level.

#include "core/RefPtr.h"
#include "scene/Layer.h"

#include <vector>

namespace ov {
class EventListenerTouchAllAtOnce;
class Ref;
class Scene;
class Touch;
} // namespace ov

class Intro final : public ov::Layer {
public:
    /// Where the enter button stands, in points.
    static constexpr float kEnterX = 444.0f;
    static constexpr float kEnterY = 32.0f;
    /// The enter button turns round (to 180°) in this many seconds.
    static constexpr float kEnterTurnSeconds = 2.0f;
    /// Tag of the enter button's menu.
    static constexpr int kEnterMenuTag = 2;

    /// A new scene holding one new how-to-play layer.
    static ov::Scene* scene();
    /// An autoreleased layer, or nullptr when the layer cannot be built.
    static Intro* create();
    bool init() override;

    /// A touch released on the plain picture: "click.mp3", then the main menu.
    void onTouchesEnded(const std::vector<ov::Touch*>& touches, ov::Event* event);
    /// The enter button: the play scene, then "Au_3.mp3".
    void goCoverScene(ov::Ref* sender);

    /// Whether touches on the picture lead anywhere (not while the enter button is shown).
    bool acceptsTouches() const;

    /// Return or Space pressed here: remembered, so that its release goes on.
    void onKeyPressed(ov::KeyCode key, ov::Event* event) override;
    /// Back: the credits, or the stage selection before the first level; Return or Space pressed
    /// on this screen: the go-on of the plain picture (the focus presses the enter button).
    void onKeyReleased(ov::KeyCode key, ov::Event* event) override;

private:
    Intro() = default;
    template <class T, class... Args> friend T* ov::createAutoreleased(Args&&...);

    ov::RefPtr<ov::EventListenerTouchAllAtOnce> touchListener_;
    /// On the way into the first level without an enter button, a touch enters the level.
    bool enterOnTouch_ = false;
    /// The picture was opened on the way into the first level (else from the credits).
    bool beforePlay_ = false;
    /// A go-on key went down on this screen and is not up yet.
    bool goOnPressed_ = false;
};
