/*
 * Brings pictures from files, encoded memory or raw pixels to one form, an RGBA32 surface owned by
 * a texture handle. The two decoding calls pass SDL_image's result straight to a shared helper,
 * which checks it, converts it and fills in the size. Raw pixels skip the decoder and are copied
 * under the same side limit.
 */
#include "backend/sdl/SdlTextureLoader.h"

#include "backend/sdl/SdlTextureHandle.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>

namespace ov {
namespace {
/// Largest picture side we accept, pixels.
constexpr int kMaxTextureSide = 16384;

/// The RGBA handle of a decoded surface (which it frees); nullptr with `error` when out of range.
std::unique_ptr<TextureHandle> toHandle(SDL_Surface* loaded, int& width, int& height, std::string& error)
{
    // A failed decode arrives here as null, since the callers do not check it themselves.
    if (!loaded) {
        error = IMG_GetError();
        return nullptr;
    }
    if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > kMaxTextureSide || loaded->h > kMaxTextureSide) {
        SDL_FreeSurface(loaded);
        error = "picture size out of range";
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the conversion result is tested, so success and failure both release the
    // decoded surface.
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = SDL_GetError();
        return nullptr;
    }
    // The size is written only on success; after an error the caller's values are unchanged.
    width = rgba->w;
    height = rgba->h;
    return std::make_unique<SdlTextureHandle>(rgba);
}

} // namespace

SdlTextureLoader::SdlTextureLoader() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

SdlTextureLoader::~SdlTextureLoader() = default; // IMG_Quit is left to process exit: other loaders may live

std::unique_ptr<TextureHandle> SdlTextureLoader::loadFile(const std::string& fullPath, int& width, int& height,
                                                          std::string& error)
{
    return toHandle(IMG_Load(fullPath.c_str()), width, height, error);
}

std::unique_ptr<TextureHandle> SdlTextureLoader::loadMemory(const uint8_t* bytes, size_t size, int& width, int& height,
                                                            std::string& error)
{
    // SDL_RWFromConstMem takes an int length, so a larger size must be refused before the cast.
    if (!bytes || size == 0 || size > size_t(INT_MAX)) {
        error = "no picture bytes";
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes, int(size));
    if (!source) {
        error = SDL_GetError();
        return nullptr;
    }
    // Decoding finishes inside this call and the result has its own pixels, so the caller may
    // release the bytes afterwards.
    return toHandle(IMG_Load_RW(source, 1), width, height, error); // frees the source
}

std::unique_ptr<TextureHandle> SdlTextureLoader::createFromPixels(const uint8_t* rgba, int width, int height)
{
    if (!rgba || width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_LockSurface(surface);
    for (int y = 0; y < height; ++y) {
        // Copied row by row because the surface's pitch may include padding, while the source is
        // packed: at width 3 each source row is exactly 12 bytes.
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch),
                    rgba + size_t(y) * size_t(width) * 4, size_t(width) * 4);
    }
    SDL_UnlockSurface(surface);
    return std::make_unique<SdlTextureHandle>(surface);
}

} // namespace ov
