/*
 * Makes textures that own their backend handle and gives their size in points at the current
 * content scale.
 */
#include "assets/Texture2D.h"

#include "assets/ContentScale.h"

namespace ov {

Texture2D* Texture2D::create(int width, int height, std::unique_ptr<TextureHandle> handle)
{
    return createAutoreleased<Texture2D>(width, height, std::move(handle));
}

Texture2D::Texture2D(int width, int height, std::unique_ptr<TextureHandle> handle)
    : width_(width), height_(height), handle_(std::move(handle))
{}

Texture2D::~Texture2D() = default;

// Both sides must be positive; the handle is not tested, so a size-only texture passes.
bool Texture2D::init() { return width_ > 0 && height_ > 0; }

Size Texture2D::getContentSize() const { return getContentSizeInPixels() / contentScaleFactor(); }

} // namespace ov
