// The crow's picture, whose flight the session flies, with its sounds and the eggs' reactions, and
// the end of a level: the win at the crow's exit, the callbacks that move on or start again, and
// the explosion of a bomb.

#include "play/CoverScene.h"

#include "app/SceneFlow.h"
#include "app/SingletonGameState.h"
#include "bridge/__Platform.h"
#include "characters/RoleSprite.h"
#include "physics/PhysicsDefs.h"
#include "physics/b2Element.h"
#include "play/PlayConstants.h"
#include "play/PlayReport.h"
#include "shape/GameShape.h"
#include "store/TvSqlGame.h"

#include "action/Actions.h"
#include "action/Animation.h"
#include "assets/SpriteFrameCache.h"
#include "core/Format.h"
#include "core/Log.h"
#include "core/Random.h"
#include "scene/Sprite.h"

#include <cmath>
#include <cstdio>
#include <vector>

// --- crow and rain -------------------------------------------------------------------------------

void CoverScene::startCrow()
{
    ov::SpriteFrameCache* cache = ov::SpriteFrameCache::getInstance();
    std::vector<ov::SpriteFrame*> frames;
    for (int i = 0; i < kCrowFrameCount; ++i) {
        const std::string name = ov::format("cloud_%02d.png", i);
        if (ov::SpriteFrame* frame = cache->findSpriteFrame(name))
            frames.push_back(frame);
        else
            ov::log("警告：找不到帧 %s", name.c_str());
    }
    if (frames.empty()) {
        ov::log("错误：动画帧数组为空！");
        return;
    }
    ov::Sprite* crow = ov::Sprite::createWithSpriteFrame(frames.front());
    if (!crow) return;
    ov::Animation* wings = ov::Animation::createWithSpriteFrames(frames, kCrowFrameTime);
    wings->setRestoreOriginalFrame(false);
    crow->runAction(ov::RepeatForever::create(ov::Animate::create(wings)));
    addChild(crow, kZHudLabel, kTagCrow);
    session_->flyCrow(crow, crowFadeTime);
}

void CoverScene::rainStarts()
{
    SingletonGameState::share()->playEffect(ov::format("cloud_%d.mp3", kCrowSoundNumber).c_str());
    for (RoleSprite* egg : session_->builder().eggs) egg->facePray();
    PlayReport::rain();
}

void CoverScene::crowStepped(ov::Node*)
{
    if (ov::Random::unit() > kCawDraw) SingletonGameState::share()->playEffect("bird-crash.mp3");
}

void CoverScene::crowPassing(ov::Node* crow)
{
    const float crowWidth = crow->getContentSize().width;
    for (RoleSprite* egg : session_->builder().eggs) {
        // Only a living egg reacts: a hit or blasted one keeps its lost face.
        if (egg->getTag() != TAG_EGG || !egg->canFunk) continue;
        const int ahead = static_cast<int>(egg->getPositionX() - crow->getPositionX());
        if (crowWidth > static_cast<float>(ahead)) {
            egg->faceFunk();
            SingletonGameState::share()->playEffect(
                ov::format("say_%d.mp3", static_cast<int>(std::floor(ov::Random::unit() * kSaySoundCount))).c_str());
        }
    }
}

// --- outcome -------------------------------------------------------------------------------------

void CoverScene::levelWon() { session_->win(); }

void CoverScene::won()
{
    TvSqlGame* store = TvSqlGame::sharedManager();
    const int stage = session_->stage();
    store->saveWin(session_->box(), stage, session_->score(), stage < shape::kStagesPerBox ? stage + 1 : 0);
    showWinBanner(session_->score(), store->getBestScore(session_->box(), stage));
    PlayReport::outcome(true);
}

void CoverScene::LevelUpCallBack(ov::Node*)
{
    if (outcome() == kOutcomeAdvanced) return;
    if (outcome() == kOutcomeGameOver) {
        // A hit egg's loss came first and its restart is already on its way: one restart is enough.
        ov::log("%s", kGameOverLine);
        return;
    }
    SingletonGameState* state = SingletonGameState::share();
    state->failCount = 0;
    session_->moveOn();
    // Winning the last stage of a box leads to the stage selection.
    if (state->stage >= shape::kStagesPerBox) {
        SceneFlow::toStageSelection();
    } else {
        state->stage += 1;
        SceneFlow::toPlay();
    }
    __Platform::showInterstitialAd();
}

void CoverScene::GameOverCallBack() { session_->lose(); }

void CoverScene::lost()
{
    ov::log("%s", kGameOverLine);
    PlayReport::outcome(false);
    SceneFlow::restartAfterLoss();
}

void CoverScene::blast(const ov::Vec2& at)
{
    if (RoleSprite* explosion = RoleSprite::createWithSpriteFrameName("bomb_fuse_00.png")) {
        explosion->setPosition(at);
        addChild(explosion, kZExplosion, TAG_BOMB);
        explosion->bombBoom(this, [this](ov::Node* done) { bombForceFinish(done); });
    }
    SingletonGameState::share()->playEffect("bomb.mp3");
}

void CoverScene::bombForceFinish(ov::Node* node) { node->removeFromParent(true); }
