#pragma once
// The desktop window: resizable (the design area is stretched to fill it), F11 toggles fullscreen,
// the left mouse button is the single touch, keys and game controllers are reported by name,
// vsync, and minimise / restore are background / foreground. Input goes to the input sink.

#include "backend/Backend.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct _SDL_GameController;
struct SDL_TouchFingerEvent;

namespace ov {

class SdlRenderer;

class SdlWindowBackend final : public Backend {
public:
    /// Window size in screen pixels before the user resizes it.
    static constexpr int kDefaultWidth = 960;
    static constexpr int kDefaultHeight = 640;

    struct Options {
        int width = kDefaultWidth;
        int height = kDefaultHeight;
        /// Where the window's top left goes on the desktop; centred when not given, or when the
        /// window would lie off every display there.
        std::optional<int> x;
        std::optional<int> y;
        bool fullscreen = false;
        /// The picture keeps the design area's shape, with bars, instead of filling the window.
        bool keepShape = false;
        /// False keeps the window at its size (a browser page fits its canvas to the tab itself).
        bool resizable = true;
        std::string title = "Ovindo";
    };
    /// The window's place and size on the desktop, in screen pixels.
    struct Place {
        int x = 0, y = 0, width = 0, height = 0;
    };

    explicit SdlWindowBackend(Options options);
    ~SdlWindowBackend() override;

    /// True when a display can be opened (the host tells the user to use --headless otherwise). A
    /// driver that shows nothing (offscreen, dummy) counts only when SDL_VIDEODRIVER asks for it.
    static bool displayAvailable(std::string* reason);

    bool install() override;
    void uninstall() override;
    bool pumpEvents() override;
    void beginFrame() override;
    void endFrame() override;
    bool saveScreenshot(const std::string& path) override;
    Renderer* renderer() override;
    bool isHeadless() const override { return false; }

    /// Switches between the window and the whole desktop (what F11 does).
    void toggleFullscreen() override;
    void setFullscreen(bool fullscreen);
    bool isFullscreen() const { return fullscreen_; }
    /// Keeps the design area's shape with bars (true) or stretches it over the window; the
    /// clicks follow the picture either way.
    void setKeepShape(bool keepShape);
    bool isKeepShape() const { return keepShape_; }
    /// The window's place and size as a window (not the whole screen it may fill now).
    Place windowedPlace() const;
    /// Whether a window manager runs to carry out fullscreen requests (always on non-X desktops).
    bool hasWindowManager() const;
    /// The window (nullptr before install()); not owned by the caller. For tests that drive it.
    SDL_Window* sdlWindow() const { return window_; }

private:
    /// Opens the controller SDL announced at `deviceIndex` / closes the one with `instanceId`.
    void openController(int deviceIndex);
    void closeController(int instanceId);
    /// A touch screen's finger: the first one down is the touch until it leaves.
    void handleFinger(const SDL_TouchFingerEvent& finger);

    Options options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    bool installed_ = false;
    bool fullscreen_ = false;
    bool keepShape_ = false;
    /// Where the window last stood as a window (kept while it fills the screen).
    Place windowed_;
    /// Keeps windowed_ up to date from the window as it is now, unless it fills the screen.
    void noteWindowedPlace();
    bool mouseDown_ = false;
    bool fingerDown_ = false;
    int64_t finger_ = 0; ///< SDL's id of the finger that is the touch
    bool minimised_ = false;
    bool controllersReady_ = false;
    std::vector<_SDL_GameController*> controllers_;
};

} // namespace ov
