/*
 * Shows one frame of a texture as a quad. The factories lead to createWithSpriteFrame(), and
 * initWithSpriteFrame() then installs the frame through setSpriteFrame(). Frame, content size and
 * flip flags are the inputs of updateCorners(), which caches positions and texture coordinates in
 * corners_; draw() only hands that cache on with the current colour. A method that changes one of
 * these inputs must therefore call updateCorners() afterwards.
 */
#include "scene/Sprite.h"

#include "assets/ContentScale.h"
#include "assets/SpriteFrameCache.h"
#include "assets/TextureCache.h"
#include "core/Log.h"
#include "scene/Renderer.h"

#include <utility>

namespace ov {
namespace {

/// The anchor every sprite starts with: its centre.
constexpr Vec2 kSpriteAnchor{0.5f, 0.5f};

} // namespace

Sprite* Sprite::create(const std::string& file)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(file); // logs when missing
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name); // logs when missing
    return frame ? createWithSpriteFrame(frame) : nullptr;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame) {
        log("sprite: no frame given");
        return nullptr;
    }
    Sprite* sprite = createAutoreleased<Sprite>();
    if (!sprite || !sprite->initWithSpriteFrame(frame)) return nullptr; // the pool frees it
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    // Checked here because the texture's size is read below, before createWithSpriteFrame() could
    // test anything.
    if (!texture) {
        log("sprite: no texture given");
        return nullptr;
    }
    return createWithSpriteFrame(
        SpriteFrame::createWithTexture(texture, Rect(Vec2(), texture->getContentSizeInPixels())));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rectInPoints)
{
    Sprite* sprite = createWithTexture(texture);
    // The sprite first covers the whole texture and is then narrowed, which also sets its content
    // size to the rectangle.
    if (sprite) sprite->setTextureRect(rectInPoints);
    return sprite;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame || !Node::init()) return false;
    setAnchorPoint(kSpriteAnchor);
    setSpriteFrame(frame);
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    // Null keeps the current frame and size.
    if (!frame) return;
    frame_ = frame;
    // The original size is that of the untrimmed picture, so trimmed frames keep a steady box. It
    // must be set before updateCorners(), which places the frame inside it.
    setContentSize(frame->getOriginalSize());
    updateCorners();
}

void Sprite::setSpriteFrame(const std::string& name)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name); // logs when missing
    if (frame) setSpriteFrame(frame);
}

SpriteFrame* Sprite::getSpriteFrame() const { return frame_.get(); }

// Compares with sameAs() instead of by pointer, since setTextureRect() and setTexture() make new
// frame objects.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const { return frame && frame_ && frame_->sameAs(*frame); }

void Sprite::setTextureRect(const Rect& rectInPoints)
{
    if (!frame_) return;
    float scale = contentScaleFactor();
    // Frames are cut in pixels while callers give points: at scale 2, origin (10, 20) and size 30
    // x 40 become (20, 40) and 60 x 80.
    Rect pixels(rectInPoints.origin * scale, rectInPoints.size * scale);
    // Makes a new frame instead of changing the current one, which may be shared with the frame
    // cache or other sprites.
    frame_ = SpriteFrame::createWithTexture(frame_->getTexture(), pixels);
    setContentSize(rectInPoints.size);
    updateCorners();
}

Rect Sprite::getTextureRect() const { return frame_ ? frame_->getRect() : Rect(); }

void Sprite::setTexture(Texture2D* texture)
{
    if (!texture) return;
    // Shows the whole new texture, so an earlier texture rectangle is dropped and the content size
    // changes with it.
    setSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(Vec2(), texture->getContentSizeInPixels())));
}

void Sprite::setFlippedX(bool flipped)
{
    if (flippedX_ == flipped) return;
    // The flag outlasts a change of frame, because updateCorners() reads it on each run.
    flippedX_ = flipped;
    updateCorners();
}

void Sprite::setFlippedY(bool flipped)
{
    if (flippedY_ == flipped) return;
    flippedY_ = flipped;
    updateCorners();
}

void Sprite::updateCorners()
{
    if (!frame_) return;
    const Texture2D* texture = frame_->getTexture();
    Rect rect = frame_->getRect(); // points, as shown
    Size content = getContentSize();
    // A trimmed frame sits at its offset from the centre of the untrimmed box.
    Vec2 origin =
        Vec2((content.width - rect.size.width) / 2, (content.height - rect.size.height) / 2) + frame_->getOffset();
    // Corners go bottom left, bottom right, top left, top right, the order drawQuad() expects. A
    // 60 x 40 frame in a 100 x 100 box with offset (5, -10) starts at (20 + 5, 30 - 10) = (25,
    // 20).
    corners_[0].position = origin;
    corners_[1].position = origin + Vec2(rect.size.width, 0);
    corners_[2].position = origin + Vec2(0, rect.size.height);
    corners_[3].position = origin + Vec2(rect.size.width, rect.size.height);

    // Texture coordinates are pixel positions divided by the size of the whole texture, with v
    // growing downwards.
    const Rect& px = frame_->getRectInPixels();
    float atlasW = float(texture->getPixelsWide());
    float atlasH = float(texture->getPixelsHigh());
    if (frame_->isRotated()) {
        // Stored turned 90° clockwise: the shown bottom-left corner is the stored top-left one.
        float left = px.origin.x / atlasW;
        // The rectangle keeps its upright size, so in the texture the frame is `height` wide and
        // `width` tall. An upright 30 x 50 frame at (100, 200) in a 1000 x 1000 texture covers u
        // 0.1 to 0.15 and v 0.2 to 0.23.
        float right = (px.origin.x + px.size.height) / atlasW;
        float top = px.origin.y / atlasH;
        float bottom = (px.origin.y + px.size.width) / atlasH;
        // For a turned frame, moving right on screen runs along v, so a horizontal flip swaps top
        // and bottom, and a vertical one left and right.
        if (flippedX_) std::swap(top, bottom);
        if (flippedY_) std::swap(left, right);
        corners_[0].u = left;
        corners_[0].v = top;
        corners_[1].u = left;
        corners_[1].v = bottom;
        corners_[2].u = right;
        corners_[2].v = top;
        corners_[3].u = right;
        corners_[3].v = bottom;
    } else {
        float left = px.origin.x / atlasW;
        float right = (px.origin.x + px.size.width) / atlasW;
        float top = px.origin.y / atlasH;
        float bottom = (px.origin.y + px.size.height) / atlasH;
        if (flippedX_) std::swap(left, right);
        if (flippedY_) std::swap(top, bottom);
        corners_[0].u = left;
        // The bottom corners take the larger v, since v grows downwards while node space grows
        // upwards.
        corners_[0].v = bottom;
        corners_[1].u = right;
        corners_[1].v = bottom;
        corners_[2].u = left;
        corners_[2].v = top;
        corners_[3].u = right;
        corners_[3].v = top;
    }
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld)
{
    if (!frame_) return;
    // Colour and opacity are read on each draw and are not part of the cached corners, so changing
    // them needs no updateCorners().
    const Color3B& color = getDisplayedColor();
    // The corners are cached; the renderer moves them into the world (and skips them when it is
    // not drawing).
    renderer.drawQuad(frame_->getTexture(), nodeToWorld, corners_.data(),
                      Color4B{color.r, color.g, color.b, getDisplayedOpacity()});
}

} // namespace ov
