/*
 * Makes piece sprites from a file, a cached frame name or a frame. Every way ends in fromFrame,
 * which turns a missing frame into nullptr, so callers have one failure to check.
 */
#include "physics/TvSprite.h"

#include "assets/SpriteFrameCache.h"
#include "assets/TextureCache.h"

TvSprite* TvSprite::fromFrame(ov::SpriteFrame* frame)
{
    if (!frame) return nullptr;
    TvSprite* sprite = ov::createAutoreleased<TvSprite>();
    if (!sprite || !sprite->initWithSpriteFrame(frame)) return nullptr; // the pool frees it
    return sprite;
}

TvSprite* TvSprite::create(const std::string& fileName)
{
    ov::Texture2D* texture = ov::TextureCache::getInstance()->addImage(fileName);
    if (!texture) return nullptr;
    // The rectangle covers the whole texture in pixels, so a file picture becomes a frame like any
    // other.
    const ov::Rect whole(0.0f, 0.0f, static_cast<float>(texture->getPixelsWide()),
                         static_cast<float>(texture->getPixelsHigh()));
    return fromFrame(ov::SpriteFrame::createWithTexture(texture, whole));
}

TvSprite* TvSprite::createWithSpriteFrameName(const std::string& frameName)
{
    TvSprite* sprite = fromFrame(ov::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
    if (sprite) sprite->frameName = frameName;
    return sprite;
}

TvSprite* TvSprite::createWithSpriteFrame(ov::SpriteFrame* frame) { return fromFrame(frame); }
