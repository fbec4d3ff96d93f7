#include "app/GameAtlases.h"

#include "assets/SpriteFrameCache.h"

namespace {

/// The atlases, in loading order.
const char* const kAtlases[] = {"tex-img.plist", "img-box2.plist"};

} // namespace

std::vector<std::string> app::gameAtlasFiles()
{
    std::vector<std::string> files;
    for (const std::string atlas : kAtlases) {
        files.push_back(atlas);
        // The generator names an atlas's picture after its property list.
        files.push_back(atlas.substr(0, atlas.rfind('.')) + ".png");
    }
    return files;
}

bool app::loadGameAtlases()
{
    ov::SpriteFrameCache* frames = ov::SpriteFrameCache::getInstance();
    bool loaded = true;
    for (const char* atlas : kAtlases) {
        if (!frames->isSpriteFramesWithFileLoaded(atlas) && !frames->addSpriteFramesWithFile(atlas)) loaded = false;
    }
    return loaded;
}
