#pragma once
// A texture's pixels on the SDL side: a decoded RGBA surface. Each SdlRenderer makes its own
// SDL_Texture from it on first use and drops it when the handle dies.

#include "assets/TextureHandle.h"

#include <cstdint>

struct SDL_Surface;

namespace ov {

class SdlTextureHandle final : public TextureHandle {
public:
    /// Takes ownership of `surface` (RGBA32).
    explicit SdlTextureHandle(SDL_Surface* surface);
    ~SdlTextureHandle() override;
    SdlTextureHandle(const SdlTextureHandle&) = delete;
    SdlTextureHandle& operator=(const SdlTextureHandle&) = delete;

    SDL_Surface* surface() const { return surface_; }
    /// Unique for the process: renderers key their SDL textures by it.
    uint64_t id() const { return id_; }

private:
    SDL_Surface* surface_;
    uint64_t id_;
};

} // namespace ov
