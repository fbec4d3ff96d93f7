#pragma once
// Frame animation: a list of sprite frames shown one after the other on a Sprite.

#include "action/Action.h"
#include "core/RefPtr.h"
#include "core/RefVector.h"

#include <string>
#include <vector>

namespace ov {

class SpriteFrame;

class Animation final : public Ref {
public:
    /// An autoreleased animation without frames.
    static Animation* create();
    /// `delayPerUnit` seconds per frame, played `loops` times.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops = 1);
    bool init() { return true; }

    /// Appends a frame (nullptr is ignored).
    void addSpriteFrame(SpriteFrame* frame);
    /// Appends the whole picture of an image file as a frame (a missing file adds nothing).
    void addSpriteFrameWithFile(const std::string& file);
    const RefVector<SpriteFrame>& getFrames() const { return frames_; }
    /// Seconds each frame is shown.
    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    /// Whether the sprite shows its original frame again when the animation ends or stops.
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    /// Duration of one loop, in seconds.
    float getDuration() const;

private:
    Animation() = default;
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);

    RefVector<SpriteFrame> frames_;
    float delayPerUnit_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

/// Plays an Animation on a Sprite: frame i is shown from i × delay, over all loops.
class Animate final : public ActionInterval {
public:
    /// nullptr when `animation` is nullptr.
    static Animate* create(Animation* animation);
    Animate* clone() const override;
    bool stepFrame(float dt) override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Animation* getAnimation() const { return animation_; }

private:
    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> originalFrame_;
    int shownFrame_ = -1;
};

} // namespace ov
