#pragma once
// A menu item showing one of three pictures: normal, selected (while the finger is on it) and
// disabled. A missing selected or disabled picture leaves the normal one shown.

#include "scene/MenuItem.h"

namespace ov {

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

    Node* normal_ = nullptr;        // children: retained by this item
    Node* selectedImage_ = nullptr;
    Node* disabled_ = nullptr;
};

} // namespace ov
