#pragma once
// The sprite of every level piece that is not a character: a sprite with the two small fields the
// play scene needs per piece.

#include "scene/Sprite.h"

#include <string>

class TvSprite final : public ov::Sprite {
public:
    /// A sprite showing picture file `fileName` whole; none when the file cannot be loaded.
    static TvSprite* create(const std::string& fileName);
    /// A sprite showing the cached frame `frameName`, which it remembers; none when the frame is
    /// not in the sprite-frame cache (the cache logs it).
    static TvSprite* createWithSpriteFrameName(const std::string& frameName);
    /// A sprite showing `frame`; none when `frame` is none.
    static TvSprite* createWithSpriteFrame(ov::SpriteFrame* frame);

    /// Physics steps before this piece may play its next contact sound (lowered by one per step).
    int soundCooldown = 0;
    /// The frame name the sprite was made from ("" unless made by createWithSpriteFrameName). A copy,
    /// so names formed at run time stay valid; the cover placement makes its drag image from it.
    std::string frameName;

private:
    TvSprite() = default;
    ~TvSprite() override = default;
    template <class T, class... Args> friend T* ov::createAutoreleased(Args&&...);
    /// Wraps a new sprite initialised with `frame`, or none.
    static TvSprite* fromFrame(ov::SpriteFrame* frame);
};
