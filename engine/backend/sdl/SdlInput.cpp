/*
 * Fits the design area into a window and maps window pixels back through the same rectangle, so
 * input lines up with the picture.
 */
#include "backend/sdl/SdlInput.h"

#include <algorithm>

namespace ov {

PictureArea pictureArea(int windowWidth, int windowHeight, const Size& design, bool keepShape)
{
    const float w = float(windowWidth), h = float(windowHeight);
    if (!keepShape || design.width <= 0 || design.height <= 0) return {0, 0, w, h};
    // The tighter axis decides: 480 × 320 in 1200 × 640 gives min(2.5, 2) = 2, leaving 120-pixel
    // bars at the sides.
    const float scale = std::min(w / design.width, h / design.height);
    const float width = design.width * scale, height = design.height * scale;
    return {(w - width) / 2, (h - height) / 2, width, height};
}

Vec2 windowToDesign(float x, float y, int windowWidth, int windowHeight, const Size& design, bool keepShape)
{
    if (windowWidth <= 0 || windowHeight <= 0) return {};
    const PictureArea area = pictureArea(windowWidth, windowHeight, design, keepShape);
    if (area.width <= 0 || area.height <= 0) return {};
    // Not clamped: with those bars, x = 0 gives -60.
    return {(x - area.x) * design.width / area.width, design.height - (y - area.y) * design.height / area.height};
}

} // namespace ov
