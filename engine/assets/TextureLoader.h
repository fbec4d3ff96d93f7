#pragma once
// Decoding pictures into textures: supplied by the backend (SDL_image there), so nothing above
// the backend depends on an image library.

#include "assets/TextureHandle.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace ov {

class TextureLoader {
public:
    virtual ~TextureLoader() = default;
    /// Decodes the picture file at `fullPath`. On success returns the handle and sets the size in
    /// pixels; on failure returns nullptr and sets `error` to a one-line reason.
    virtual std::unique_ptr<TextureHandle> loadFile(const std::string& fullPath, int& width, int& height,
                                                    std::string& error) = 0;
    /// Decodes the picture file held in `bytes` (as loadFile() does for a file).
    virtual std::unique_ptr<TextureHandle> loadMemory(const uint8_t* bytes, size_t size, int& width, int& height,
                                                      std::string& error) = 0;
    /// Makes a texture from `width` × `height` RGBA pixels (8 bits per channel, rows top down,
    /// not premultiplied).
    virtual std::unique_ptr<TextureHandle> createFromPixels(const uint8_t* rgba, int width, int height) = 0;
};

} // namespace ov
