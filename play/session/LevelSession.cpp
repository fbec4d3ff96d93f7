/*
 * Runs the simulation of one level and tells a listener what happens, leaving looks and sounds to
 * it. Each tick steps the Box2D world, copies the bodies onto their sprites in stepBody, then goes
 * through the contacts. Sprite tags carry state between these passes: a contact or a callback
 * changes a tag, and a later body pass acts on it. flyCrow starts a chain of actions in which the
 * crow rains step by step until it is past the right edge, which wins the level. An egg leaving
 * the screen loses it, and after a loss tick does nothing.
 */
#include "play/session/LevelSession.h"

#include "characters/RoleSprite.h"
#include "physics/BodySprite.h"
#include "physics/PhysicsDefs.h"
#include "physics/TvSprite.h"
#include "physics/b2Element.h"
#include "play/session/SessionConstants.h"

#include "action/Actions.h"
#include "assets/SpriteFrameCache.h"
#include "core/Log.h"
#include "runtime/ActionManager.h"
#include "runtime/Director.h"
#include "core/Ref.h"
#include "scene/Node.h"
#include "scene/Sprite.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDegreesPerDirection = 360.0f / kBlastDirections;

float speedOf(const b2Body* body) { return body->GetLinearVelocity().Length(); }

// Goes by the tag, not the type: an egg that was hit, fell or won has another tag, so the steps
// for eggs pass it by and its event is not sent twice.
bool isEgg(const ov::Sprite* sprite) { return sprite && sprite->getTag() == TAG_EGG; }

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

// --- the listener's defaults ---------------------------------------------------------------------

void LevelSession::Listener::coverPlaced(levels::CoverPiece, const ov::Vec2&) {}
void LevelSession::Listener::eggHit(RoleSprite*) {}
void LevelSession::Listener::eggFallen(RoleSprite*) {}
void LevelSession::Listener::eggWins(RoleSprite*) {}
void LevelSession::Listener::eggRebuilt(RoleSprite*, RoleSprite*) {}
void LevelSession::Listener::eggLooks(RoleSprite*, float) {}
void LevelSession::Listener::bombLit(RoleSprite*) {}
void LevelSession::Listener::blast(const ov::Vec2&) {}
void LevelSession::Listener::impact(ov::Sprite*, int, float, float) {}
void LevelSession::Listener::pieceRemoved(ov::Sprite*) {}
// removePiece leaves a spent drop's sprite to the listener, so one that overrides this takes over
// the removal too.
void LevelSession::Listener::dropSpent(ov::Sprite* drop) { drop->removeFromParent(true); }
void LevelSession::Listener::rainStarts() {}
void LevelSession::Listener::crowStepped(ov::Node*) {}
void LevelSession::Listener::crowPassing(ov::Node*) {}
void LevelSession::Listener::won() {}
void LevelSession::Listener::lost() {}

// --- set-up --------------------------------------------------------------------------------------

LevelSession::LevelSession(int box, int stage, ov::Node* layer)
    : box_(box), stage_(stage), screen_(ov::Director::getInstance()->getVisibleSize()), layer_(layer),
      score_(kStartScore)
{
    build([box, stage](b2Element& builder) { builder.showLevel(box, stage); });
    // A copy of the level's list, from which dropCover crosses off each piece as it is placed.
    if (const levels::Level* level = levels::find(box_, stage_)) coversLeft_ = level->covers;
}

LevelSession::LevelSession(const Layout& layout, ov::Node* layer)
    : box_(0), stage_(0), screen_(ov::Director::getInstance()->getVisibleSize()), layer_(layer), score_(kStartScore)
{
    build(layout);
}

