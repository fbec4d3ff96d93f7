/*
 * Connects one SDL renderer, a picture loader and a text rasteriser to the engine's shared
 * objects, and disconnects them again.
 */
#include "backend/sdl/SdlServices.h"

#include "assets/TextureCache.h"
#include "backend/sdl/SdlRenderer.h"
#include "backend/sdl/SdlTextRasterizer.h"
#include "backend/sdl/SdlTextureLoader.h"
#include "runtime/Director.h"

#include <memory>

namespace ov {

void attachSdlServices(SdlRenderer* renderer)
{
    TextureCache::getInstance()->setLoader(std::make_unique<SdlTextureLoader>());
    TextRasterizer::setInstance(std::make_unique<SdlTextRasterizer>());
    Director::getInstance()->setRenderer(renderer);
}

void detachSdlServices(const SdlRenderer* renderer)
{
    // Detaching can be reached from a backend's destructor late in shutdown, so the director is
    // looked up without assuming it still exists.
    if (Director* director = Director::getInstanceIfAlive()) {
        if (director->getRenderer() == renderer) director->setRenderer(nullptr);
    }
    TextRasterizer::setInstance(nullptr);
    TextureCache::getInstance()->setLoader(nullptr);
}

} // namespace ov
