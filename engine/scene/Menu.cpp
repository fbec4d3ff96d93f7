/*
 * Turns the touches of a layer into selection and activation of its child items. One touch is
 * followed at a time: its begin claims it, its moves shift the selection, and its end or
 * cancellation resets the state. The selected item is held by reference, so it survives removal
 * from the menu during the touch.
 */
#include "scene/Menu.h"

#include "runtime/Touch.h"

namespace ov {

Menu* Menu::create() { return createWithItems({}); }

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items)
{
    auto* menu = new Menu();
    if (!menu->initWithItems(items)) {
        menu->release();
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool Menu::initWithItems(const std::vector<MenuItem*>& items)
{
    if (!Layer::init()) return false;
    for (MenuItem* item : items) {
        if (item != nullptr) addChild(item);
    }
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool Menu::isShown() const
{
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

MenuItem* Menu::itemForTouch(Touch* touch) const
{
    const auto& children = getChildren();
    // Runs from the last child to the first, so where items overlap the later one wins.
    for (size_t i = children.size(); i-- > 0;) {
        auto* item = dynamic_cast<MenuItem*>(children.at(i));
        if (item == nullptr || !item->isVisible()) continue;
        Vec2 local = item->convertToNodeSpace(touch->getLocation());
        const Size& size = item->getContentSize();
        if (Rect(0, 0, size.width, size.height).containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*)
{
    // While one finger is tracked, a second is refused and cannot disturb the selection.
    if (tracking_ || !enabled_ || !isShown()) return false;
    MenuItem* item = itemForTouch(touch);
    if (item == nullptr) return false;
    tracking_ = true;
    // A disabled item still takes the touch, so that nothing behind it reacts.
    touchOnDisabledItem_ = !item->isEnabled();
    if (!touchOnDisabledItem_) {
        selectedItem_ = item;
        item->selected();
    }
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*)
{
    if (!tracking_ || touchOnDisabledItem_) return;
    MenuItem* item = itemForTouch(touch);
    // A disabled item counts as empty space during a move: sliding onto it only deselects.
    if (item != nullptr && !item->isEnabled()) item = nullptr;
    if (item == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (selectedItem_) selectedItem_->selected();
}

void Menu::onTouchEnded(Touch* touch, Event*)
{
    if (!tracking_) return;
    tracking_ = false;
    touchOnDisabledItem_ = false;
    // The state is reset before the call-back runs, so the call-back meets a menu ready for a new
    // touch. Activation comes last because the call-back may remove the menu; no member is used
    // after it.
    RefPtr<MenuItem> item = std::move(selectedItem_);
    selectedItem_ = nullptr;
    if (!item) return;
    item->unselected();
    if (enabled_ && item->isEnabled() && itemForTouch(touch) == item.get()) item->activate();
}

void Menu::onTouchCancelled(Touch*, Event*)
{
    tracking_ = false;
    touchOnDisabledItem_ = false;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = nullptr;
}

void Menu::onExit()
{
    // Leaving in mid-touch would otherwise keep an item selected and tracking_ set, and the menu
    // would refuse later touches.
    onTouchCancelled(nullptr, nullptr);
    Layer::onExit();
}

} // namespace ov
