#pragma once
// Buttons of a Menu: the base item (enabled flag, selected state, call-back with the sender), the
// item over three pictures (normal, selected while the finger is on it, disabled) and the item
// whose pictures come from image files or named sprite frames. One header for the family, so
// that one include serves every menu.

#include "scene/Node.h"

#include <functional>
#include <string>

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

// A menu item showing one of three pictures: normal, selected (while the finger is on it) and
// disabled. A missing selected or disabled picture leaves the normal one shown.
class MenuItemSprite : public MenuItem {
public:
    /// An autoreleased item over the given pictures (`selected`, `disabled` may be nullptr);
    /// nullptr when `normal` is nullptr.
    static MenuItemSprite* create(Node* normal, Node* selected, MenuCallback callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, MenuCallback callback);
    bool initWithNormal(Node* normal, Node* selected, Node* disabled, MenuCallback callback);

    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabled_; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

protected:
    MenuItemSprite() = default;
    ~MenuItemSprite() override = default;
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);

private:
    void replaceImage(Node*& slot, Node* image, int zOrder);
    void updateImagesVisibility();

    Node* normal_ = nullptr; // children: retained by this item
    Node* selectedImage_ = nullptr;
    Node* disabled_ = nullptr;
};

// A MenuItemSprite whose pictures are sprites made from image files or named sprite frames.
class MenuItemImage : public MenuItemSprite {
public:
    /// nullptr (one log line) when the normal picture is missing.
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile, MenuCallback callback);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, MenuCallback callback);
    /// The pictures from named frames of the sprite-frame cache.
    static MenuItemImage* createWithSpriteFrameNames(const std::string& normalFrame, const std::string& selectedFrame,
                                                     MenuCallback callback);

protected:
    MenuItemImage() = default;
    ~MenuItemImage() override = default;
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);
};

} // namespace ov
