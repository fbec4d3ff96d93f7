// The main menu's antivirus bubbles: the offer of one for a rewarded video, opened by the bubble
// button, and a granted bubble flown onto the counter. The offer stays open over every result,
// until its close button.

#include "menus/MenuScene.h"

#include "app/SingletonGameState.h"
#include "bridge/BubbleOfferDialog.h"
#include "bridge/HintVideoState.h"
#include "bridge/VideoResult.h"
#include "menus/MenuScenery.h"

#include "core/Format.h"
#include "scene/LabelBMFont.h"
#include "scene/Menu.h"

namespace {

/// The offer's z on the menu: over the buttons, under the counter and the flying bubble.
constexpr int kDialogZ = 1;

} // namespace

void MenuScene::setButtonsEnabled(bool enabled)
{
    if (auto* menu = dynamic_cast<ov::Menu*>(getChildByTag(kMenuTag))) menu->setEnabled(enabled);
}

void MenuScene::showBuyDialog(ov::Ref*)
{
    if (getChildByTag(BubbleOfferDialog::kTag)) return; // it is open already
    ov::Node* dialog = BubbleOfferDialog::create(
        winSize, [this](ov::Ref* sender) { buyBubble(sender); }, [this](ov::Ref* sender) { closeBuyBubble(sender); });
    if (!dialog) return; // its picture is missing (logged): the menu stays as it is
    setButtonsEnabled(false);
    SingletonGameState::share()->playEffect(menus::kClickEffect);
    addChild(dialog, kDialogZ, BubbleOfferDialog::kTag);
}

void MenuScene::buyBubble(ov::Ref*)
{
    SingletonGameState::share()->playEffect(menus::kClickEffect);
    BubbleOfferDialog::requestVideo();
}

void MenuScene::closeBuyBubble(ov::Ref*)
{
    SingletonGameState::share()->playEffect(menus::kClickEffect);
    setButtonsEnabled(true);
    removeChildByTag(BubbleOfferDialog::kTag, true);
    if (bubbleCountLabel) bubbleCountLabel->setString(ov::format("%d", SingletonGameState::share()->bubbleCount));
}

void MenuScene::buyCallBack()
{
    SingletonGameState::share()->setBubbleCount(1);
    const ov::Vec2 counter = bubbleCountLabel ? bubbleCountLabel->getPosition() : ov::Vec2(winSize.width / 2, 0);
    BubbleOfferDialog::flyBubble(this, winSize, counter, [this] { delayChangeBubbleCount(0); });
}

void MenuScene::delayChangeBubbleCount(float)
{
    if (bubbleCountLabel) bubbleCountLabel->setString(ov::format("%d", SingletonGameState::share()->bubbleCount));
    SingletonGameState::share()->playEffect("bringProp.wav");
}

void MenuScene::onVideoClosed(ov::EventCustom* event)
{
    const std::optional<int> code = VideoResult::codeOf(event);
    if (!code) return;
    if (*code == VideoResult::kRewarded) buyCallBack();
    hintVideoState(*code);
}
