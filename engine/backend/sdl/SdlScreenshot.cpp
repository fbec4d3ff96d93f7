/*
 * Copies the renderer's current output into a temporary RGBA surface and encodes that as a PNG,
 * logging one line for whichever step fails.
 */
#include "backend/sdl/SdlScreenshot.h"

#include "core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace ov {

bool saveRendererPng(SDL_Renderer* renderer, const std::string& path)
{
    int width = 0, height = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        log("screenshot: no picture to write to \"%s\"", path.c_str());
        return false;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) {
        log("screenshot: %s", SDL_GetError());
        return false;
    }
    // Reads the current render target, so the caller must come here before SDL_RenderPresent: the
    // back buffer's contents are undefined after it.
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    if (ok) ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) log("screenshot: cannot write \"%s\": %s", path.c_str(), SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

} // namespace ov