// The order matters: the builder needs both the world and the layer, and the layout needs the
// builder.
void LevelSession::build(const Layout& layout)
{
    if (!layer_) {
        // The session's own node stands for a running scene: its sprites' actions step (the
        // engine steps only the actions of running nodes).
        ownLayer_ = ov::Node::create();
        ownLayer_->onEnter();
        layer_ = ownLayer_.get();
    }
    world_ = std::make_unique<b2World>(b2Vec2(0, kGravity));
    // Bodies at rest are kept awake, so they go on being simulated and the contact pass does not
    // pass them over as sleeping.
    world_->SetAllowSleeping(false);
    world_->SetContinuousPhysics(false);
    createBoundary();
    builder_ = b2Element::initWithWorld(world_.get(), layer_);
    layout(*builder_);
}

LevelSession::~LevelSession()
{
    // Nothing the session started may call it back once it is gone.
    if (crow_) crow_->stopAllActions();
    // Only the session's own node is emptied; a layer handed in belongs to the caller and keeps
    // its children.
    if (ownLayer_) {
        ownLayer_->onExit();
        ownLayer_->removeAllChildren(true);
    }
    // The builder goes first (with its ropes); then the world with every body and joint. The
    // sprites stay with the layer.
    builder_.reset();
    world_.reset();
}

void LevelSession::createBoundary()
{
    // The boundary box: the right wall at twice the screen's width, the ceiling at twice its
    // height, the left and bottom walls far outside (in metres).
    const float left = -screen_.width;
    // Taken in metres without dividing by PTM_RATIO, which puts the floor far below the height at
    // which stepBody removes fallen pieces.
    const float bottom = -screen_.height;
    const float right = 2 * screen_.width / PTM_RATIO;
    const float top = 2 * screen_.height / PTM_RATIO;
    b2BodyDef def;
    def.position.Set(0, 0);
    b2Body* ground = world_->CreateBody(&def);
    boundary_ = ground;
    const b2Vec2 edges[4][2] = {
        {{left, bottom}, {right, bottom}},
        {{left, top}, {right, top}},
        {{left, top}, {left, bottom}},
        {{right, top}, {right, bottom}},
    };
    for (const auto& edge : edges) {
        b2EdgeShape shape;
        // Two-sided edges stop bodies from either side, so the order of the end points does not
        // matter.
        shape.SetTwoSided(edge[0], edge[1]);
        ground->CreateFixture(&shape, 0.0f);
    }
}

// Does for a session what a running scene would do in a frame. The actions step after the world,
// so the callbacks of the crow and of a bomb's fuse see this tick's positions.
void LevelSession::runFrame(float dt)
{
    ov::ActionManager* actions = ov::Director::getInstance()->getActionManager();
    actions->beginFrame();
    countDown();
    tick(dt);
    actions->update(dt);
    ov::AutoreleasePool::instance().drain();
}

// --- the step ------------------------------------------------------------------------------------

bool LevelSession::countDown()
{
    // Counts calls, not seconds. If kScoreFramesPerPoint were 60, calls 60, 120 and 180 would each
    // take one point. The score stops falling at 0 and once the rain has begun.
    scoreTicks_ += 1;
    if (rainStarted_ || score_ < 1 || scoreTicks_ != kScoreFramesPerPoint) return false;
    score_ -= 1;
    scoreTicks_ = 0;
    return true;
}

void LevelSession::tick(float dt)
{
    // A lost level stands still: neither bodies nor contacts are handled any more.
    if (outcome_ == Outcome::Lost) return;

    world_->Step(dt, kVelocityIterations, kPositionIterations);

    for (b2Body* body = world_->GetBodyList(); body;) {
        // Fetched first because stepBody may destroy the body. Box2D puts a new body at the head
        // of its list, so an egg rebuilt in this pass is not visited until the next tick.
        b2Body* next = body->GetNext();
        if (ov::Sprite* sprite = physics::bodySprite(body)) stepBody(body, sprite);
        body = next;
    }

    // Runs after the body pass, because the drop test compares sprite positions, which must be
    // those of this step. Contacts of bodies destroyed above are already gone from the world's
    // list.
    manageB2Contact();
    builder_->upRopephysics(dt);

    if (bubbleActive_) {
        for (RoleSprite* egg : builder_->eggs) {
            if (egg->bubbleSprite) egg->bubbleSprite->setPosition(egg->getPosition());
        }
    }
}

