#pragma once
// A node showing a rectangle of a texture: a whole picture file or a sprite frame of an atlas.
// Its content size is the frame's original size in points; trimmed frames are drawn at their
// offset inside it. Always alpha-blended.

#include "assets/SpriteFrame.h"
#include "assets/Texture2D.h"
#include "core/RefPtr.h"
#include "scene/Node.h"
#include "scene/Renderer.h"

#include <array>
#include <string>

namespace ov {

/// One corner of a sprite's picture in the sprite's own space, with its texture coordinates
/// (0..1, v down): computed when the frame, its rectangle or the flips change, and only moved
/// into the world when drawn.
using SpriteCorner = QuadCorner;

class Sprite : public Node {
public:
    /// A sprite showing picture `file` whole; nullptr (one log line) when it is missing.
    static Sprite* create(const std::string& file);
    /// A sprite showing the cached frame `name`; nullptr (one log line) when there is none.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    /// A sprite showing `frame`; nullptr when `frame` is null.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    /// A sprite showing `texture` whole; nullptr when `texture` is null.
    static Sprite* createWithTexture(Texture2D* texture);
    /// A sprite showing the part `rectInPoints` of `texture`.
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rectInPoints);

    /// Shows `frame` (the content size becomes its original size). Null is ignored.
    void setSpriteFrame(SpriteFrame* frame);
    /// Shows the cached frame `name`; keeps the current one (one log line) when there is none.
    void setSpriteFrame(const std::string& name);
    /// Same as setSpriteFrame(frame).
    void setDisplayFrame(SpriteFrame* frame) { setSpriteFrame(frame); }
    /// The frame shown now (a frame object describing the texture rectangle).
    SpriteFrame* getSpriteFrame() const;
    /// True when the sprite shows the same texture rectangle as `frame`.
    bool isFrameDisplayed(SpriteFrame* frame) const;

    /// Shows the part `rectInPoints` of the current texture, unrotated and untrimmed; the content
    /// size becomes the rectangle's size.
    void setTextureRect(const Rect& rectInPoints);
    /// The texture rectangle shown, in points.
    Rect getTextureRect() const;
    Texture2D* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
    /// Replaces the texture and shows all of it.
    void setTexture(Texture2D* texture);

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    /// The picture's corners in node space: bottom left, bottom right, top left, top right.
    const std::array<SpriteCorner, 4>& getCorners() const { return corners_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    bool initWithSpriteFrame(SpriteFrame* frame);

protected:
    Sprite() = default;
    ~Sprite() override = default;
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);

private:
    void updateCorners();

    RefPtr<SpriteFrame> frame_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    std::array<SpriteCorner, 4> corners_{};
};

} // namespace ov
