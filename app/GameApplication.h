#pragma once
// The game's entry into the engine: sets up the display, the frame rate and the resource search
// path, and shows the first scene.

#include "runtime/Application.h"

class GameApplication final : public ov::Application {
public:
    GameApplication() = default;
    ~GameApplication() override = default;

    /// 8 bits each of red, green, blue and alpha, 24-bit depth, 8-bit stencil.
    ov::SurfaceAttributes surfaceAttributes() const override;
    /// Design area 480 × 320 stretched to the screen, search path "iPhoneHD", content scale 2,
    /// frames of the engine's frame interval (1/60 s), then the first scene through a fade. Always reports success.
    bool applicationDidFinishLaunching() override;
    /// Stops the frame loop; sound is left alone.
    void applicationDidEnterBackground() override;
    /// Restarts the frame loop.
    void applicationWillEnterForeground() override;

    /// Design area, in points (landscape).
    static constexpr float kDesignWidth = 480.0f;
    static constexpr float kDesignHeight = 320.0f;
    /// Size of the packaged pictures, in pixels, and the folder that holds them.
    static constexpr float kResourceWidth = 960.0f;
    static constexpr float kResourceHeight = 640.0f;
    static constexpr const char* kResourceDirectory = "iPhoneHD";
};
