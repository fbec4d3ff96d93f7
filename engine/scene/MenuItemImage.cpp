/*
 * Builds picture menu items from file names or sprite-frame names. Each public creator turns its
 * names into sprites, with nullptr for an empty name, and passes them to one helper that
 * constructs the item.
 */
#include "scene/MenuItemImage.h"

#include "core/Log.h"
#include "scene/Sprite.h"

namespace ov {

namespace {

MenuItemImage* makeItem(Node* normal, Node* selected, Node* disabled, MenuCallback callback)
{
    // The constructor of MenuItemImage is protected and this helper is a free function, so a local
    // subclass makes the object. It adds no members.
    struct Access : MenuItemImage {
        static MenuItemImage* make() { return new Access(); }
    };
    if (normal == nullptr) return nullptr; // the sprite factory has logged the missing picture
    MenuItemImage* item = Access::make();
    if (!item->initWithNormal(normal, selected, disabled, std::move(callback))) {
        // The item came from new and is not yet in the pool, so the failure path must release it
        // here.
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

/// A sprite of `file`, or nullptr for an empty name.
Sprite* spriteOf(const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); }

} // namespace

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     MenuCallback callback)
{
    return create(normalFile, selectedFile, "", std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, MenuCallback callback)
{
    // Only the normal picture is required; a null selected or disabled one is passed on as it is.
    return makeItem(spriteOf(normalFile), spriteOf(selectedFile), spriteOf(disabledFile), std::move(callback));
}

MenuItemImage* MenuItemImage::createWithSpriteFrameNames(const std::string& normalFrame,
                                                         const std::string& selectedFrame, MenuCallback callback)
{
    Sprite* normal = normalFrame.empty() ? nullptr : Sprite::createWithSpriteFrameName(normalFrame);
    Sprite* selected = selectedFrame.empty() ? nullptr : Sprite::createWithSpriteFrameName(selectedFrame);
    return makeItem(normal, selected, nullptr, std::move(callback));
}

} // namespace ov
