#pragma once
// A picture the renderer can draw: its size in pixels and the backend's handle for its pixels.
// A texture without a handle only knows its size (no backend loaded its pixels); it is measured
// but never drawn.

#include "assets/TextureHandle.h"
#include "core/Math.h"
#include "core/Ref.h"

#include <memory>
#include <string>

namespace ov {

class Texture2D final : public Ref {
public:
    /// An autoreleased texture of `width` × `height` pixels over `handle` (may be empty).
    static Texture2D* create(int width, int height, std::unique_ptr<TextureHandle> handle = nullptr);

    /// Width in pixels.
    int getPixelsWide() const { return width_; }
    /// Height in pixels.
    int getPixelsHigh() const { return height_; }
    /// Size in pixels.
    Size getContentSizeInPixels() const { return {float(width_), float(height_)}; }
    /// Size in design points (pixels / content scale).
    Size getContentSize() const;
    /// The backend's pixels, or nullptr for a size-only texture.
    TextureHandle* getHandle() const { return handle_.get(); }
    /// Full path of the file it was loaded from ("" for made textures).
    const std::string& getPath() const { return path_; }
    void setPath(std::string path) { path_ = std::move(path); }

    bool init();

private:
    Texture2D(int width, int height, std::unique_ptr<TextureHandle> handle);
    ~Texture2D() override;
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);

    int width_;
    int height_;
    std::unique_ptr<TextureHandle> handle_;
    std::string path_;
};

} // namespace ov
