#pragma once
// Mapping desktop input to the game's: window pixels to design points.

#include "core/Math.h"

namespace ov {

/// The design point under window pixel (x, y) of a `windowWidth` × `windowHeight` window showing
/// a `design` area stretched to fill it (y flipped: the design origin is the bottom left).
Vec2 windowToDesign(float x, float y, int windowWidth, int windowHeight, const Size& design);

} // namespace ov
