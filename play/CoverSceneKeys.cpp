// Play by keyboard and controller: the arrows (the d-pad) nudge the offered piece, a held arrow or
// the stick moves it on smoothly, Return, Space or `a` drops it as a released drag does; Escape, P
// or `start` pauses, R restarts. With an overlay open the keyboard focus takes the arrows and
// Return over the overlay's buttons, and Back closes the dialog that is open.

#include "play/CoverScene.h"

#include "physics/TvSprite.h"
#include "play/PlayConstants.h"

#include "runtime/Touch.h"
#include "scene/MenuFocus.h"

#include <algorithm>
#include <cmath>

namespace {

/// One press of an arrow moves the piece this far, in points (kFineStep with Shift held).
constexpr float kKeyStep = 10.0f;
constexpr float kFineStep = 2.0f;
/// An arrow held longer than this, in seconds, moves the piece on continuously.
constexpr float kHoldDelay = 0.3f;
/// The fastest continuous move (a held arrow, the stick at full tilt), in points a second; with
/// Shift held it is this share of it.
constexpr float kHeldSpeed = 200.0f;
constexpr float kFineShare = kFineStep / kKeyStep;
/// The stick moves nothing inside this share of its travel (a resting stick is never quite 0).
constexpr float kStickDeadZone = 0.2f;

bool isArrow(ov::KeyCode key)
{
    return key == ov::KeyCode::Left || key == ov::KeyCode::Right || key == ov::KeyCode::Up
           || key == ov::KeyCode::Down;
}

ov::Vec2 arrowDirection(ov::KeyCode key)
{
    switch (key) {
    case ov::KeyCode::Left: return {-1, 0};
    case ov::KeyCode::Right: return {1, 0};
    case ov::KeyCode::Up: return {0, 1};
    case ov::KeyCode::Down: return {0, -1};
    default: return {0, 0};
    }
}

/// The stick's share of its travel beyond the dead zone, from -1 to 1.
float stickShare(float value)
{
    const float beyond = std::fabs(value) - kStickDeadZone;
    if (beyond <= 0) return 0;
    return std::copysign(std::min(1.0f, beyond / (1.0f - kStickDeadZone)), value);
}

} // namespace

void CoverScene::addKeyFocus()
{
    keyFocus_ = ov::MenuFocus::create();
    if (!keyFocus_) return;
    keyFocus_->setActive(false); // the play's own keys rule until an overlay opens
    addChild(keyFocus_, kZKeyFocus);
    schedule([this](float dt) { moveByHeldKeys(dt); }, 0, "heldKeys");
}

void CoverScene::updateKeyFocus(ov::Node* start)
{
    if (!keyFocus_) return;
    keyFocus_->setActive(openKind_ != OverlayKind::None);
    keyFocus_->setStartTarget(start);
    // Keys held into an overlay stop moving the piece; a new press is needed after it closes.
    heldArrows_.clear();
}

void CoverScene::nudgeCover(const ov::Vec2& delta)
{
    if (!currentCover) return;
    // As a touch does: the piece stops gliding into place and stands at its full size.
    currentCover->stopAllActions();
    currentCover->setScale(1.0f);
    checkLocation(delta);
}

void CoverScene::dropCover()
{
    if (!currentCover) return;
    // As a tap does: the piece is taken where it stands (a touch's start shows it whole), then
    // released exactly as a drag that did not move at the end.
    nudgeCover(ov::Vec2::ZERO);
    lastTouch = currentCover->getPosition();
    ov::Touch release(0, lastTouch);
    onTouchEnded(&release, nullptr);
}

void CoverScene::moveByHeldKeys(float dt)
{
    if (!isTouchEnabled() || !currentCover) return;
    ov::Vec2 velocity(stickShare(stick_.x), -stickShare(stick_.y)); // the stick's y grows downwards
    for (HeldArrow& held : heldArrows_) {
        held.seconds += dt;
        if (held.seconds > kHoldDelay) velocity += arrowDirection(held.key);
    }
    if (velocity.x == 0 && velocity.y == 0) return;
    velocity.x = std::clamp(velocity.x, -1.0f, 1.0f);
    velocity.y = std::clamp(velocity.y, -1.0f, 1.0f);
    const float speed = kHeldSpeed * (shiftHeld_ ? kFineShare : 1.0f);
    nudgeCover(velocity * (speed * dt));
}

void CoverScene::onKeyPressed(ov::KeyCode key, ov::Event*)
{
    if (key == ov::KeyCode::Shift) {
        shiftHeld_ = true;
        return;
    }
    // With an overlay open, its buttons take the keys (the focus, in front of this layer).
    if (!isTouchEnabled()) return;
    if (isArrow(key)) {
        nudgeCover(arrowDirection(key) * (shiftHeld_ ? kFineStep : kKeyStep));
        heldArrows_.erase(std::remove_if(heldArrows_.begin(), heldArrows_.end(),
                                         [key](const HeldArrow& held) { return held.key == key; }),
                          heldArrows_.end());
        heldArrows_.push_back({key, 0});
    } else if (key == ov::KeyCode::Enter || key == ov::KeyCode::Space) {
        dropCover();
    }
}

void CoverScene::onKeyReleased(ov::KeyCode key, ov::Event*)
{
    if (key == ov::KeyCode::Shift) {
        shiftHeld_ = false;
        return;
    }
    if (isArrow(key)) {
        heldArrows_.erase(std::remove_if(heldArrows_.begin(), heldArrows_.end(),
                                         [key](const HeldArrow& held) { return held.key == key; }),
                          heldArrows_.end());
        return;
    }
    const bool pauseKey = key == ov::KeyCode::P || key == ov::KeyCode::Pause;
    if (isTouchEnabled()) {
        // In play (no overlay): Back, P and start pause; R restarts as the reset button does.
        if (key == ov::KeyCode::Back || pauseKey) goToPauseMenu(nullptr);
        else if (key == ov::KeyCode::R) reset(nullptr);
        return;
    }
    // Over an overlay Back closes the dialog that is open (P and start the pause menu too); a
    // story page waits for its own button.
    switch (openKind_) {
    case OverlayKind::PauseMenu:
        if (key == ov::KeyCode::Back || pauseKey) goToBack(nullptr);
        break;
    case OverlayKind::OfferDialog:
        if (key == ov::KeyCode::Back) closeBuyBubble(nullptr);
        break;
    case OverlayKind::BubbleQuestion:
        if (key == ov::KeyCode::Back) notUseBubble(nullptr);
        break;
    case OverlayKind::StoryPage:
    case OverlayKind::None: break;
    }
}

void CoverScene::onPadAxis(ov::PadAxis axis, float value, ov::Event*)
{
    if (axis == ov::PadAxis::LeftX)
        stick_.x = value;
    else if (axis == ov::PadAxis::LeftY)
        stick_.y = value;
}