void LevelSession::stepBody(b2Body* body, ov::Sprite* sprite)
{
    // Counts down by one each tick and stays at 0, as in 2, 1, 0, 0; impact reports the sprite
    // again only at 0.
    if (int* cooldown = physics::soundCooldown(sprite)) *cooldown = *cooldown - 1 < 1 ? 0 : *cooldown - 1;

    // A piece at rest keeps its picture's transform from the last visit: only a change is stored.
    const b2Vec2 at = body->GetPosition();
    const ov::Vec2 position(at.x * PTM_RATIO, at.y * PTM_RATIO);
    if (position != sprite->getPosition()) sprite->setPosition(position);

    RoleSprite* egg = isEgg(sprite) ? dynamic_cast<RoleSprite*>(sprite) : nullptr;
    if (egg && egg->needsRebuild) {
        rebuildEgg(body, egg);
        // Nothing below may run now: the body has been destroyed and the sprite taken off the
        // layer.
        return;
    }

    const float speed = speedOf(body);
    // An egg lying still on its side is turned upright in its picture only. Its body keeps the old
    // angle, so the angle is not copied while the egg is righting, or it would undo the turn at
    // each tick.
    if (egg && speed <= kRestingSpeed && std::fabs(egg->getRotation()) > kTippedDegrees) {
        if (!egg->isRighting) startRighting(egg);
    } else if (!(egg && egg->isRighting)) {
        // Box2D measures angles in radians counter-clockwise, sprites in degrees clockwise: a body
        // at pi / 2 gives a sprite at -90.
        const float rotation = body->GetAngle() * kRadiansToClockwiseDegrees;
        if (rotation != sprite->getRotation()) sprite->setRotation(rotation);
    }

    const int tag = sprite->getTag();
    const ov::Size size = sprite->getContentSize();
    const float halfSize = std::max(size.width, size.height) / 2;
    // A piece goes once its centre is more than half its longer side below the screen: under -20
    // for a 40 by 20 picture. Eggs are left out because stepEgg decides when one has fallen.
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
        const b2PrismaticJoint* lift = builder_->prismaticJoint;
        // Without a joint the motor speed counts as 0, which leaves just the sleep and position
        // tests.
        if (liftMustTurn(body, along, low, high, lift ? lift->GetMotorSpeed() : 0.0f))
            builder_->changePrismaticJonintWay();
        break;
    }
    default: break;
    }
}

// Replaces a righted egg by a new one at the same place and of the same colour, since only the
// picture was turned and the old body still lies tipped.
void LevelSession::rebuildEgg(b2Body* body, RoleSprite* egg)
{
    egg->needsRebuild = false;
    // Keeps the old egg alive after the list and the layer let go of it, because the listener
    // still receives it below.
    ov::RefPtr<RoleSprite> old(egg);
    const ov::Vec2 position = egg->getPosition();
    ov::Sprite* bubble = egg->bubbleSprite;
    const int colour = egg->frogColor;
    world_->DestroyBody(body);
    builder_->eggs.eraseObject(egg);
    egg->removeFromParent(true);
    RoleSprite* fresh = builder_->addOrange(position, b2Element::kEggDiameter, false, colour);
    if (!fresh) {
        listener_->pieceRemoved(egg);
        return;
    }
    // The bubble is handed over so that tick keeps moving it, now with the new egg.
    fresh->bubbleSprite = bubble;
    listener_->eggRebuilt(egg, fresh);
}

// Turns the picture upright and waits, then asks for the rebuild, which the next body pass carries
// out. Meanwhile isRighting keeps stepBody from starting a second turn, and isAnimating keeps a
// listener such as the play scene from changing the face.
void LevelSession::startRighting(RoleSprite* egg)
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

