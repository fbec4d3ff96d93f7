/*
 * Implements the base menu item: two flags and a call-back, which activation runs only while the
 * item is enabled.
 */
#include "scene/MenuItem.h"

namespace ov {

MenuItem* MenuItem::create(MenuCallback callback)
{
    auto* item = new MenuItem();
    if (!item->initWithCallback(std::move(callback))) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItem::initWithCallback(MenuCallback callback)
{
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    callback_ = std::move(callback);
    return true;
}

void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

void MenuItem::selected() { selected_ = true; }

void MenuItem::unselected() { selected_ = false; }

void MenuItem::activate()
{
    if (!enabled_ || !callback_) return;
    // The call-back may remove this item or replace its own call-back.
    RefPtr<MenuItem> keep(this);
    MenuCallback callback = callback_;
    callback(this);
}

// Scale and rotation are ignored. An item of 40 × 20 at (100, 50) with a centred anchor gives an
// origin of (80, 40).
Rect MenuItem::rect() const
{
    Vec2 anchor = getAnchorPointInPoints();
    return {getPosition() - anchor, getContentSize()};
}

} // namespace ov
