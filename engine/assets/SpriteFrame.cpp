/*
 * Makes autoreleased frames that keep their geometry in texture pixels and convert it to points on
 * request. The shorter factories end in the full one, which turns away a null texture. The content
 * scale is read on each conversion and not stored, so a changed scale shows in existing frames.
 */
#include "assets/SpriteFrame.h"

#include "assets/ContentScale.h"
#include "assets/TextureCache.h"

namespace ov {

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rectInPixels)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return nullptr;
    return createWithTexture(texture, rectInPixels);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rectInPixels)
{
    // With no offset and an original size equal to the kept size, the frame counts as untrimmed.
    return createWithTexture(texture, rectInPixels, false, Vec2(), rectInPixels.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                            const Vec2& offsetInPixels, const Size& originalSizeInPixels)
{
    if (!texture) return nullptr;
    return createAutoreleased<SpriteFrame>(texture, rectInPixels, rotated, offsetInPixels, originalSizeInPixels);
}

SpriteFrame::SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize)
    : texture_(texture), rect_(rect), rotated_(rotated), offset_(offset), originalSize_(originalSize)
{}

Rect SpriteFrame::getRect() const
{
    float scale = contentScaleFactor();
    // At a content scale of 2, a 64 by 32 pixel rectangle at (10, 20) becomes 32 by 16 points at
    // (5, 10).
    return {rect_.origin / scale, rect_.size / scale};
}

Vec2 SpriteFrame::getOffset() const { return offset_ / contentScaleFactor(); }

Size SpriteFrame::getOriginalSize() const { return originalSize_ / contentScaleFactor(); }

bool SpriteFrame::sameAs(const SpriteFrame& other) const
{
    // Textures are compared by identity, so equal pictures loaded as two textures differ.
    return texture_.get() == other.texture_.get() && rect_ == other.rect_ && rotated_ == other.rotated_
           && offset_ == other.offset_ && originalSize_ == other.originalSize_;
}

} // namespace ov
