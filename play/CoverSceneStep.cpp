// One frame of play: the score countdown and the session's tick, and what the play scene makes of
// the step's events: the eggs' faces, the impact sounds, a drop's splash, a hit or fallen egg.

#include "play/CoverScene.h"

#include "app/SingletonGameState.h"
#include "characters/RoleSprite.h"
#include "physics/PhysicsDefs.h"
#include "play/PlayConstants.h"
#include "play/PlayReport.h"

#include "action/Actions.h"
#include "action/Animation.h"
#include "assets/SpriteFrameCache.h"
#include "core/Format.h"
#include "core/Random.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

/// A random number 0 .. count-1 as ⌊count·r⌋ for a uniform r in [0, 1).
int randomPick(int count) { return static_cast<int>(std::floor(ov::Random::unit() * count)); }

/// The splash of a spent drop: two frames, once, keeping the last, then a fade-out and away.
ov::FiniteTimeAction* splashAction()
{
    std::vector<ov::SpriteFrame*> frames;
    ov::SpriteFrameCache* cache = ov::SpriteFrameCache::getInstance();
    for (int i = 0; i < 2; ++i) {
        if (ov::SpriteFrame* frame = cache->getSpriteFrameByName(ov::format("rain_%02d.png", i)))
            frames.push_back(frame);
    }
    std::vector<ov::FiniteTimeAction*> steps;
    // Missing frames are skipped; with none at all the drop just fades. With both, the splash
    // lasts 2 * 0.2 + 0.5 = 0.9 seconds.
    if (!frames.empty()) {
        ov::Animation* animation = ov::Animation::createWithSpriteFrames(frames, kSplashFrameTime);
        animation->setRestoreOriginalFrame(false);
        steps.push_back(ov::Animate::create(animation));
    }
    steps.push_back(ov::FadeOut::create(kSplashFadeTime));
    steps.push_back(ov::RemoveSelf::create());
    return ov::Sequence::create(steps);
}

} // namespace

void CoverScene::tick(float dt)
{
    if (outcome() == kOutcomeGameOver) return;
    if (overlayState <= 0 && session_->countDown()) showScore();
    session_->tick(dt);
}

void CoverScene::eggLooks(RoleSprite* egg, float speed)
{
    if (!egg->isAnimating && speed <= kIdleSpeed && ov::Random::unit() > kIdleFaceDraw) egg->faceNormal();
    if (!egg->isAnimating && speed >= kFearSpeed) egg->faceFear();
}

void CoverScene::eggRebuilt(RoleSprite*, RoleSprite* fresh)
{
    if (session_->rainStarted()) fresh->facePray();
}

void CoverScene::dropSpent(ov::Sprite* drop)
{
    drop->runAction(splashAction());
    const int sound = std::min(kSplashSoundCount - 1, randomPick(kSplashSoundCount));
    SingletonGameState::share()->playEffect(ov::format("smash_%02d.wav", sound).c_str());
}

void CoverScene::eggFallen(RoleSprite*)
{
    showLossLine(LossReason::Fallen);
    PlayReport::egg(true);
    SingletonGameState::share()->playEffect(
        ov::format("drop_%02d.mp3", static_cast<int>(ov::Random::below(2))).c_str());
}

void CoverScene::eggWins(RoleSprite* egg)
{
    egg->faceWin();
    runAction(ov::Sequence::create(ov::FadeTo::create(kOutcomeDelay, static_cast<uint8_t>(kOutcomeFadeOpacity)),
                                   ov::CallFuncN::create([this](ov::Node* node) { LevelUpCallBack(node); }),
                                   nullptr));
    SingletonGameState::share()->playEffect(ov::format("win_%d.mp3", randomPick(kWinSoundCount)).c_str());
}

void CoverScene::eggHit(RoleSprite* egg)
{
    // A drop's poison marks the egg as hit; a blast leaves it without a tag.
    showLossLine(egg->getTag() == TAG_EGG_HIT ? LossReason::Poison : LossReason::Blast);
    egg->faceLose();
    egg->runAction(ov::FadeTo::create(kOutcomeDelay, static_cast<uint8_t>(kOutcomeFadeOpacity)));
    // The loss is timed on the scene, not on the egg: a killed egg may still be thrown below the
    // edge and removed, or have its actions stopped, and the level stays lost all the same.
    runAction(ov::Sequence::create(ov::DelayTime::create(kOutcomeDelay),
                                   ov::CallFunc::create([this] { GameOverCallBack(); }), nullptr));
    SingletonGameState* state = SingletonGameState::share();
    state->playEffect("lose_0.mp3");
    state->failCount += 1;
    PlayReport::egg(false);
}

void CoverScene::impact(ov::Sprite* sprite, int tag, float speed, float vx)
{
    SingletonGameState* state = SingletonGameState::share();
    switch (tag) {
    case TAG_DROP: state->playEffect(ov::format("rain_%d.mp3", randomPick(kDropSoundCount)).c_str()); break;
    case TAG_EGG: {
        if (vx == 0)
            state->playEffect("orangeJump.mp3");
        else if (std::fabs(vx) >= kOuchSpeed)
            state->playEffect(ov::format("Au_%d.mp3", static_cast<int>(ov::Random::below(kOuchSoundCount))).c_str());
        if (auto* egg = dynamic_cast<RoleSprite*>(sprite)) egg->faceFear();
        break;
    }
    case TAG_WOOD_BOX: state->playEffect("woodBox.mp3"); break;
    case TAG_BARREL: state->playEffect("bochkaD.mp3"); break;
    case TAG_DRUM: state->playEffect("drum.mp3"); break;
    case TAG_TYRE:
        if (speed > kTyreSoundSpeed) state->playEffect("koleso.mp3");
        break;
    case TAG_TRIANGLE: state->playEffect("tringl.mp3"); break;
    default: break;
    }
}
