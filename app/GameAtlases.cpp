#include "app/GameAtlases.h"

#include "assets/SpriteFrameCache.h"

namespace {

/// The atlases, in loading order.
const char* const kAtlases[] = {"tex-img.plist", "img-box2.plist"};

} // namespace

bool loadGameAtlases()
{
    ov::SpriteFrameCache* frames = ov::SpriteFrameCache::getInstance();
    bool loaded = true;
    for (const char* atlas : kAtlases) {
        if (!frames->isSpriteFramesWithFileLoaded(atlas) && !frames->addSpriteFramesWithFile(atlas)) loaded = false;
    }
    return loaded;
}
