#pragma once
// How a drawn colour combines with what is already there, as a pair of GL blend factors (the
// numbers particle files store): result = source × sourceFactor + destination × destinationFactor.

namespace ov {

/// GL blend factor numbers.
enum BlendFactor : int {
    kBlendZero = 0,
    kBlendOne = 1,
    kBlendSrcColor = 0x0300,
    kBlendOneMinusSrcColor = 0x0301,
    kBlendSrcAlpha = 0x0302,
    kBlendOneMinusSrcAlpha = 0x0303,
    kBlendDstAlpha = 0x0304,
    kBlendOneMinusDstAlpha = 0x0305,
    kBlendDstColor = 0x0306,
    kBlendOneMinusDstColor = 0x0307,
};

struct BlendFunc {
    int source = kBlendSrcAlpha;              ///< Factor of the drawn colour.
    int destination = kBlendOneMinusSrcAlpha; ///< Factor of the colour already drawn.

    /// Ordinary transparency (770, 771): what every node but a particle system draws with.
    static constexpr BlendFunc alpha() { return {kBlendSrcAlpha, kBlendOneMinusSrcAlpha}; }
    /// Light added to what is there (770, 1).
    static constexpr BlendFunc additive() { return {kBlendSrcAlpha, kBlendOne}; }

    constexpr bool operator==(const BlendFunc& other) const
    {
        return source == other.source && destination == other.destination;
    }
    constexpr bool operator!=(const BlendFunc& other) const { return !(*this == other); }
};

} // namespace ov
