/*
 * Keeps up to three pictures as children of one menu item and shows at most one of them, according
 * to the item's state. Setup runs through the picture setters, which leave the swap of a child to
 * replaceImage and then recompute visibility. State changes go to the base MenuItem first, because
 * the recomputation reads the state back from it.
 */
#include "scene/MenuItemSprite.h"

#include "core/Log.h"

namespace ov {

namespace {
/// The pictures stack in this order inside the item (only one shows at a time).
constexpr int kNormalZ = 0;
constexpr int kSelectedZ = 1;
constexpr int kDisabledZ = 2;
} // namespace

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, MenuCallback callback)
{
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, MenuCallback callback)
{
    auto* item = new MenuItemSprite();
    if (!item->initWithNormal(normal, selected, disabled, std::move(callback))) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemSprite::initWithNormal(Node* normal, Node* selected, Node* disabled, MenuCallback callback)
{
    if (normal == nullptr) {
        log("MenuItemSprite: no normal picture");
        return false;
    }
    if (!initWithCallback(std::move(callback))) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image, int zOrder)
{
    if (slot == image) return;
    if (slot != nullptr) removeChild(slot, true);
    slot = nullptr;
    // A picture that already has a parent is not taken and leaves the slot empty. Passing one node
    // as both normal and selected therefore fills only the normal slot, which then shows in both
    // states.
    if (image != nullptr && image->getParent() == nullptr) {
        image->setAnchorPoint({0, 0});
        addChild(image, zOrder);
        slot = image;
    }
}

void MenuItemSprite::setNormalImage(Node* image)
{
    replaceImage(normal_, image, kNormalZ);
    // The item takes the size of its normal picture; with the slot empty it keeps the size it had.
    if (normal_ != nullptr) setContentSize(normal_->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image)
{
    replaceImage(selectedImage_, image, kSelectedZ);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image)
{
    replaceImage(disabled_, image, kDisabledZ);
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::selected()
{
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility()
{
    Node* shown = normal_;
    // A disabled item ignores selection: one that is both selected and disabled shows the disabled
    // picture, or the normal one if that is missing.
    if (!isEnabled() && disabled_ != nullptr) {
        shown = disabled_;
    } else if (isEnabled() && isSelected() && selectedImage_ != nullptr) {
        shown = selectedImage_;
    }
    for (Node* image : {normal_, selectedImage_, disabled_}) {
        if (image != nullptr) image->setVisible(image == shown);
    }
}

} // namespace ov
