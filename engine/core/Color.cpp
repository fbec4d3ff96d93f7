/*
 * Converts float colours to 8-bit channels, clamping to 0..1 and rounding to nearest: 0.5 becomes
 * 128.
 */
#include "core/Color.h"

#include <algorithm>

namespace ov {

namespace {
uint8_t channel(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
} // namespace

Color4B Color4F::toColor4B() const { return {channel(r), channel(g), channel(b), channel(a)}; }

} // namespace ov
