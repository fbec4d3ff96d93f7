#pragma once
// A layer of menu items with one swallowing one-by-one touch listener: touch began selects the
// enabled item under the finger, moving off deselects (onto another item selects that one),
// ending on the selected item activates it. A disabled item under the finger takes the touch
// and nothing happens.

#include "scene/Layer.h"
#include "scene/MenuItem.h"

#include <vector>

namespace ov {

class Menu : public Layer {
public:
    /// An autoreleased empty menu at the origin.
    static Menu* create();
    /// A menu of `items` (nullptr entries are skipped).
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    /// A menu of the given items; a trailing nullptr (and any nullptr item) is skipped.
    template <class... Items> static Menu* create(MenuItem* first, Items... rest)
    {
        return createWithItems(std::vector<MenuItem*>{first, static_cast<MenuItem*>(rest)...});
    }
    bool initWithItems(const std::vector<MenuItem*>& items);

    /// A disabled menu takes no touches.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void onExit() override;

protected:
    Menu() = default;
    ~Menu() override = default;
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);

private:
    /// Front-most visible item under `touch`, or nullptr.
    MenuItem* itemForTouch(Touch* touch) const;
    /// True while this menu and all its ancestors are visible.
    bool isShown() const;

    bool enabled_ = true;
    bool tracking_ = false;
    bool touchOnDisabledItem_ = false;
    RefPtr<MenuItem> selectedItem_;
};

} // namespace ov
