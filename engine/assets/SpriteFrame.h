#pragma once
// A rectangle of a texture shown by a sprite. Atlas frames may be trimmed (transparent borders cut
// off: the original size and the offset of the kept part's centre are remembered) and rotated
// (stored turned 90° clockwise in the texture to pack better).

#include "assets/Texture2D.h"
#include "core/Math.h"
#include "core/Ref.h"
#include "core/RefPtr.h"

#include <string>

namespace ov {

class SpriteFrame final : public Ref {
public:
    /// The frame `rectInPixels` of picture `file`; nullptr (one log line) when the file is missing.
    static SpriteFrame* create(const std::string& file, const Rect& rectInPixels);
    /// An untrimmed, unrotated frame of `texture`.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rectInPixels);
    /// A frame of `texture`: `rectInPixels` is the kept part as shown (width and height before the
    /// rotation), `offsetInPixels` the offset of its centre from the original's centre (y up),
    /// `originalSizeInPixels` the size before trimming.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                          const Vec2& offsetInPixels, const Size& originalSizeInPixels);

    Texture2D* getTexture() const { return texture_.get(); }
    /// The kept part in texture pixels (width and height as shown, before rotation).
    const Rect& getRectInPixels() const { return rect_; }
    /// The kept part in points.
    Rect getRect() const;
    /// True when stored turned 90° clockwise in the texture.
    bool isRotated() const { return rotated_; }
    /// Offset of the kept part's centre from the original's centre, in pixels (y up).
    const Vec2& getOffsetInPixels() const { return offset_; }
    /// The offset in points.
    Vec2 getOffset() const;
    /// Size before trimming, in pixels.
    const Size& getOriginalSizeInPixels() const { return originalSize_; }
    /// Size before trimming, in points: the content size of a sprite showing this frame.
    Size getOriginalSize() const;

    /// True when both frames show the same texture rectangle the same way.
    bool sameAs(const SpriteFrame& other) const;

    bool init() { return texture_ != nullptr; }

private:
    SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);

    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_;
    Vec2 offset_;
    Size originalSize_;
};

} // namespace ov