void LevelSession::removePiece(b2Body* body, ov::Sprite* sprite)
{
    // Told first, while the sprite is still whole and on its layer. The body goes before the
    // sprite, so no body is left pointing at a removed picture.
    listener_->pieceRemoved(sprite);
    world_->DestroyBody(body);
    if (sprite->getTag() == TAG_DROP_SPENT)
        listener_->dropSpent(sprite);
    else
        sprite->removeFromParent(true);
}

void LevelSession::stepEgg(b2Body* body, RoleSprite* egg)
{
    // Looks are offered only until the crow flies. The second test is needed because crow_ is
    // empty again once the crow has left.
    if (!crow_ && outcome_ != Outcome::Won) listener_->eggLooks(egg, speedOf(body));

    const ov::Vec2 at = egg->getPosition();
    if (at.x < 0 || at.x > screen_.width || at.y < kFallOutY) {
        listener_->eggFallen(egg);
        // Without the egg tag the fall is not reported a second time.
        egg->setTag(TAG_NONE);
        lose();
        return;
    }
    if (outcome_ == Outcome::Won) {
        // Cleared so that each egg wins once, although the outcome stays Won over the following
        // ticks.
        egg->setTag(TAG_NONE);
        listener_->eggWins(egg);
    }
}

// Leaves the outcome alone, so the world keeps stepping after a hit. The new tag is set before the
// listener is told, as the listener may read the cause from it.
void LevelSession::killEgg(RoleSprite* egg, int newTag)
{
    egg->setTag(newTag);
    eggLost_ = true;
    listener_->eggHit(egg);
}

void LevelSession::manageB2Contact()
{
    for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
        b2Body* bodyA = contact->GetFixtureA()->GetBody();
        b2Body* bodyB = contact->GetFixtureB()->GetBody();
        ov::Sprite* spriteA = physics::bodySprite(bodyA);
        ov::Sprite* spriteB = physics::bodySprite(bodyB);
        if (!spriteA || !spriteB) continue;

        // A bubble switches off this drop test only; the blast test in handleContactSide does not
        // ask for it.
        if (!bubbleActive_) {
            ov::Sprite* drop = spriteA->getTag() == TAG_DROP   ? spriteA
                               : spriteB->getTag() == TAG_DROP ? spriteB
                                                               : nullptr;
            ov::Sprite* other = drop == spriteA ? spriteB : spriteA;
            if (drop && isEgg(other)) {
                const ov::Vec2 gap = drop->getPosition() - other->getPosition();
                // Box2D lists a contact as soon as the bounding boxes overlap, before the shapes
                // touch, so closeness is tested here. If the distance were 20, a gap of (12, -18)
                // would hit and one of (12, -21) would not.
                if (std::fabs(gap.x) <= kDropHitDistance && std::fabs(gap.y) <= kDropHitDistance) {
                    if (auto* egg = dynamic_cast<RoleSprite*>(other)) {
                        killEgg(egg, TAG_EGG_HIT);
                        score_ = 0;
                    }
                }
            }
        }

        if (!bodyA->IsAwake() && !bodyB->IsAwake()) continue;

        const float speedA = speedOf(bodyA);
        // A fast first body lends its speed to the second, so a piece at rest that is struck by it
        // also counts as hit hard. It does not work the other way round.
        const float speedB = speedA >= kImpactSpeed ? speedA : speedOf(bodyB);
        bool skipContact = false;
        handleContactSide(spriteA, bodyA, speedA, spriteA, spriteB, &skipContact);
        // The first side can call off the whole contact, in which case the second makes no sound
        // either.
        if (!skipContact) handleContactSide(spriteB, bodyB, speedB, spriteA, spriteB, &skipContact);
    }
}

