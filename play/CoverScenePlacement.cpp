// Cover placement: the queue of icons, the offer, the drag with its lower limit, the release into
// a real piece, and the guide lines under the offered piece.

#include "play/CoverScene.h"

#include "app/SingletonGameState.h"
#include "physics/TvSprite.h"
#include "play/CoverSet.h"
#include "play/PlayConstants.h"
#include "play/PlayReport.h"

#include "action/Actions.h"
#include "action/Ease.h"
#include "runtime/Director.h"
#include "runtime/Touch.h"
#include "scene/DrawNode.h"

#include <algorithm>
#include <cmath>

namespace {

/// Colour of the guide dashes: half-transparent green.
const ov::Color4F kGuideColor{0, 1, 0, 0.5f};

} // namespace

// Lays the icons out from left to right: x0 is the left edge of the next free place, while an icon
// is positioned by its centre. A 60 by 40 picture is scaled by 30 / 40 = 0.75 to a width of 45, so
// its centre goes to 6 + 22.5 = 28.5 and the next icon starts at 57.
void CoverScene::showCurrentLevelCover()
{
    SingletonGameState* state = SingletonGameState::share();
    CoverSet::Queue queue = CoverSet::build(session_->builder(), state->box, state->stage);
    covers = std::move(queue.icons);
    coverKinds = std::move(queue.kinds);

    float x0 = kIconGap;
    for (TvSprite* icon : covers) {
        const ov::Size size = icon->getTextureRect().size;
        const float scale = size.height > 0 ? kIconHeight / size.height : 1.0f;
        icon->setOpacity(kIconOpacity);
        icon->setScale(scale);
        const float x = x0 + scale * size.width / 2;
        icon->setPosition(x, winSize.height - kIconTopOffset);
        x0 = x + scale * size.width / 2 + kIconGap;
    }
    if (covers.empty()) {
        // A level without covers goes straight to the crow.
        startCrow();
        return;
    }
    scheduleOnce([this](float dt) { addCurrentCover(dt); }, kFirstOfferDelay, "addCurrentCover");
}

void CoverScene::addCurrentCover(float)
{
    if (covers.empty()) return;
    // Held here because the queue drops the icon below, and it must still be taken off its parent
    // after that.
    ov::RefPtr<TvSprite> front(covers.front());
    const CoverSet::Piece kind = coverKinds.front();
    TvSprite* offer = TvSprite::createWithSpriteFrameName(front->frameName);
    if (offer) {
        currentCover = offer;
        currentKind = kind;
        // The offer starts as an invisible copy lying over its icon, then fades in, moves and
        // grows from there.
        offer->setScale(front->getScale());
        offer->setOpacity(0);
        addChild(offer, kZCurrentCover, front->getTag());
        offer->setPosition(front->getPosition());
        const float h = offer->getContentSize().height;
        offer->runAction(ov::FadeTo::create(kOfferFadeTime, static_cast<uint8_t>(kOfferOpacity)));
        offer->runAction(ov::Sequence::create(
            ov::MoveTo::create(kOfferMoveTime, ov::Vec2(winSize.width / 2, winSize.height - kOfferTopOffset - h / 2)),
            ov::EaseElasticOut::create(ov::ScaleTo::create(kOfferMoveTime, 1.0f), kOfferElasticPeriod), nullptr));
    }

    const float frontWidth = front->getTextureRect().size.width;
    for (TvSprite* icon : covers)
        icon->runAction(ov::MoveBy::create(kOfferMoveTime, ov::Vec2(-(frontWidth * icon->getScale() + kIconGap), 0)));
    // Both lists lose their head together, so each kind stays at the index of its icon.
    covers.erase(0);
    coverKinds.erase(coverKinds.begin());
    front->removeFromParent(true);
    if (!offer) {
        // The piece's picture is missing (the frame cache logged it): go on with the next one.
        removeCurCover();
    }
}

void CoverScene::removeCurCover()
{
    // The hint's ghost showed the piece just placed: it goes with it.
    removeChildByTag(kTagHintGhost, true);
    if (!covers.empty())
        scheduleOnce([this](float dt) { addCurrentCover(dt); }, kNextOfferDelay, "addCurrentCover");
    else
        startCrow();
}

// Moves the piece by delta but keeps its lower edge at or above the boundary: a piece 40 points
// high stops with its centre at 176 + 20 = 196. The line shows only while the limit holds the
// piece back. Full opacity marks the piece as held, which onTouchMoved and onTouchEnded go by.
void CoverScene::checkLocation(const ov::Vec2& delta)
{
    if (!currentCover) return;
    ov::Vec2 position = currentCover->getPosition() + delta;
    const float lowest = kBoundaryY + currentCover->getContentSize().height / 2;
    ov::Node* line = boundaryLine();
    if (position.y < lowest) {
        position.y = lowest;
        if (line) line->setOpacity(255);
    } else if (line) {
        line->setOpacity(0);
    }
    currentCover->setOpacity(255);
    currentCover->setPosition(position);
}

