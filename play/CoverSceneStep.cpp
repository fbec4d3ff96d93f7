// One frame of play: the score countdown, the world step, the walk over the bodies and the poll of
// the contacts.

#include "play/CoverScene.h"

#include "app/SingletonGameState.h"
#include "characters/RoleSprite.h"
#include "physics/BodySprite.h"
#include "physics/PhysicsDefs.h"
#include "physics/TvSprite.h"
#include "physics/b2Element.h"
#include "play/PlayConstants.h"

#include "action/Actions.h"
#include "action/Animation.h"
#include "assets/SpriteFrameCache.h"
#include "core/Format.h"
#include "core/Log.h"
#include "core/Random.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

/// A random number 0 .. count-1 as ⌊count·r⌋ for a uniform r in [0, 1).
int randomPick(int count) { return static_cast<int>(std::floor(ov::Random::unit() * count)); }

float speedOf(const b2Body* body) { return body->GetLinearVelocity().Length(); }

bool isEgg(const ov::Sprite* sprite) { return sprite && sprite->getTag() == TAG_EGG; }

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
    if (!frames.empty()) {
        ov::Animation* animation = ov::Animation::createWithSpriteFrames(frames, kSplashFrameTime);
        animation->setRestoreOriginalFrame(false);
        steps.push_back(ov::Animate::create(animation));
    }
    steps.push_back(ov::FadeOut::create(kSplashFadeTime));
    steps.push_back(ov::RemoveSelf::create());
    return ov::Sequence::create(steps);
}

/// Whether the lift must turn round: it is asleep, past an end of its run, or standing on an end
/// with its motor still driving it outwards. The lower end of the vertical lift is its joint's
/// limit, so it stops exactly there and never gets past it; without the last test it would stay
/// down for good after its first trip.
bool liftMustTurn(const b2Body* body, float along, float low, float high, float motorSpeed)
{
    return !body->IsAwake() || along > high || along < low || (along <= low && motorSpeed < 0)
           || (along >= high && motorSpeed > 0);
}

} // namespace

void CoverScene::tick(float dt)
{
    if (outcome == kOutcomeGameOver) return;

    if (overlayState <= 0) {
        scoreTicks += 1;
        if (!rainStarted && score >= 1 && scoreTicks == kScoreFramesPerPoint) {
            score -= 1;
            scoreTicks = 0;
            showScore();
        }
    }

    world->Step(dt, kVelocityIterations, kPositionIterations);

    for (b2Body* body = world->GetBodyList(); body;) {
        b2Body* next = body->GetNext();
        if (ov::Sprite* sprite = physics::bodySprite(body)) stepBody(body, sprite);
        body = next;
    }

    manageB2Contact();
    levelBuilder->upRopephysics(dt);

    if (bubbleActive) {
        for (RoleSprite* egg : levelBuilder->eggs) {
            if (egg->bubbleSprite) egg->bubbleSprite->setPosition(egg->getPosition());
        }
    }
}

void CoverScene::stepBody(b2Body* body, ov::Sprite* sprite)
{
    if (int* cooldown = physics::soundCooldown(sprite)) *cooldown = *cooldown - 1 < 1 ? 0 : *cooldown - 1;

    const b2Vec2 at = body->GetPosition();
    sprite->setPosition(at.x * PTM_RATIO, at.y * PTM_RATIO);

    RoleSprite* egg = isEgg(sprite) ? dynamic_cast<RoleSprite*>(sprite) : nullptr;
    if (egg && egg->needsRebuild) {
        rebuildEgg(body, egg);
        return;
    }

    const float speed = speedOf(body);
    if (egg && speed <= kRestingSpeed && std::fabs(egg->getRotation()) > kTippedDegrees) {
        if (!egg->isRighting) startRighting(egg);
    } else if (!(egg && egg->isRighting)) {
        sprite->setRotation(body->GetAngle() * kRadiansToClockwiseDegrees);
    }

    const int tag = sprite->getTag();
    const ov::Size size = sprite->getContentSize();
    const float halfSize = std::max(size.width, size.height) / 2;
    const bool fallen = sprite->getPositionY() < -halfSize && tag != TAG_EGG && tag != TAG_EGG_HIT;
    if (fallen || tag == TAG_DROP_SPENT || tag == TAG_BLAST_SPENT) {
        removePiece(body, sprite);
        return;
    }

    if (egg) {
        stepEgg(body, egg);
        return;
    }

    switch (tag) {
    case TAG_MOVE_JOINT:
        if (speed == 0 && body->GetType() == b2_dynamicBody) {
            body->SetAwake(true); // also clears its sleep time
            const b2Vec2 centre = body->GetWorldCenter();
            body->ApplyForce(b2Vec2(centre.x + kMoveJointPush, centre.y), centre, true);
        }
        break;
    case TAG_LIFT_VERTICAL:
    case TAG_LIFT_HORIZONTAL: {
        const bool vertical = tag == TAG_LIFT_VERTICAL;
        const float along = vertical ? sprite->getPositionY() : sprite->getPositionX();
        const float low = vertical ? kLiftVerticalLow : kLiftHorizontalLow;
        const float high = vertical ? kLiftVerticalHigh : kLiftHorizontalHigh;
        const b2PrismaticJoint* lift = levelBuilder->prismaticJoint;
        if (liftMustTurn(body, along, low, high, lift ? lift->GetMotorSpeed() : 0.0f))
            levelBuilder->changePrismaticJonintWay();
        break;
    }
    default: break;
    }
}

