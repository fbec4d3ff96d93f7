/*
 * Builds lists of sprite frames and plays them on a sprite by mapping progress from 0 to 1 onto a
 * frame index. An Animate fixes its duration at creation, but reads the frames and the loop count
 * from the shared Animation again at each update. Starting it resets the index shown last and, if
 * asked, keeps the sprite's own frame; stopping puts that frame back.
 */
#include "action/Animation.h"

#include "assets/SpriteFrame.h"
#include "assets/Texture2D.h"
#include "assets/TextureCache.h"
#include "core/Log.h"
#include "scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace ov {

namespace {
/// Keeps a frame boundary reached in exact game time from rounding down to the frame before.
constexpr double kFrameSlack = 1e-6;
} // namespace

Animation* Animation::create() { return createAutoreleased<Animation>(); }

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops)
{
    Animation* animation = create();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->delayPerUnit_ = delayPerUnit;
    animation->loops_ = loops;
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame)
{
    if (frame != nullptr) frames_.pushBack(frame);
}

void Animation::addSpriteFrameWithFile(const std::string& file)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (texture == nullptr) {
        log("Animation: no picture '%s'", file.c_str());
        return;
    }
    Size pixels = texture->getContentSizeInPixels();
    addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0, 0, pixels.width, pixels.height)));
}

float Animation::getDuration() const { return static_cast<float>(frames_.size()) * delayPerUnit_; }

Animate* Animate::create(Animation* animation)
{
    if (animation == nullptr) return nullptr;
    auto* animate = new Animate();
    animate->animation_ = animation;
    // Zero loops count as one, here and in update. 4 frames of 0.1 s in 2 loops give 0.8 s; frames
    // added later share that same time.
    animate->initWithDuration(animation->getDuration() * static_cast<float>(std::max(1u, animation->getLoops())));
    animate->autorelease();
    return animate;
}

Animate* Animate::clone() const { return create(animation_); }

bool Animate::stepFrame(float dt)
{
    return stepLeaf(dt, [this](float t) { update(t); });
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // -1 matches no index, so the first update after a restart sets a frame even if it is the one
    // shown last.
    shownFrame_ = -1;
    originalFrame_ = nullptr;
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (sprite != nullptr && animation_->getRestoreOriginalFrame()) originalFrame_ = sprite->getSpriteFrame();
}

void Animate::update(float t)
{
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->getFrames();
    if (sprite == nullptr || frames.empty()) return;
    // Frame i shows from i × delay within each loop; the last frame stays at the very end.
    unsigned loops = std::max(1u, animation_->getLoops());
    double progress = std::clamp(static_cast<double>(t), 0.0, 1.0) * loops;
    // With 4 frames and 2 loops, t = 0.625 gives progress 1.25, loop 1, within 0.25 and index 1.
    // At t = 1 progress is 2: the loop is capped to 1, within becomes 1 and the index is capped
    // from 4 to 3.
    double loop = std::min(std::floor(progress + kFrameSlack), static_cast<double>(loops - 1));
    double within = progress - loop;
    auto count = static_cast<double>(frames.size());
    int index = static_cast<int>(std::min(std::floor(within * count + kFrameSlack), count - 1));
    if (index == shownFrame_) return;
    shownFrame_ = index;
    sprite->setSpriteFrame(frames.at(static_cast<size_t>(index)));
}

void Animate::stop()
{
    // Set only between a start that asked for the restore and the next stop, so a second stop
    // leaves the sprite alone.
    if (originalFrame_) {
        if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setSpriteFrame(originalFrame_.get());
    }
    originalFrame_ = nullptr;
    ActionInterval::stop();
}

} // namespace ov
