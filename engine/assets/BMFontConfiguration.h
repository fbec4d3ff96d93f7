#pragma once
// An AngelCode BMFont (.fnt, in its text, XML or binary form): common metrics, page pictures,
// glyphs by code point and kerning pairs, and the layout of a text in that font. Metrics may be
// fractional (some tools write `xadvance=12.76`); only a glyph's rectangle in its page is rounded
// to whole pixels.

#include "assets/TextAlignment.h"
#include "core/Math.h"
#include "core/Ref.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace ov {

/// One glyph of a bitmap font, in pixels of its page.
struct BMFontGlyph {
    uint32_t id = 0;    ///< Unicode code point.
    Rect rect;          ///< Whole pixels in the page picture (origin top left).
    float xOffset = 0;  ///< From the pen to the picture's left, pixels.
    float yOffset = 0;  ///< From the line's top to the picture's top, pixels (down).
    float xAdvance = 0; ///< Pen advance, pixels.
    int page = 0;       ///< Index into the pages.
};

/// One glyph placed by a layout.
struct PlacedGlyph {
    const BMFontGlyph* glyph = nullptr;
    Vec2 origin; ///< Bottom-left of the glyph picture in the text's box, pixels (y up).
};

/// A laid-out text: glyph pictures in a box whose origin is its bottom left.
struct BMFontLayout {
    std::vector<PlacedGlyph> glyphs;
    Size size;                     ///< Box in pixels: longest line × lines × line height.
    std::vector<float> lineWidths; ///< Width of every line, pixels.
    std::vector<uint32_t> missing; ///< Code points the font has no glyph for (once each).
};

class BMFontConfiguration final : public Ref {
public:
    /// The font `fntFile` (looked up through FileUtils, cached by full path); nullptr with one log
    /// line when it is missing or damaged.
    static BMFontConfiguration* create(const std::string& fntFile);
    /// Parses the bytes of a .fnt file (text, XML or binary); page files are taken relative to `directory`. nullptr with a
    /// one-line reason in `error` when the text is not a usable font. Loads no pictures.
    static BMFontConfiguration* createWithText(const std::string& text, const std::string& directory,
                                               std::string* error);
    /// Drops the cache of create().
    static void purgeCache();

    /// Distance between two lines, pixels.
    float getLineHeight() const { return lineHeight_; }
    /// From a line's top to its base line, pixels.
    float getBase() const { return base_; }
    /// Page picture paths (relative to the font's directory, as FileUtils names).
    const std::vector<std::string>& getPages() const { return pages_; }
    /// The glyph of `codePoint`, or nullptr.
    const BMFontGlyph* glyph(uint32_t codePoint) const;
    /// Kerning between `first` and `second`, pixels (0 when none).
    float kerning(uint32_t first, uint32_t second) const;
    size_t glyphCount() const { return glyphs_.size(); }
    /// Number of kerning pairs.
    size_t kerningCount() const { return kerning_.size(); }

    /// Lays out UTF-8 `text`: lines split at '\n', each aligned inside the longest line.
    BMFontLayout layout(const std::string& text, TextAlignment alignment) const;

    bool init() { return true; }

private:
    BMFontConfiguration() = default;
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);
    bool parse(const std::string& text, const std::string& directory, std::string* error);

    float lineHeight_ = 0;
    float base_ = 0;
    int scaleW_ = 0;
    int scaleH_ = 0;
    std::vector<std::string> pages_;
    std::unordered_map<uint32_t, BMFontGlyph> glyphs_;
    std::unordered_map<uint64_t, float> kerning_;
};

} // namespace ov
