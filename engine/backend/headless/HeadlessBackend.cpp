/*
 * Runs the engine without a window by rendering into an SDL surface in memory. install() builds
 * the surface, the software renderer and the SdlRenderer in that order, and uninstall() takes them
 * down in reverse. Drawing is enabled only inside renderFrame(), which saveScreenshot() calls
 * before writing the PNG; pixelAt() reads the same surface.
 */
#include "backend/headless/HeadlessBackend.h"

#include "assets/TextureCache.h"
#include "backend/sdl/SdlRenderer.h"
#include "backend/sdl/SdlScreenshot.h"
#include "backend/sdl/SdlServices.h"
#include "backend/sdl/SdlTextRasterizer.h"
#include "backend/sdl/SdlTextureLoader.h"
#include "core/Log.h"
#include "runtime/Director.h"
#include "scene/Scene.h"

#include <SDL.h>

namespace ov {

HeadlessBackend::HeadlessBackend() = default;

HeadlessBackend::~HeadlessBackend() { uninstall(); }

bool HeadlessBackend::install()
{
    if (installed_) return true;
    // A software surface needs no video or audio device.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!surface_ || !sdlRenderer_) {
        log("headless: cannot create the software renderer: %s", SDL_GetError());
        // The surface is freed here because uninstall() does nothing until installed_ is set.
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = nullptr;
        return false;
    }
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_);
    renderer_->setDrawing(false); // frames are visited, not drawn, unless a screenshot is asked for
    attachSdlServices(renderer_.get());
    installed_ = true;
    return true;
}

void HeadlessBackend::uninstall()
{
    if (!installed_) return;
    installed_ = false;
    // Detach while renderer_ still exists; it must then go before the SDL_Renderer, since its
    // destructor destroys textures made from that.
    detachSdlServices(renderer_.get());
    renderer_.reset();
    SDL_DestroyRenderer(sdlRenderer_);
    sdlRenderer_ = nullptr;
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

Renderer* HeadlessBackend::renderer() { return renderer_.get(); }

bool HeadlessBackend::renderFrame()
{
    if (!renderer_) return false;
    Scene* scene = Director::getInstance()->getRunningScene();
    // Must precede beginFrame(), which derives the scale from it: 960 pixels over 480 points gives
    // 2.
    renderer_->setDesignSize(Director::getInstance()->getVisibleSize());
    renderer_->setDrawing(true);
    renderer_->beginFrame();
    // Without a scene the surface is still cleared and the frame counted, but the result is false.
    if (scene) {
        Node::resetVisitOrder();
        scene->visit(*renderer_, AffineTransform::identity(), false);
    }
    renderer_->flush();
    SDL_RenderFlush(sdlRenderer_); // SDL queues commands; the surface must hold the picture now
    renderer_->setDrawing(false);
    ++rasterised_;
    return scene != nullptr;
}

bool HeadlessBackend::saveScreenshot(const std::string& path)
{
    if (!renderer_) {
        log("screenshot: the headless backend is not installed");
        return false;
    }
    renderFrame();
    return saveRendererPng(sdlRenderer_, path);
}

uint32_t HeadlessBackend::pixelAt(int x, int y) const
{
    // Out of range gives 0, the same value as a fully transparent black pixel.
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    // Rows are stepped by pitch, which may exceed width times 4.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch);
    const uint8_t* p = row + size_t(x) * 4; // RGBA32: bytes in R, G, B, A order
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

} // namespace ov
