#pragma once
// No window and no audio device. Frames are visited but not drawn; a screenshot draws the running
// scene into a 960 × 640 software surface (the design area at 2×) and writes it as a PNG.

#include "backend/Backend.h"

#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace ov {

class SdlRenderer;

class HeadlessBackend final : public Backend {
public:
    /// Screenshot size in pixels.
    static constexpr int kWidth = 960;
    static constexpr int kHeight = 640;

    HeadlessBackend();
    ~HeadlessBackend() override;

    bool install() override;
    void uninstall() override;
    /// Nothing to pump: input comes from the script player. Always true.
    bool pumpEvents() override { return true; }
    void beginFrame() override {}
    void endFrame() override {}
    bool saveScreenshot(const std::string& path) override;
    Renderer* renderer() override;
    bool isHeadless() const override { return true; }

    /// Draws the running scene into the surface (what saveScreenshot writes); false without a scene.
    bool renderFrame();
    /// Colour of pixel (x, y) of the last rendered frame (y down from the top), packed 0xRRGGBBAA.
    uint32_t pixelAt(int x, int y) const;
    /// Number of frames rasterised so far (screenshots only).
    int rasterisedFrames() const { return rasterised_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    bool installed_ = false;
    int rasterised_ = 0;
};

} // namespace ov