void LevelSession::handleContactSide(ov::Sprite* sprite, b2Body* body, float speed, ov::Sprite* spriteA,
                                     ov::Sprite* spriteB, bool* skipContact)
{
    const int tag = sprite->getTag();
    if (tag == TAG_BOMB) {
        // In this one stage a bomb touching a wooden box is neither lit nor heard, whatever its
        // speed.
        if (stage_ == kStageWithoutBoxFuse
            && (spriteA->getTag() == TAG_WOOD_BOX || spriteB->getTag() == TAG_WOOD_BOX)) {
            *skipContact = true;
            return;
        }
        auto* bomb = dynamic_cast<RoleSprite*>(sprite);
        // A bomb that is already animating is not lit again by further knocks.
        if (bomb && !bomb->isAnimating && speed > kBombLightSpeed) {
            bomb->bombFuse(nullptr, [this](ov::Node* node) { bombFinish(node); });
            listener_->bombLit(bomb);
        }
    } else if (tag == TAG_BLAST && speed > kBlastSpeed) {
        if (isEgg(spriteA) || isEgg(spriteB)) {
            // Either sprite may be the blast. One of the two is an egg here and the other is the
            // blast, so testing one side for each is enough.
            ov::Sprite* blast = spriteB->getTag() == TAG_BLAST ? spriteB : spriteA;
            ov::Sprite* victim = isEgg(spriteB) ? spriteB : spriteA;
            auto* particle = dynamic_cast<RoleSprite*>(blast);
            auto* egg = dynamic_cast<RoleSprite*>(victim);
            if (particle && egg && particle->isLethal) killEgg(egg, TAG_NONE);
        }
    }
    impact(sprite, body, tag, speed);
}

void LevelSession::impact(ov::Sprite* sprite, b2Body* body, int tag, float speed)
{
    if (speed <= kImpactSpeed) return;
    int* cooldown = physics::soundCooldown(sprite);
    // The cooldown keeps a lasting contact from sounding at every tick. A sprite without a counter
    // makes no impact report at all.
    if (!cooldown || *cooldown != 0) return;
    *cooldown = sprite->getTag() == TAG_DROP ? kDropSoundCooldown : kPieceSoundCooldown;
    listener_->impact(sprite, tag, speed, body->GetLinearVelocity().x);
}

void LevelSession::bombFinish(ov::Node* bomb)
{
    // The bomb is only marked here; the next body pass removes its body and sprite.
    bomb->setTag(TAG_BLAST_SPENT);
    const ov::Vec2 at = bomb->getPosition();
    listener_->blast(at);
    for (int i = 0; i < kBlastDirections; ++i) {
        // Sine for x and cosine for y make the first direction straight up and the rest follow
        // clockwise. With 8 directions, i = 2 would be 90 degrees, (1, 0), to the right.
        const float theta = ov::degreesToRadians(i * kDegreesPerDirection);
        const ov::Vec2 direction(std::sin(theta), std::cos(theta));
        builder_->addBombForce(at + direction * kBlastOffset,
                               b2Vec2(direction.x * kBlastForce, direction.y * kBlastForce));
    }
}

// --- covers, crow and outcome --------------------------------------------------------------------

bool LevelSession::dropCover(levels::CoverPiece kind, ov::Vec2 at)
{
    const auto left = std::find(coversLeft_.begin(), coversLeft_.end(), kind);
    // Refuses a kind the level has no more of. The test for finite numbers has to come before the
    // clamp, which cannot mend a NaN.
    if (left == coversLeft_.end() || !std::isfinite(at.x) || !std::isfinite(at.y)) return false;
    // Erases a single entry, so a kind listed twice can be dropped twice.
    coversLeft_.erase(left);
    // Only x is limited: on a screen 480 wide, 500 becomes 480. The height is used as given.
    at.x = std::clamp(at.x, 0.0f, screen_.width);
    builder_->addCover(kind, at, false);
    listener_->coverPlaced(kind, at);
    return true;
}

