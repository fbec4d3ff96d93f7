#pragma once
// Colours: 8-bit RGB for node colours, RGBA for vertices, float RGBA for draw nodes and particles.

#include <cstdint>

namespace ov {

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(Color3B o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(Color3B o) const { return !(*this == o); }

    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
    static constexpr Color3B orange() { return {255, 127, 0}; }
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(Color4B o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    /// The colour in 8-bit channels (clamped).
    Color4B toColor4B() const;
};

} // namespace ov
