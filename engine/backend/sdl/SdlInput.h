#pragma once
// Mapping desktop input to the game's: window pixels to design points.

#include "core/Math.h"

namespace ov {

/// The design point under window pixel (x, y) of a `windowWidth` × `windowHeight` window showing
/// a `design` area stretched to fill it (y flipped: the design origin is the bottom left).
/// With `keepShape` the design area keeps its shape in the middle of the window, bars beside or
/// above it (a point on a bar lies outside the design area).
Vec2 windowToDesign(float x, float y, int windowWidth, int windowHeight, const Size& design, bool keepShape = false);

/// The window pixels the design area covers in a `windowWidth` × `windowHeight` window: all of
/// it when stretched, the middle of it in the design's shape when `keepShape`.
struct PictureArea {
    float x = 0, y = 0, width = 0, height = 0;
};
PictureArea pictureArea(int windowWidth, int windowHeight, const Size& design, bool keepShape);

} // namespace ov