// Starts the crow's chain: hover, then CloudFadeInCallBack, then rain and rainCallBack in turn
// until it has left. Without a crow from the caller, a bare node with the picture's size flies
// instead, because the start and the end of the flight depend on the width. False means no crow
// flies and no rain will come.
bool LevelSession::flyCrow(ov::Node* crow, float hoverSeconds)
{
    if (!crow) {
        ov::SpriteFrame* picture = ov::SpriteFrameCache::getInstance()->findSpriteFrame(kCrowPicture);
        if (!picture) {
            ov::log("the crow cannot fly without its picture %s", kCrowPicture);
            return false;
        }
        crow = ov::Node::create();
        crow->setContentSize(picture->getOriginalSize());
        layer_->addChild(crow);
    }
    crow_ = crow;
    const ov::Size size = crow->getContentSize();
    // The centre starts half a width left of the screen, so the crow is just out of sight.
    crow->setPosition(-size.width / 2, screen_.height - size.height / 2 - kCrowTopGap);
    // The fade starts from full opacity: the crow is there at once and hovers.
    crow->runAction(ov::Sequence::create(ov::FadeIn::create(hoverSeconds),
                                         ov::CallFuncN::create([this](ov::Node* node) { CloudFadeInCallBack(node); }),
                                         nullptr));
    return true;
}

void LevelSession::CloudFadeInCallBack(ov::Node*)
{
    // This first step reports crowStepped before rainStarted_ is set and before the listener hears
    // rainStarts.
    rain();
    startRain();
    listener_->rainStarts();
}

void LevelSession::rain()
{
    if (!crow_) return;
    ov::Node* crow = crow_.get();
    const ov::Vec2 at = crow->getPosition();
    // Ends whatever the crow was doing, so that no more than one chain of steps runs at a time.
    crow->stopAllActions();
    crow->runAction(ov::Sequence::create(ov::MoveTo::create(kCrowStepTime, ov::Vec2(at.x + kCrowStep, at.y)),
                                         ov::CallFuncN::create([this](ov::Node* node) { rainCallBack(node); }),
                                         nullptr));
    // Both drops fall from where the crow stood before this step's move.
    builder_->addRain(ov::Vec2(at.x + kDropRightDx, at.y + kDropDy), kDropDiameter);
    builder_->addRain(ov::Vec2(at.x + kDropLeftDx, at.y + kDropDy), kDropDiameter);
    listener_->crowStepped(crow);
}

void LevelSession::rainCallBack(ov::Node* crow)
{
    // A loss breaks the chain: no further step is started and the crow stays where it is.
    if (outcome_ == Outcome::Lost) return;
    if (crowHasLeft(crow->getPositionX(), crow->getContentSize().width)) {
        // Empties crow_ before win is called, while the local reference keeps the node alive to
        // the end of its own callback.
        ov::RefPtr<ov::Node> gone = std::move(crow_);
        gone->removeFromParent(true);
        win();
        return;
    }
    listener_->crowPassing(crow);
    rain();
}

void LevelSession::startRain() { rainStarted_ = true; }

// The crow has left when its whole width is past the right edge: on a screen 480 wide, a crow 60
// wide must be beyond 510.
bool LevelSession::crowHasLeft(float crowX, float crowWidth) const { return crowX > screen_.width + crowWidth / 2; }

void LevelSession::win()
{
    // Only an open level can be won, not one already lost or moved on from.
    if (outcome_ != Outcome::Open) return;
    outcome_ = Outcome::Won;
    listener_->won();
}

// Unlike win, this also overrides a level won or moved on from. True is returned only for the call
// that made the change, so the listener hears of one loss.
bool LevelSession::lose()
{
    if (outcome_ == Outcome::Lost) return false;
    outcome_ = Outcome::Lost;
    listener_->lost();
    return true;
}

void LevelSession::moveOn()
{
    // A loss stays a loss. After moving on, tick still runs, but win no longer has any effect.
    if (outcome_ != Outcome::Lost) outcome_ = Outcome::MovedOn;
}
