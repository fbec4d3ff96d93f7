/*
 * Declares the loader that turns a file, an encoded buffer or raw RGBA pixels into a texture
 * handle the caller owns. Null means failure, and the two decoding calls give the reason in
 * `error`.
 */
#pragma once
// Decodes pictures with SDL_image into RGBA surfaces.

#include "assets/TextureLoader.h"

namespace ov {

class SdlTextureLoader final : public TextureLoader {
public:
    SdlTextureLoader();
    ~SdlTextureLoader() override;

    std::unique_ptr<TextureHandle> loadFile(const std::string& fullPath, int& width, int& height,
                                            std::string& error) override;
    std::unique_ptr<TextureHandle> loadMemory(const uint8_t* bytes, size_t size, int& width, int& height,
                                              std::string& error) override;
    std::unique_ptr<TextureHandle> createFromPixels(const uint8_t* rgba, int width, int height) override;
};

} // namespace ov
