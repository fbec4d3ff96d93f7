#pragma once
// What the game may ask of the window it is shown in: the whole screen or a window, and whether
// the picture keeps its 3:2 shape (bars beside or above it) or is stretched over the whole window.
// The host that has a window installs its handlers; without one (headless, a phone) the asks do
// nothing and the window reads as not fullscreen.

#include <functional>

namespace ov {

class WindowControl final {
public:
    struct Handlers {
        std::function<void(bool fullscreen)> setFullscreen;
        std::function<bool()> isFullscreen;
        std::function<void(bool keepShape)> setKeepShape;
    };

    /// Installs the window's handlers (replacing any); empty handlers remove them.
    static void install(Handlers handlers);
    /// Whether a window listens.
    static bool hasWindow();
    static void setFullscreen(bool fullscreen);
    static bool isFullscreen();
    static void setKeepShape(bool keepShape);

    WindowControl() = delete;
};

} // namespace ov
