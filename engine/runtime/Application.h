#pragma once
// The application object a game derives from: the engine asks it for the drawing surface it
// wants, tells it once that launching has finished (the display exists), and tells it when the
// app goes to the background and comes back.

namespace ov {

/// Bits of the drawing surface an application asks for.
struct SurfaceAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

class Application {
public:
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    /// The application object made last that still lives, or nullptr.
    static Application* getInstance();

    /// Asked before the drawing surface is made.
    virtual SurfaceAttributes surfaceAttributes() const { return {}; }
    /// Called once, when the display exists; false when the game cannot start.
    virtual bool applicationDidFinishLaunching() = 0;
    /// The app went to the background.
    virtual void applicationDidEnterBackground() = 0;
    /// The app came back to the foreground.
    virtual void applicationWillEnterForeground() = 0;

    /// Runs applicationDidFinishLaunching the first time it is called; later calls do nothing.
    /// Returns what the launch reported.
    bool launch();
    /// True once launch() has run.
    bool hasLaunched() const { return launched_; }

protected:
    Application();

private:
    bool launched_ = false;
    bool launchResult_ = false;
};

} // namespace ov
