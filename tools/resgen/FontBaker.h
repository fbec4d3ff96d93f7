#pragma once
// Bakes the bitmap fonts (AngelCode BMFont text format plus one PNG page) from Debian's fonts:
// each glyph is rasterised by FreeType, given a dark outline and a soft vertical gradient.

#include "Draw.h"

#include <cairo.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace resgen {

/// How one bitmap font looks.
struct BitmapFontStyle {
    std::string file;     ///< Output name without extension, e.g. "bitmapFontTest".
    std::string typeface; ///< Primary typeface file.
    std::string fallback; ///< Typeface for characters the primary lacks (may be empty).
    std::string faceName; ///< Name written to the info line.
    int pixelSize = 40;   ///< Em size in texture pixels.
    int outline = 3;      ///< Outline thickness in texture pixels.
    Rgb top, bottom, outlineColor;
};

class FontBaker final {
public:
    /// Page width of every font texture, in pixels.
    static constexpr int kPageWidth = 512;

    /// Bakes `style` with the glyphs of `codepoints` into `dir` (.fnt and .png); also keeps the
    /// page for the contact sheet when `page` is given. False with one line on stderr on failure.
    static bool bake(const BitmapFontStyle& style, const std::set<std::uint32_t>& codepoints, const std::string& dir,
                     cairo_surface_t** page = nullptr);
    /// The code points of a UTF-8 text (line breaks left out).
    static std::set<std::uint32_t> codepointsOf(const std::string& utf8);
};

} // namespace resgen
