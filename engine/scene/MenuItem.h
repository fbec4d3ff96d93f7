#pragma once
// A button of a Menu: enabled flag, selected state and a call-back with the sender.

#include "scene/Node.h"

#include <functional>

namespace ov {

/// Call-back of a menu item; `sender` is the item.
using MenuCallback = std::function<void(Ref* sender)>;

class MenuItem : public Node {
public:
    /// An autoreleased item without a picture.
    static MenuItem* create(MenuCallback callback = nullptr);
    bool initWithCallback(MenuCallback callback);

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    /// The finger is on the item.
    virtual void selected();
    /// The finger left the item.
    virtual void unselected();
    /// Runs the call-back (enabled items only).
    virtual void activate();
    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
    /// Bounding rectangle in the parent's space (position, anchor and content size).
    Rect rect() const;

protected:
    MenuItem() = default;
    ~MenuItem() override = default;
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);

private:
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

} // namespace ov

// The item kinds with pictures, so that one include serves every menu.
#include "scene/MenuItemSprite.h"
#include "scene/MenuItemImage.h"
