#pragma once
// The window remembered from one run to the next, in the settings store: its size and place
// (WINDOW_WIDTH, WINDOW_HEIGHT, WINDOW_X, WINDOW_Y), and the two options of the game's options
// screen that are the window's to carry out, the whole screen and the picture's shape (the
// screen writes the same keys). A size below kMinWidth × kMinHeight is not restored, nor a place
// off every display (the window checks that as it opens).

#include "backend/sdl/SdlWindowBackend.h"

namespace ov {

struct HostOptions;

class WindowMemory final {
public:
    static constexpr const char* kWidthKey = "WINDOW_WIDTH";
    static constexpr const char* kHeightKey = "WINDOW_HEIGHT";
    static constexpr const char* kXKey = "WINDOW_X";
    static constexpr const char* kYKey = "WINDOW_Y";
    static constexpr const char* kFullscreenKey = "OPTIONS_FULLSCREEN";
    static constexpr const char* kKeepShapeKey = "OPTIONS_KEEP_SHAPE";
    /// The smallest window that is restored, in screen pixels (the design area's size).
    static constexpr int kMinWidth = 480;
    static constexpr int kMinHeight = 320;
    /// A larger side is a damaged value, not a window.
    static constexpr int kMaxSide = 16384;

    /// The window to open: what the store remembers, except what the command line names
    /// (--window, --fullscreen).
    static SdlWindowBackend::Options restore(const HostOptions& options);
    /// Stores the window as it stands (its place and size as a window, and whether it fills the
    /// screen); the caller flushes.
    static void remember(const SdlWindowBackend& window);

    WindowMemory() = delete;
};

} // namespace ov
