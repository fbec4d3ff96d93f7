#pragma once
// Words on pictures: outlined cartoon lettering drawn as Cairo paths from Debian's fonts
// (DejaVu Sans Bold for Latin, WenQuanYi Micro Hei for Chinese), loaded from fixed paths with
// fixed rendering options so the result never depends on the machine's font configuration.

#include "Draw.h"

#include <cairo.h>

#include <string>

namespace resgen {

/// The two typefaces of the pictures.
enum class Face { Latin, Cjk };

/// Path of the Latin typeface file.
extern const char* const kLatinFontPath;
/// Path of the Chinese typeface file (a collection; face 0 is used).
extern const char* const kCjkFontPath;

/// How a label is coloured.
struct LabelStyle {
    Rgb top = hex(0xffffff);    ///< Fill colour at the top of the letters.
    Rgb bottom = hex(0xffe9a8); ///< Fill colour at the bottom of the letters.
    Rgb outline = kInk;         ///< Outline colour.
    double outlineWidth = 1.6;  ///< Outline thickness outside the letters, in points.
};

class TextPainter final {
public:
    /// The painter shared by every picture (fonts are loaded on first use).
    static TextPainter& shared();
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    /// True when both typefaces loaded.
    bool ok() const { return latin_ != nullptr && cjk_ != nullptr; }
    /// Width of `text` at `size` points, in points.
    double width(cairo_t* cr, Face face, double size, const std::string& text);
    /// Draws `text` centred on (cx, cy) at `size` points, shrunk to fit `maxWidth` when given.
    void label(cairo_t* cr, Face face, double size, const std::string& text, double cx, double cy,
               const LabelStyle& style, double maxWidth = 0);
    /// Face to use for a text: Chinese when it holds any character beyond Latin-1.
    static Face faceFor(const std::string& text);

private:
    TextPainter();
    void select(cairo_t* cr, Face face, double size);

    void* library_ = nullptr;
    cairo_font_face_t* latin_ = nullptr;
    cairo_font_face_t* cjk_ = nullptr;
    void* latinFt_ = nullptr;
    void* cjkFt_ = nullptr;
};

} // namespace resgen