void CoverScene::rebuildEgg(b2Body* body, RoleSprite* egg)
{
    egg->needsRebuild = false;
    ov::RefPtr<RoleSprite> old(egg);
    const ov::Vec2 position = egg->getPosition();
    ov::Sprite* bubble = egg->bubbleSprite;
    const int colour = egg->frogColor;
    world->DestroyBody(body);
    levelBuilder->eggs.eraseObject(egg);
    egg->removeFromParent(true);
    RoleSprite* fresh = levelBuilder->addOrange(position, b2Element::kEggDiameter, false, colour);
    if (!fresh) return;
    fresh->bubbleSprite = bubble;
    if (rainStarted) fresh->facePray();
}

void CoverScene::startRighting(RoleSprite* egg)
{
    egg->isRighting = true;
    egg->isAnimating = true;
    const ov::Color3B colour = egg->getColor();
    egg->runAction(ov::Sequence::create(ov::RotateTo::create(kRightingTurnTime, 0.0f),
                                        ov::TintTo::create(kRightingPauseTime, colour.r, colour.g, colour.b),
                                        ov::CallFunc::create([egg] {
                                            egg->isRighting = false;
                                            egg->isAnimating = false;
                                            egg->needsRebuild = true;
                                        }),
                                        nullptr));
}

void CoverScene::removePiece(b2Body* body, ov::Sprite* sprite)
{
    world->DestroyBody(body);
    if (sprite->getTag() == TAG_DROP_SPENT) {
        sprite->runAction(splashAction());
        const int sound = std::min(kSplashSoundCount - 1, randomPick(kSplashSoundCount));
        SingletonGameState::share()->playEffect(ov::format("smash_%02d.wav", sound).c_str());
    } else {
        sprite->removeFromParent(true);
    }
}

void CoverScene::stepEgg(b2Body* body, RoleSprite* egg)
{
    const float speed = speedOf(body);
    if (!getChildByTag(kTagCrow) && outcome != kOutcomeLevelUp) {
        if (!egg->isAnimating && speed <= kIdleSpeed && ov::Random::unit() > kIdleFaceDraw) egg->faceNormal();
        if (!egg->isAnimating && speed >= kFearSpeed) egg->faceFear();
    }

    const ov::Vec2 at = egg->getPosition();
    if (at.x < 0 || at.x > winSize.width || at.y < kFallOutY) {
        SingletonGameState::share()->playEffect(
            ov::format("drop_%02d.mp3", static_cast<int>(ov::Random::below(2))).c_str());
        egg->setTag(TAG_NONE);
        loseLevel();
        return;
    }
    if (outcome == kOutcomeLevelUp) {
        egg->setTag(TAG_NONE);
        egg->faceWin();
        runAction(ov::Sequence::create(ov::FadeTo::create(kOutcomeDelay, static_cast<uint8_t>(kOutcomeFadeOpacity)),
                                       ov::CallFuncN::create([this](ov::Node* node) { LevelUpCallBack(node); }),
                                       nullptr));
        SingletonGameState::share()->playEffect(ov::format("win_%d.mp3", randomPick(kWinSoundCount)).c_str());
    }
}

