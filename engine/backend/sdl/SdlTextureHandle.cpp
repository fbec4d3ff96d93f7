/*
 * Numbers each surface as it is wrapped and, on destruction, reports that number as retired before
 * freeing the pixels.
 */
#include "backend/sdl/SdlTextureHandle.h"

#include "backend/sdl/SdlRenderer.h"

#include <SDL.h>

namespace ov {
namespace {
uint64_t gNextTextureId = 1;
}

SdlTextureHandle::SdlTextureHandle(SDL_Surface* surface) : surface_(surface), id_(gNextTextureId++) {}

SdlTextureHandle::~SdlTextureHandle()
{
    SdlRenderer::textureRetired(id_);
    SDL_FreeSurface(surface_);
}

} // namespace ov
