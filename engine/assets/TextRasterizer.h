#pragma once
// Rendering text in a system font into pixels: supplied by the backend (SDL_ttf there).

#include "assets/TextAlignment.h"
#include "core/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ov {

/// What to draw.
struct TextStyle {
    std::string fontName;      ///< A font file found through FileUtils or installed; "" = default.
    float fontSizePixels = 24; ///< Height of the font, pixels.
    Color4B fill{255, 255, 255, 255};
    Color4B outline{0, 0, 0, 255};
    int outlineWidthPixels = 0; ///< 0: no outline.
    TextAlignment alignment = TextAlignment::Center;
};

/// The pixels of a rendered text.
struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; ///< width × height RGBA, rows top down, not premultiplied.
};

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    /// Size in pixels of UTF-8 `text` ('\n' separates lines); false when no font can be opened.
    virtual bool measure(const std::string& text, const TextStyle& style, int& width, int& height) = 0;
    /// Renders `text`; false when no font can be opened.
    virtual bool render(const std::string& text, const TextStyle& style, TextBitmap& out) = 0;

    /// The rasteriser installed by the backend, or nullptr.
    static TextRasterizer* getInstance();
    /// Installs `rasterizer` (nullptr removes it).
    static void setInstance(std::unique_ptr<TextRasterizer> rasterizer);
};

} // namespace ov