void CoverScene::killEgg(RoleSprite* egg, int newTag)
{
    egg->setTag(newTag);
    egg->faceLose();
    egg->runAction(ov::FadeTo::create(kOutcomeDelay, static_cast<uint8_t>(kOutcomeFadeOpacity)));
    // The loss is timed on the scene, not on the egg: a killed egg may still be thrown below the
    // edge and removed, or have its actions stopped, and the level stays lost all the same.
    runAction(ov::Sequence::create(ov::DelayTime::create(kOutcomeDelay),
                                   ov::CallFunc::create([this] { GameOverCallBack(); }), nullptr));
    SingletonGameState* state = SingletonGameState::share();
    state->playEffect("lose_0.mp3");
    state->failCount += 1;
    eggLost = true;
}

void CoverScene::manageB2Contact()
{
    for (b2Contact* contact = world->GetContactList(); contact; contact = contact->GetNext()) {
        b2Body* bodyA = contact->GetFixtureA()->GetBody();
        b2Body* bodyB = contact->GetFixtureB()->GetBody();
        ov::Sprite* spriteA = physics::bodySprite(bodyA);
        ov::Sprite* spriteB = physics::bodySprite(bodyB);
        if (!spriteA || !spriteB) continue;

        if (!bubbleActive) {
            ov::Sprite* drop = spriteA->getTag() == TAG_DROP   ? spriteA
                               : spriteB->getTag() == TAG_DROP ? spriteB
                                                               : nullptr;
            ov::Sprite* other = drop == spriteA ? spriteB : spriteA;
            if (drop && isEgg(other)) {
                const ov::Vec2 gap = drop->getPosition() - other->getPosition();
                if (std::fabs(gap.x) <= kDropHitDistance && std::fabs(gap.y) <= kDropHitDistance) {
                    if (auto* egg = dynamic_cast<RoleSprite*>(other)) {
                        killEgg(egg, TAG_EGG_HIT);
                        score = 0;
                    }
                }
            }
        }

        if (!bodyA->IsAwake() && !bodyB->IsAwake()) continue;

        const float speedA = speedOf(bodyA);
        const float speedB = speedA >= kImpactSpeed ? speedA : speedOf(bodyB);
        bool skipContact = false;
        handleContactSide(spriteA, bodyA, speedA, spriteA, spriteB, &skipContact);
        if (!skipContact) handleContactSide(spriteB, bodyB, speedB, spriteA, spriteB, &skipContact);
    }
}

void CoverScene::handleContactSide(ov::Sprite* sprite, b2Body* body, float speed, ov::Sprite* spriteA,
                                   ov::Sprite* spriteB, bool* skipContact)
{
    const int tag = sprite->getTag();
    if (tag == TAG_BOMB) {
        const int stage = SingletonGameState::share()->stage;
        if (stage == kStageWithoutBoxFuse && (spriteA->getTag() == TAG_WOOD_BOX || spriteB->getTag() == TAG_WOOD_BOX)) {
            *skipContact = true;
            return;
        }
        auto* bomb = dynamic_cast<RoleSprite*>(sprite);
        if (bomb && !bomb->isAnimating && speed > kBombLightSpeed)
            bomb->bombFuse(this, [this](ov::Node* node) { bombFinish(node); });
    } else if (tag == TAG_BLAST && speed > kBlastSpeed) {
        if (isEgg(spriteA) || isEgg(spriteB)) {
            ov::Sprite* blast = spriteB->getTag() == TAG_BLAST ? spriteB : spriteA;
            ov::Sprite* victim = isEgg(spriteB) ? spriteB : spriteA;
            auto* particle = dynamic_cast<RoleSprite*>(blast);
            auto* egg = dynamic_cast<RoleSprite*>(victim);
            if (particle && egg && particle->isLethal) killEgg(egg, TAG_NONE);
        }
    }
    impactSound(sprite, body, tag, speed);
}

void CoverScene::impactSound(ov::Sprite* sprite, b2Body* body, int tag, float speed)
{
    int* cooldown = physics::soundCooldown(sprite);
    if (!cooldown || speed <= kImpactSpeed || *cooldown != 0) return;
    *cooldown = sprite->getTag() == TAG_DROP ? kDropSoundCooldown : kPieceSoundCooldown;
    SingletonGameState* state = SingletonGameState::share();
    switch (tag) {
    case TAG_DROP: state->playEffect(ov::format("rain_%d.mp3", randomPick(kDropSoundCount)).c_str()); break;
    case TAG_EGG: {
        const float vx = body->GetLinearVelocity().x;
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
