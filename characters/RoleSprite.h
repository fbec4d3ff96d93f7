#pragma once
// The egg character with its faces; the same class serves the bomb (blinking, fuse, explosion),
// the invisible blast particles and the balls. The play scene reads and writes its flags every
// physics step; `isAnimating` is the one lock: while it is set the idle and fear faces do not
// start and a bomb's fuse is not lit.
//
// Face frames are named "%sface_..._%02d.png" with `framePrefix` ("" plain, "g" green); bomb
// frames carry no prefix. Every animation is built from the sprite-frame cache when it starts.

#include "scene/Sprite.h"
#include "shape/GameShape.h"

#include <functional>
#include <string>
#include <vector>

namespace ov {
class Animation;
} // namespace ov

class RoleSprite final : public ov::Sprite {
public:
    /// Seconds per frame of the faces and the bomb's blinking.
    static constexpr float kFaceFrameDelay = 0.2f;
    /// Seconds per frame of the crying face.
    static constexpr float kCryFrameDelay = 0.08f;
    /// Seconds per frame of the burning fuse.
    static constexpr float kFuseFrameDelay = 0.1f;
    /// Seconds per frame of the explosion.
    static constexpr float kBoomFrameDelay = 0.03f;
    /// Chance (0..1) that a call of faceNormal shows an idle face at all, and the split of the three.
    static constexpr double kIdleChance = 0.3;
    /// Upper bound of the second draw that picks the look-around instead of the blink.
    static constexpr double kIdleLookAround = 0.6;
    /// Seconds the fear face holds after its animation (a fade that keeps the egg visible).
    static constexpr float kFearHoldTime = 3.0f;
    /// Opacity the fear hold fades to: practically unchanged.
    static constexpr uint8_t kFearHoldOpacity = 254;

    /// Completion callback of the bomb animations; receives this sprite.
    using Done = std::function<void(ov::Node*)>;

    /// The egg of `colour`: "face_normal_01.png" for 39, else "gface_normal_01.png"; none when the
    /// frame is missing.
    static RoleSprite* createByFrogColor(int colour);
    /// A sprite showing the cached frame `frameName`; none when it is not in the cache.
    static RoleSprite* createWithSpriteFrameName(const std::string& frameName);
    /// A sprite showing picture file `fileName`; none when it cannot be loaded.
    static RoleSprite* create(const std::string& fileName);
    /// A sprite showing `frame`; none when `frame` is none.
    static RoleSprite* createWithSpriteFrame(ov::SpriteFrame* frame);

    /// Praying, repeated for ever, on top of whatever runs.
    void facePray();
    /// The alarmed face when the crow passes, repeated for ever; clears canFunk.
    void faceFunk();
    /// At random (three calls in ten) one of three idle faces, once; busy meanwhile.
    void faceNormal();
    /// The fear face after a hard knock, then a 3 s hold; busy meanwhile.
    void faceFear();
    /// The smile of a won level, once; keeps its last frame.
    void faceWin();
    /// The crying of a hit egg, once (28 frames, 2.24 s); keeps its last frame.
    void faceLose();
    /// The bomb's blinking, repeated for ever; sets isAnimating.
    void bombNormal();
    /// The burning fuse once, then `done` with this sprite; `sender` travels with the callback.
    void bombFuse(ov::Ref* sender, Done done);
    /// The explosion once, then `done` with this sprite; `sender` travels with the callback.
    void bombBoom(ov::Ref* sender, Done done);
    /// Clears isAnimating; usable as the completion callback of any animation.
    void animationFinish(ov::Node* sender);

    /// Physics steps before this sprite may play its next contact sound.
    int soundCooldown = 0;
    /// The antivirus bubble shielding this egg; not owned (a child of the play layer).
    ov::Sprite* bubbleSprite = nullptr;
    /// The egg's colour code: 39 plain, any other green.
    int frogColor = 0;
    /// True until the egg has reacted to the passing crow.
    bool canFunk = true;
    /// A one-shot animation (or the play scene's righting turn) owns the sprite.
    bool isAnimating = false;
    /// The play scene has turned this egg upright and will replace it by a fresh one.
    bool needsRebuild = false;
    /// The play scene is turning this tipped egg upright.
    bool isRighting = false;
    /// On a blast particle: it was made within 35 pixels of an egg and kills an egg it touches.
    bool isLethal = false;
    /// Put in front of every face frame name: "" plain, "g" green.
    const char* framePrefix = "";

private:
    RoleSprite() = default;
    ~RoleSprite() override = default;
    template <class T, class... Args> friend T* ov::createAutoreleased(Args&&...);
    static RoleSprite* fromFrame(ov::SpriteFrame* frame);

    /// The face frame names of `pattern` (with one %s for the prefix and one %02d) for `numbers`.
    std::vector<std::string> faceFrames(const char* pattern, const std::vector<int>& numbers) const;
    /// An animation of the named frames; frames missing from the cache are left out (logged once
    /// per call when `logMissing`). None when no frame is found.
    static ov::Animation* buildAnimation(const char* what, const std::vector<std::string>& names, float delay,
                                         bool restore, bool logMissing);
    void runBombOnce(const char* what, const char* pattern, int count, float delay, ov::Ref* sender, Done done);
};
