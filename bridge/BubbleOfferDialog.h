#pragma once
// The bubble offer dialog, one design for the main menu and the play scene: a panel that offers
// an antivirus bubble for a rewarded video, with three video buttons and a close button; and the
// flying bubble that carries a granted bubble from the middle of the screen onto the scene's
// counter. The scenes decide the rest: where the dialog sits (z), whether the play stops under
// it, and what a result does.

#include "core/Math.h"
#include "scene/MenuItem.h"

#include <functional>

namespace ov {
class Node;
}

class BubbleOfferDialog final {
public:
    /// Node tag of the dialog's root on its scene's layer.
    static constexpr int kTag = 99999;
    /// Node tags of the three video buttons.
    static constexpr int kVideoButtonTags[] = {0, 1, 2};
    /// Seconds the flying bubble takes to reach the counter.
    static constexpr float kFlightTime = 0.5f;

    /// The dialog's root for a screen of `winSize` points (the backdrop "pop_bg.png" holding the
    /// green panel, the heading, the video buttons calling `buy` and the close button calling
    /// `close`), autoreleased and added nowhere. None, with one log line, when the backdrop or the
    /// close button cannot be made: a dialog that could not be closed is never shown.
    static ov::Node* create(const ov::Size& winSize, ov::MenuCallback buy, ov::MenuCallback close);
    /// Asks the host for a rewarded video (a video button's own part, after its scene's).
    static void requestVideo();
    /// Sends a bubble from the middle of `layer` (a screen of `winSize` points) to `target` in
    /// kFlightTime seconds, shrinking as it goes; when it lands it leaves, "orangeJump.mp3"
    /// plays and `landed` runs. Nothing happens without the bubble's picture but `landed`.
    static void flyBubble(ov::Node* layer, const ov::Size& winSize, const ov::Vec2& target,
                          std::function<void()> landed);

    BubbleOfferDialog() = delete;
};
