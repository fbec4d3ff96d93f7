/*
 * Carries the window's geometry and fullscreen state through the settings store. restore() merges
 * the stored values with the command line into the options for opening; remember() writes the live
 * window back under the same keys. The shape option is only read here.
 */
#include "desktop/WindowMemory.h"

#include "desktop/HostOptions.h"
#include "platform/SettingsStore.h"

#include <climits>

namespace ov {

namespace {

/// What an unset place reads as: no place is stored.
constexpr int kUnset = INT_MIN;

} // namespace

SdlWindowBackend::Options WindowMemory::restore(const HostOptions& options)
{
    SettingsStore* settings = SettingsStore::getInstance();
    SdlWindowBackend::Options window;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    if (!options.windowGiven) {
        const int width = settings->getIntegerForKey(kWidthKey, 0);
        const int height = settings->getIntegerForKey(kHeightKey, 0);
        // Width and height stand or fall together: a stored 800 × 200 is dropped whole, as 200 <
        // 320, and so are the 0 defaults.
        if (width >= kMinWidth && height >= kMinHeight && width <= kMaxSide && height <= kMaxSide) {
            window.width = width;
            window.height = height;
        }
    }
    const int x = settings->getIntegerForKey(kXKey, kUnset);
    const int y = settings->getIntegerForKey(kYKey, kUnset);
    if (x != kUnset && y != kUnset) {
        window.x = x;
        window.y = y;
    }
    // The command line can only turn fullscreen on; a stored true holds without it.
    window.fullscreen = options.fullscreen || settings->getBoolForKey(kFullscreenKey, false);
    window.keepShape = settings->getBoolForKey(kKeepShapeKey, false);
    return window;
}

void WindowMemory::remember(const SdlWindowBackend& window)
{
    SettingsStore* settings = SettingsStore::getInstance();
    const SdlWindowBackend::Place place = window.windowedPlace();
    // A place below the minimum leaves all four earlier values as they were.
    if (place.width >= kMinWidth && place.height >= kMinHeight) {
        settings->setIntegerForKey(kWidthKey, place.width);
        settings->setIntegerForKey(kHeightKey, place.height);
        settings->setIntegerForKey(kXKey, place.x);
        settings->setIntegerForKey(kYKey, place.y);
    }
    settings->setBoolForKey(kFullscreenKey, window.isFullscreen());
}

} // namespace ov
