#pragma once
// Shelf packing of rectangles into one texture, with a gap between neighbours.

#include <string>
#include <vector>

namespace resgen {

/// One rectangle to place, in texture pixels.
struct PackItem {
    std::string name;
    int width = 0, height = 0;
    int x = 0, y = 0; ///< Set by `pack`: top-left corner in the texture.
};

class AtlasPacker final {
public:
    /// Gap left between frames and around the texture's edge, in pixels.
    static constexpr int kPadding = 2;

    /// Places every item into a texture `textureWidth` pixels wide (tallest first, ties by name);
    /// returns the texture height needed, or -1 when an item is wider than the texture.
    static int pack(std::vector<PackItem>& items, int textureWidth);
};

} // namespace resgen