bool CoverScene::onTouchBegan(ov::Touch* touch, ov::Event*)
{
    const ov::Vec2 at = touch->getLocation();
    lastTouch = at;
    if (currentCover) {
        // The offer's fade, move and growth would otherwise go on working against the finger. The
        // growth may be cut short here, so the scale is set to its final value.
        currentCover->stopAllActions();
        currentCover->setScale(1.0f);
        currentCover->setPosition(at.x, at.y + kTouchLift);
        const ov::Vec2 piece = currentCover->getPosition();
        // The step is 0 sideways and -40 + 30 = -10 in height: a touch at height 200 puts the
        // piece at 240, then at 230 unless the limit is higher.
        checkLocation(ov::Vec2(at.x - piece.x, at.y - piece.y + kTouchHold));
    }
    // Also true with no piece on offer, as one may be offered while the finger is still down.
    return true;
}

void CoverScene::onTouchMoved(ov::Touch* touch, ov::Event*)
{
    if (!currentCover) return;
    const ov::Vec2 at = touch->getLocation();
    if (currentCover->getOpacity() != 255) {
        // The touch began before this piece was offered: it jumps to the finger.
        currentCover->stopAllActions();
        currentCover->setScale(1.0f);
        // The lower limit is not applied to this jump but by the next checkLocation, from a move
        // or the release.
        currentCover->setPosition(at.x, at.y + kTouchLift);
        currentCover->setOpacity(255);
    } else {
        checkLocation(at - lastTouch);
    }
    lastTouch = at;
}

void CoverScene::onTouchEnded(ov::Touch* touch, ov::Event*)
{
    // A piece still fading in below this opacity, and not yet grabbed, stays on offer.
    if (currentCover && currentCover->getOpacity() >= kOfferOpacity) {
        checkLocation(touch->getLocation() - lastTouch);
        SingletonGameState::share()->playEffect("release.mp3");
        ov::RefPtr<TvSprite> placed = currentCover;
        // Cleared before the session is told, so nothing called from there finds a piece on offer;
        // the local reference keeps the picture until it is removed.
        currentCover.reset();
        session_->dropCover(currentKind, placed->getPosition());
        placed->removeFromParent(true);
        removeCurCover();
    }
    if (ov::Node* line = boundaryLine()) line->setOpacity(0);
}

void CoverScene::coverPlaced(levels::CoverPiece kind, const ov::Vec2& at) { PlayReport::cover(kind, at); }

void CoverScene::visit(ov::Renderer& renderer, const ov::AffineTransform& parentToWorld, bool parentDirty)
{
    Layer::visit(renderer, parentToWorld, parentDirty);
    if (!guideNode) return;
    // Rebuilt at every visit, so the guides follow the piece and vanish once it is dropped.
    guideNode->clear();
    if (currentCover && currentCover->getOpacity() >= kOfferOpacity) {
        const ov::Vec2 at = currentCover->getPosition();
        const float halfWidth = currentCover->getContentSize().width / 2;
        drawDashedLine(guideNode, ov::Vec2(at.x - halfWidth, at.y), ov::Vec2(at.x - halfWidth, 0), kGuideDash);
        drawDashedLine(guideNode, ov::Vec2(at.x + halfWidth, at.y), ov::Vec2(at.x + halfWidth, 0), kGuideDash);
    }
}

// Draws every second dash-long step of the line: a length of 21 with dash 2 gives floor(10.5) = 10
// steps, so 5 dashes, starting at 0, 4, 8, 12 and 16.
void CoverScene::drawDashedLine(ov::DrawNode* drawNode, const ov::Vec2& from, const ov::Vec2& to, float dash)
{
    if (!drawNode || !(dash > 0)) return;
    const ov::Vec2 span = to - from;
    const float length = span.length();
    const ov::Vec2 step = span.normalized() * dash;
    // Never more dashes than a line across the whole screen holds, whatever the ends are; the
    // count is limited while it is still a float, so that it always fits an int.
    const ov::Size screen = ov::Director::getInstance()->getWinSize();
    const float mostDashes = std::ceil(std::hypot(screen.width, screen.height) / dash);
    const float dashes = std::floor(length / dash);
    // Written as a negation so that a NaN is refused too, along with a line too short for one dash
    // and one gap.
    if (!(dashes >= 2)) return;
    const int count = static_cast<int>(std::min(dashes, mostDashes));
    ov::Vec2 p = from;
    for (int i = 0; i < count / 2; ++i) {
        drawNode->drawSegment(p, p + step, kGuideRadius, kGuideColor);
        p += step * 2;
    }
}
