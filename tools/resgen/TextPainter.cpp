/*
 * Loads two typefaces through FreeType, wraps them as Cairo faces, and measures and draws outlined
 * lettering with them. One shared painter owns the library and the faces for the life of the
 * program. width and label both go through select, so measuring and drawing use the same rendering
 * options; both do nothing useful unless both faces loaded.
 */
#include "TextPainter.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>

namespace resgen {

const char* const kLatinFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* const kCjkFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

namespace {
// Gives back the Cairo face and passes the FreeType face out through ftOut, because the destructor
// must release each separately. On failure ftOut is left as it was, so the member stays null and
// is skipped there.
cairo_font_face_t* load(FT_Library lib, const char* path, void** ftOut)
{
    FT_Face face = nullptr;
    if (FT_New_Face(lib, path, 0, &face) != 0) {
        std::fprintf(stderr, "resgen: cannot load the typeface %s\n", path);
        return nullptr;
    }
    *ftOut = face;
    return cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
}
} // namespace

TextPainter& TextPainter::shared()
{
    static TextPainter painter;
    return painter;
}

TextPainter::TextPainter()
{
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        std::fprintf(stderr, "resgen: FreeType does not start\n");
        return;
    }
    library_ = lib;
    latin_ = load(lib, kLatinFontPath, &latinFt_);
    cjk_ = load(lib, kCjkFontPath, &cjkFt_);
}

TextPainter::~TextPainter()
{
    if (latin_ != nullptr) cairo_font_face_destroy(latin_);
    if (cjk_ != nullptr) cairo_font_face_destroy(cjk_);
    // Cairo's caches may still hold the faces: empty them before FreeType lets go.
    cairo_debug_reset_static_data();
    if (latinFt_ != nullptr) FT_Done_Face(static_cast<FT_Face>(latinFt_));
    if (cjkFt_ != nullptr) FT_Done_Face(static_cast<FT_Face>(cjkFt_));
    // The library goes last: it also frees any face still open, so closing a face after it would
    // free that face twice.
    if (library_ != nullptr) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

Face TextPainter::faceFor(const std::string& text)
{
    for (unsigned char c : text) {
        // In UTF-8, U+00FF is C3 BF and U+0100 is C4 80, so a byte from C4 up starts a character
        // beyond Latin-1. Continuation bytes end at BF and cannot match. For example, é (C3 A9)
        // stays Latin and 中 (E4 B8 AD) gives Cjk.
        if (c >= 0xC4) return Face::Cjk;
    }
    return Face::Latin;
}

void TextPainter::select(cairo_t* cr, Face face, double size)
{
    cairo_set_font_face(cr, face == Face::Latin ? latin_ : cjk_);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
    // Without hinting, outlines and advances are not snapped to whole pixels, so text widths scale
    // evenly with the size.
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, opts);
    cairo_font_options_destroy(opts);
}

double TextPainter::width(cairo_t* cr, Face face, double size, const std::string& text)
{
    if (!ok()) return 0;
    select(cr, face, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    return ext.x_advance;
}

void TextPainter::label(cairo_t* cr, Face face, double size, const std::string& text, double cx, double cy,
                        const LabelStyle& style, double maxWidth)
{
    if (!ok()) return;
    if (maxWidth > 0) {
        const double w = width(cr, face, size, text) + 2 * style.outlineWidth;
        if (w > maxWidth) size *= maxWidth / w;
    }
    select(cr, face, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    const double x = cx - ext.x_advance / 2;
    // y is the baseline, set so that the inked box, not the line height, is centred on cy. With
    // y_bearing -20 and height 24 the baseline is cy + 8 and the ink runs from cy - 12 to cy + 12.
    const double y = cy - (ext.y_bearing + ext.height / 2);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    if (style.outlineWidth > 0) {
        setColor(cr, style.outline);
        // A stroke is centred on the letter's edge, so it is drawn at twice the width; the fill
        // then covers the inner half. The path is preserved for that fill.
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    fillVertical(cr, y + ext.y_bearing, y + ext.y_bearing + ext.height, style.top, style.bottom);
    // Leaves no letters in the path for the caller's next drawing.
    cairo_new_path(cr);
}

} // namespace resgen
