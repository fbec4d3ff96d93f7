#include "app/GameApplication.h"

#include "app/GameOptions.h"
#include "app/SceneFlow.h"
#include "app/SingletonGameState.h"
#include "assets/FileUtils.h"
#include "runtime/Director.h"

#include <algorithm>

namespace {

constexpr int kColorChannelBits = 8;
constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8;

} // namespace

ov::SurfaceAttributes GameApplication::surfaceAttributes() const
{
    ov::SurfaceAttributes attributes;
    attributes.redBits = kColorChannelBits;
    attributes.greenBits = kColorChannelBits;
    attributes.blueBits = kColorChannelBits;
    attributes.alphaBits = kColorChannelBits;
    attributes.depthBits = kDepthBits;
    attributes.stencilBits = kStencilBits;
    return attributes;
}

bool GameApplication::applicationDidFinishLaunching()
{
    ov::Director* director = ov::Director::getInstance();
    // The director is the view: the host stretches the design area over its whole window
    // (exact fit, the aspect ratio is not kept), so nothing is cropped and there are no borders.
    director->setDesignResolution(kDesignWidth, kDesignHeight);
    ov::FileUtils::getInstance()->setSearchPaths({kResourceDirectory});
    director->setContentScaleFactor(std::max(kResourceWidth / kDesignWidth, kResourceHeight / kDesignHeight));
    director->setAnimationInterval(ov::kFrameInterval);
    // The player's language and volumes hold from the first screen on (the window's own options,
    // its size and the whole screen, are the host's to restore).
    const GameOptions options = GameOptions::load();
    options.applyLanguage();
    SingletonGameState::share()->setVolumes(options.musicVolume, options.effectVolume);
    SceneFlow::runFirstScene();
    return true;
}

void GameApplication::applicationDidEnterBackground() { ov::Director::getInstance()->stopAnimation(); }

void GameApplication::applicationWillEnterForeground() { ov::Director::getInstance()->startAnimation(); }
