// The antivirus bubble in play: using one (every egg wrapped, drops harmless for the rest of the
// level), the offer dialog when none is left, and the answer to a rewarded video.

#include "play/CoverScene.h"

#include "app/SingletonGameState.h"
#include "bridge/BubbleOfferDialog.h"
#include "bridge/HintVideoState.h"
#include "bridge/VideoResult.h"
#include "characters/RoleSprite.h"
#include "physics/b2Element.h"
#include "play/PlayConstants.h"

#include "action/Actions.h"
#include "action/Ease.h"
#include "core/Format.h"
#include "scene/LabelBMFont.h"
#include "scene/Sprite.h"

void CoverScene::checkBubble(ov::Ref* sender)
{
    SingletonGameState* state = SingletonGameState::share();
    if (state->bubbleCount < 1) {
        showBuyDialog(sender);
        return;
    }
    if (session_->bubbleActive() || session_->eggLost()) {
        state->playEffect("sound11.mp3");
        return;
    }
    for (RoleSprite* egg : session_->builder().eggs) addBubble(egg);
    session_->shieldEggs();
    state->playEffect("bringProp.wav");
    state->setBubbleCount(-1);
    delayChangeBubbleCount(0);
}

void CoverScene::addBubble(RoleSprite* egg)
{
    ov::Sprite* bubble = ov::Sprite::createWithSpriteFrameName("Bubble.png");
    if (!egg || !bubble) return;
    addChild(bubble, kZEggBubble, kTagEggBubble);
    bubble->setScale(0);
    bubble->setRotation(egg->getRotation());
    bubble->setPosition(egg->getPosition());
    bubble->runAction(ov::RepeatForever::create(ov::RotateBy::create(1.0f, kSpinDegreesPerSecond)));
    bubble->runAction(
        ov::EaseElasticOut::create(ov::ScaleTo::create(kEggBubbleGrowTime, kEggBubbleScale), kEggBubbleElasticPeriod));
    egg->bubbleSprite = bubble;
}

void CoverScene::showBuyDialog(ov::Ref*)
{
    ov::Node* dialog = BubbleOfferDialog::create(
        winSize, [this](ov::Ref* sender) { buyBubble(sender); }, [this](ov::Ref* sender) { closeBuyBubble(sender); });
    if (!openOverlay(dialog,
                     {BubbleOfferDialog::kTag, kZOfferDialog, kOverlayStateBubble, true, OverlayKind::OfferDialog}))
        return;
    SingletonGameState::share()->playEffect("click.mp3");
}

void CoverScene::buyBubble(ov::Ref*)
{
    // The dialog keeps the world stopped and the touches off while the video is asked for.
    SingletonGameState::share()->playEffect("click.mp3");
    BubbleOfferDialog::requestVideo();
}

void CoverScene::closeBuyBubble(ov::Ref*)
{
    SingletonGameState::share()->playEffect("click.mp3");
    closeOverlay(BubbleOfferDialog::kTag);
}

void CoverScene::buyCallBack()
{
    SingletonGameState* state = SingletonGameState::share();
    state->setBubbleCount(1);
    // Over another overlay (the pause menu, a story page, the question) the bubble waits in stock:
    // that overlay keeps the play until its own buttons close it.
    if (openKind_ == OverlayKind::None || openKind_ == OverlayKind::OfferDialog) {
        if (state->bubbleCount >= 1) {
            state->playEffect("click.mp3");
            closeOverlay(BubbleOfferDialog::kTag);
            checkBubble(nullptr);
        } else {
            state->playEffect("drop_01.mp3");
        }
    }
    ov::Node* counter = getChildByTag(kTagBubbleCount);
    BubbleOfferDialog::flyBubble(this, winSize, counter ? counter->getPosition() : ov::Vec2(kBubbleX, kBubbleCountY),
                                 [this] { delayChangeBubbleCount(0); });
}

void CoverScene::delayChangeBubbleCount(float)
{
    if (auto* counter = dynamic_cast<ov::LabelBMFont*>(getChildByTag(kTagBubbleCount)))
        counter->setString(ov::format("%d", SingletonGameState::share()->bubbleCount));
}

void CoverScene::onVideoClosed(ov::EventCustom* event)
{
    SingletonGameState::share()->playEffect("click.mp3");
    // The result closes the offer dialog and the play resumes, whatever it says; a result that
    // finds another overlay open (it was asked for before that opened) leaves that one in charge.
    if (openKind_ == OverlayKind::None || openKind_ == OverlayKind::OfferDialog) closeOverlay(BubbleOfferDialog::kTag);
    const std::optional<int> code = VideoResult::codeOf(event);
    if (!code) return;
    if (*code == VideoResult::kRewarded) buyCallBack();
    hintVideoState(*code);
}
