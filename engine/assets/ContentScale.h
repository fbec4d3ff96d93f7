#pragma once
// The content scale: pixels of a picture per design point. Our pictures are drawn at 2×, so a
// 960 × 640 picture fills the 480 × 320 design area.

namespace ov {

/// Content scale of the packaged pictures.
constexpr float kDefaultContentScale = 2.0f;

/// Pixels per design point used for every picture, font page and text texture.
float contentScaleFactor();
/// Sets the content scale (positive; other values are ignored). The director forwards its own.
void setContentScaleFactor(float scale);

} // namespace ov
