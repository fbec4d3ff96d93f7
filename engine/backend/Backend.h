#pragma once
// What the host drives, whichever way the frames are shown: a desktop window (SdlWindowBackend)
// or nothing at all (HeadlessBackend, which draws only when a screenshot is asked for).
//
// One frame of the host loop:
//     if (!backend.pumpEvents()) stop;          // input → the input sink, window events
//     backend.beginFrame();
//     director->drawFrame(dt);                  // draws through backend.renderer()
//     backend.endFrame();                       // presents (waits for vsync in a window)

#include <functional>
#include <string>

namespace ov {

class InputSink;
class Renderer;

class Backend {
public:
    virtual ~Backend() = default;

    /// Installs the texture loader, the text rasteriser and the renderer into the engine
    /// (TextureCache, TextRasterizer, Director). False with one log line when it cannot start.
    virtual bool install() = 0;
    /// Removes what install() put into the engine (called by the destructor too).
    virtual void uninstall() = 0;

    /// Hands pending input to the input sink and handles window events; false once the user
    /// closed the window.
    virtual bool pumpEvents() = 0;
    /// Prepares a frame (clears the picture when drawing).
    virtual void beginFrame() = 0;
    /// Finishes the frame (presents it in a window).
    virtual void endFrame() = 0;
    /// Draws the running scene as it stands and writes it as a PNG to `path`; false with one log
    /// line when it cannot be written.
    virtual bool saveScreenshot(const std::string& path) = 0;
    /// The renderer nodes draw through.
    virtual Renderer* renderer() = 0;
    /// True for a backend without a window.
    virtual bool isHeadless() const = 0;
    /// Switches between a window and the whole screen (F11); nothing without a window.
    virtual void toggleFullscreen() {}

    /// Where pumpEvents() hands the input (not owned; nullptr drops it).
    void setInputSink(InputSink* sink) { input_ = sink; }
    InputSink* inputSink() const { return input_; }

    /// Called when the window is minimised (the app goes to the background).
    void setBackgroundCallback(std::function<void()> callback) { onBackground_ = std::move(callback); }
    /// Called when the window is restored (the app comes back).
    void setForegroundCallback(std::function<void()> callback) { onForeground_ = std::move(callback); }

protected:
    void notifyBackground()
    {
        if (onBackground_) onBackground_();
    }
    void notifyForeground()
    {
        if (onForeground_) onForeground_();
    }

private:
    InputSink* input_ = nullptr;
    std::function<void()> onBackground_;
    std::function<void()> onForeground_;
};

} // namespace ov
