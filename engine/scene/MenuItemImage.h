#pragma once
// A MenuItemSprite whose pictures are sprites made from image files or named sprite frames.

#include "scene/MenuItemSprite.h"

#include <string>

namespace ov {

class MenuItemImage : public MenuItemSprite {
public:
    /// nullptr (one log line) when the normal picture is missing.
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 MenuCallback callback);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, MenuCallback callback);
    /// The pictures from named frames of the sprite-frame cache.
    static MenuItemImage* createWithSpriteFrameNames(const std::string& normalFrame,
                                                     const std::string& selectedFrame,
                                                     MenuCallback callback);

protected:
    MenuItemImage() = default;
    ~MenuItemImage() override = default;
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);
};

} // namespace ov
