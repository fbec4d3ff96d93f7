#pragma once
// The application icon the desktop shows in its menus: an egg sheltering under a plank from the
// crow's poison rain, on a tile of the game's sky.

#include <cairo.h>

#include <string>

namespace resgen {

class AppIcon final {
public:
    /// Side of the drawing, in points; each size is the drawing rendered afresh at that scale.
    static constexpr double kSide = 64;
    /// The sizes written, in pixels: the usual sizes of the desktop's icon themes.
    static constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

    /// Draws the icon on a context scaled to points (kSide × kSide, origin top left, y down).
    static void draw(cairo_t* cr);
    /// Writes `dir`/ovindo-N.png for every size N; false (one line on stderr each) on a failure.
    static bool writeAll(const std::string& dir);

private:
    AppIcon() = delete;
};

} // namespace resgen
