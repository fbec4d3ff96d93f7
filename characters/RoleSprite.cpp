/*
 * Creates the egg and bomb sprites and plays their frame animations. Every creator ends in one
 * function that wraps a sprite frame; the egg creator also stores the name prefix from which the
 * face methods later form their frame names. A face or bomb method lists names, turns those the
 * atlas has into an animation and runs it as an action on the sprite. They share isAnimating: the
 * idle and fear faces refuse to start while it is set, whereas the others start regardless.
 */
#include "characters/RoleSprite.h"

#include "action/Actions.h"
#include "action/Animation.h"
#include "assets/SpriteFrameCache.h"
#include "assets/TextureCache.h"
#include "core/Log.h"
#include "core/Random.h"

#include <cstdio>

namespace {

constexpr const char* kPlainPrefix = "";
constexpr const char* kGreenPrefix = "g";
constexpr const char* kPlainRestingFrame = "face_normal_01.png";
constexpr const char* kGreenRestingFrame = "gface_normal_01.png";

// Frames of the bomb: no prefix, numbered from 00.
constexpr const char* kBombNormalPattern = "bomb_normal_%02d.png";
constexpr int kBombNormalFrames = 4;
constexpr const char* kBombBlinkPattern = "bomb_blink_%02d.png";
constexpr int kBombBlinkFrames = 9;
constexpr const char* kBombFusePattern = "bomb_fuse_%02d.png";
constexpr int kBombFuseFrames = 10;
constexpr const char* kBombBoomPattern = "bomb_boom_%02d.png";
constexpr int kBombBoomFrames = 8;

// The resting face every idle sequence ends on (twice).
constexpr int kRestingFaceNumber = 1;
constexpr int kIdleTrailingRests = 2;

/// first, first + 1, ..., last.
std::vector<int> numbersFrom(int first, int last)
{
    std::vector<int> numbers;
    for (int i = first; i <= last; ++i) numbers.push_back(i);
    return numbers;
}

// The pattern must take exactly one integer: "bomb_fuse_%02d.png" with 3 gives "bomb_fuse_03.png".
// Names longer than 63 characters would be cut.
std::string formatFrame(const char* pattern, int number)
{
    char name[64];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

/// rand() / 2^31 as the faces draw it: formed in single precision.
float unitDraw() { return static_cast<float>(ov::Random::next()) / static_cast<float>(ov::Random::kRange); }

} // namespace

RoleSprite* RoleSprite::fromFrame(ov::SpriteFrame* frame)
{
    if (!frame) return nullptr;
    RoleSprite* sprite = ov::createAutoreleased<RoleSprite>();
    if (!sprite || !sprite->initWithSpriteFrame(frame)) return nullptr; // the pool frees it
    return sprite;
}

// Any colour other than EGG_COLOR_PLAIN gets the green artwork. The prefix is stored here because
// the face methods read it, not the colour, when they form names.
RoleSprite* RoleSprite::createByFrogColor(int colour)
{
    const bool plain = colour == EGG_COLOR_PLAIN;
    RoleSprite* egg = createWithSpriteFrameName(plain ? kPlainRestingFrame : kGreenRestingFrame);
    if (!egg) return nullptr;
    egg->frogColor = colour;
    egg->framePrefix = plain ? kPlainPrefix : kGreenPrefix;
    return egg;
}

RoleSprite* RoleSprite::createWithSpriteFrameName(const std::string& frameName)
{
    return fromFrame(ov::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

RoleSprite* RoleSprite::create(const std::string& fileName)
{
    ov::Texture2D* texture = ov::TextureCache::getInstance()->addImage(fileName);
    if (!texture) return nullptr;
    // The frame covers the whole picture, measured in the texture's pixels.
    const ov::Rect whole(0.0f, 0.0f, static_cast<float>(texture->getPixelsWide()),
                         static_cast<float>(texture->getPixelsHigh()));
    return fromFrame(ov::SpriteFrame::createWithTexture(texture, whole));
}

RoleSprite* RoleSprite::createWithSpriteFrame(ov::SpriteFrame* frame) { return fromFrame(frame); }

// The pattern must take the prefix first and the number second: "%sface_pray_%02d.png" with prefix
// "g" and number 1 gives "gface_pray_01.png". Order and repeats in `numbers` are kept.
std::vector<std::string> RoleSprite::faceFrames(const char* pattern, const std::vector<int>& numbers) const
{
    std::vector<std::string> names;
    names.reserve(numbers.size());
    for (int number : numbers) {
        char name[64];
        std::snprintf(name, sizeof name, pattern, framePrefix, number);
        names.emplace_back(name);
    }
    return names;
}

// Frames the cache lacks are skipped and the rest keep their order, so the animation gets shorter
// and does not fail; null comes back only when no frame was found. Missing frames give one log
// line per call, with their count and the first name. `restore` decides whether the sprite returns
// to its earlier frame at the end or stays on the last one.
ov::Animation* RoleSprite::buildAnimation(const char* what, const std::vector<std::string>& names, float delay,
                                          bool restore, bool logMissing)
{
    ov::SpriteFrameCache* cache = ov::SpriteFrameCache::getInstance();
    std::vector<ov::SpriteFrame*> frames;
    frames.reserve(names.size());
    const std::string* firstMissing = nullptr;
    size_t missing = 0;
    for (const std::string& name : names) {
        if (ov::SpriteFrame* frame = cache->findSpriteFrame(name)) {
            frames.push_back(frame);
        } else {
            if (!firstMissing) firstMissing = &name;
            ++missing;
        }
    }
    if (logMissing && missing > 0) {
        ov::log("RoleSprite::%s: %zu frame(s) missing from the atlas, first %s", what, missing, firstMissing->c_str());
    }
    if (frames.empty()) return nullptr;
    ov::Animation* animation = ov::Animation::createWithSpriteFrames(frames, delay);
    animation->setRestoreOriginalFrame(restore);
    return animation;
}

// Loops until something stops the sprite's actions. It stops nothing itself and leaves isAnimating
// alone.
void RoleSprite::facePray()
{
    ov::Animation* animation =
        buildAnimation("facePray", faceFrames("%sface_pray_%02d.png", {0, 1}), kFaceFrameDelay, false, true);
    if (!animation) return;
    runAction(ov::RepeatForever::create(ov::Animate::create(animation)));
}

void RoleSprite::faceFunk()
{
    // Stopping and clearing canFunk come before the frames are looked up, so both take effect even
    // if no animation can be built.
    stopAllActions();
    canFunk = false;
    ov::Animation* animation =
        buildAnimation("faceFunk", faceFrames("%sface_funk_%02d.png", numbersFrom(5, 12)), kFaceFrameDelay, true, true);
    if (!animation) return;
    runAction(ov::RepeatForever::create(ov::Animate::create(animation)));
}

void RoleSprite::faceNormal()
{
    if (isAnimating) return;
    // A busy sprite has already returned, so it uses up no random number. This draw decides
    // whether an idle face starts at all; a second, independent one below picks which.
    if (static_cast<double>(unitDraw()) > kIdleChance) return;
    isRighting = false;
    isAnimating = true;

    std::vector<std::string> names;
    const double pick = static_cast<double>(unitDraw());
    if (pick <= kIdleChance) {
        names = faceFrames("%sface_normal_%02d.png", {kRestingFaceNumber});
        char blink[64];
        // The blink frame ends in "x" where the others have a number, so faceFrames cannot form
        // its name.
        std::snprintf(blink, sizeof blink, "%sface_normal_x.png", framePrefix);
        names.emplace_back(blink);
    } else if (pick <= kIdleLookAround) {
        // The blank after the first underscore is part of the artwork's names.
        names = faceFrames("%sface_ eyelook_%02d.png", numbersFrom(0, 6));
    } else {
        names = faceFrames("%sface_normal_%02d.png", numbersFrom(0, 5));
    }
    // With the two rests added, the blink has 4 frames, the look around 9 and the plain idle 8.
    for (int i = 0; i < kIdleTrailingRests; ++i) {
        names.push_back(faceFrames("%sface_normal_%02d.png", {kRestingFaceNumber}).front());
    }

    ov::Animation* animation = buildAnimation("faceNormal", names, kFaceFrameDelay, true, true);
    if (!animation) {
        isAnimating = false;
        return;
    }
    // Stops the old actions only once an animation exists, so a failed build leaves them running.
    // It must precede runAction, or it would stop the new sequence too.
    stopAllActions();
    // The last step clears the flag, so stopping the sequence early leaves it set.
    runAction(ov::Sequence::create(ov::Animate::create(animation),
                                   ov::CallFunc::create([this] { isAnimating = false; }), nullptr));
}

void RoleSprite::faceFear()
{
    if (isAnimating) return;
    isAnimating = true;
    // Frame 3 is put in front of the run from 0 to 4, so the order is 3, 0, 1, 2, 3, 4.
    std::vector<std::string> names = faceFrames("%sface_fear_%02d.png", {3});
    for (const std::string& name : faceFrames("%sface_fear_%02d.png", numbersFrom(0, 4))) names.push_back(name);

    ov::Animation* animation = buildAnimation("faceFear", names, kFaceFrameDelay, true, true);
    stopAllActions();
    std::vector<ov::FiniteTimeAction*> steps;
    if (animation) steps.push_back(ov::Animate::create(animation));
    // The fade also acts as a wait: isAnimating stays set for kFearHoldTime after the last frame.
    // It runs even without an animation, so the flag is still cleared.
    steps.push_back(ov::FadeTo::create(kFearHoldTime, kFearHoldOpacity));
    steps.push_back(ov::CallFunc::create([this] { isAnimating = false; }));
    runAction(ov::Sequence::create(steps));
}

// Ignores isAnimating and so cuts into an idle or fear face. Nothing is restored at the end, which
// leaves the sprite on the last smile frame; faceLose ends the same way on its last frame.
void RoleSprite::faceWin()
{
    ov::Animation* animation =
        buildAnimation("faceWin", faceFrames("%sface_smail_%02d.png", numbersFrom(0, 9)), kFaceFrameDelay, false, true);
    stopAllActions();
    if (animation) runAction(ov::Animate::create(animation));
}

void RoleSprite::faceLose()
{
    // 00 to 13, frames 10 to 13 three more times, then 14 and 15: 28 frames.
    constexpr int kCryRepeats = 3;
    std::vector<int> numbers = numbersFrom(0, 13);
    for (int i = 0; i < kCryRepeats; ++i) {
        for (int n : numbersFrom(10, 13)) numbers.push_back(n);
    }
    numbers.push_back(14);
    numbers.push_back(15);
    ov::Animation* animation =
        buildAnimation("faceLose", faceFrames("%sface_cry_%02d.png", numbers), kCryFrameDelay, false, true);
    stopAllActions();
    if (animation) runAction(ov::Animate::create(animation));
}

// Loops the 4 normal and 9 blink frames as one run of 13.
void RoleSprite::bombNormal()
{
    std::vector<std::string> names;
    for (int i = 0; i < kBombNormalFrames; ++i) names.push_back(formatFrame(kBombNormalPattern, i));
    for (int i = 0; i < kBombBlinkFrames; ++i) names.push_back(formatFrame(kBombBlinkPattern, i));
    ov::Animation* animation = buildAnimation("bombNormal", names, kFaceFrameDelay, true, true);
    if (animation) {
        std::vector<ov::FiniteTimeAction*> once{ov::Animate::create(animation)};
        runAction(ov::RepeatForever::create(ov::Sequence::create(once)));
    }
    // Set even when no frame was found: from here on faceNormal and faceFear return at once for
    // this sprite.
    isAnimating = true;
}

// Plays the frames once and then calls `done` with this sprite. The call is a step of its own, so
// `done` is still reached when the atlas has none of the frames. isAnimating is set here and not
// cleared at the end; that is left to `done` or animationFinish.
void RoleSprite::runBombOnce(const char* what, const char* pattern, int count, float delay, ov::Ref* sender, Done done)
{
    stopAllActions();
    isAnimating = true;
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(formatFrame(pattern, i));
    // The bomb's frames are optional one by one: the animation shows those the atlas has.
    ov::Animation* animation = buildAnimation(what, names, delay, true, false);
    // The sender only travels with the call; holding it here would tie the play scene to its bomb.
    static_cast<void>(sender);
    auto finish = ov::CallFunc::create([this, done = std::move(done)] {
        if (done) done(this);
    });
    std::vector<ov::FiniteTimeAction*> steps;
    if (animation) steps.push_back(ov::Animate::create(animation));
    steps.push_back(finish);
    runAction(ov::Sequence::create(steps));
}

void RoleSprite::bombFuse(ov::Ref* sender, Done done)
{
    runBombOnce("bombFuse", kBombFusePattern, kBombFuseFrames, kFuseFrameDelay, sender, std::move(done));
}

void RoleSprite::bombBoom(ov::Ref* sender, Done done)
{
    runBombOnce("bombBoom", kBombBoomPattern, kBombBoomFrames, kBoomFrameDelay, sender, std::move(done));
}

// Clears the busy flag whatever the sender, which lets faceNormal and faceFear start again.
void RoleSprite::animationFinish(ov::Node* /*sender*/) { isAnimating = false; }
