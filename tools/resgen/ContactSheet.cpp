/*
 * Lays pictures out in a grid of labelled cells and saves the grid as PNG files. The public method
 * calls one helper first for the whole list and then for each page-sized slice, so both kinds of
 * sheet share one layout. The pictures are only read here and stay the caller's to destroy.
 */
#include "ContactSheet.h"

#include "ImageWriter.h"
#include "TextPainter.h"

#include <algorithm>
#include <cstdio>

namespace resgen {

namespace {

constexpr int kColumns = 8;
constexpr int kCellWidth = 240, kCellHeight = 200, kPictureHeight = 168;

bool sheet(const std::vector<std::pair<std::string, cairo_surface_t*>>& pictures, std::size_t from, std::size_t to,
           const std::string& path)
{
    const int count = static_cast<int>(to - from);
    // Rounds up so a part-filled row still gets its space: 9 pictures give (9 + 7) / 8 = 2 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kColumns * kCellWidth, rows * kCellHeight);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_rgb(cr, 0.22, 0.22, 0.26);
    cairo_paint(cr);
    for (int i = 0; i < count; ++i) {
        const auto& pic = pictures[from + static_cast<std::size_t>(i)];
        const double x0 = (i % kColumns) * kCellWidth, y0 = (i / kColumns) * kCellHeight;
        // Checkerboard so transparent parts show.
        for (int cy = 0; cy < kPictureHeight; cy += 12)
            for (int cx = 0; cx < kCellWidth - 8; cx += 12) {
                const bool dark = ((cx + cy) / 12) % 2;
                cairo_set_source_rgb(cr, dark ? 0.62 : 0.78, dark ? 0.62 : 0.78, dark ? 0.66 : 0.82);
                cairo_rectangle(cr, x0 + 4 + cx, y0 + 4 + cy, 12, 12);
                cairo_fill(cr);
            }
        const double w = cairo_image_surface_get_width(pic.second), h = cairo_image_surface_get_height(pic.second);
        // The tightest limit wins and small pictures grow at most twofold: 456 x 164 pixels gives
        // min(228 / 456, 164 / 164, 2) = 0.5.
        const double scale = std::min({(kCellWidth - 12) / w, (kPictureHeight - 4) / h, 2.0});
        cairo_save(cr);
        cairo_translate(cr, x0 + 4 + (kCellWidth - 8 - w * scale) / 2, y0 + 4 + (kPictureHeight - h * scale) / 2);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, pic.second, 0, 0);
        // The filter belongs to the source pattern, so it has to be set after the source is
        // chosen.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        LabelStyle st;
        st.outlineWidth = 0;
        st.top = st.bottom = hex(0xffffff);
        char size[32];
        // Pictures hold two pixels per design point, so one 200 pixels wide is labelled 100.
        std::snprintf(size, sizeof size, " %gx%g", w / 2, h / 2);
        TextPainter::shared().label(cr, Face::Cjk, 13, pic.first + size, x0 + kCellWidth / 2.0,
                                    y0 + kPictureHeight + 16, st, kCellWidth - 8);
    }
    cairo_destroy(cr);
    const bool ok = ImageWriter::png(out, path);
    cairo_surface_destroy(out);
    return ok;
}

} // namespace

bool ContactSheet::write(const std::vector<std::pair<std::string, cairo_surface_t*>>& pictures, const std::string& dir,
                         const std::string& stem)
{
    bool ok = sheet(pictures, 0, pictures.size(), dir + "/" + stem + ".png");
    // Pages count from 1 and the last may be short: 100 pictures make pages of 48, 48 and 4.
    for (std::size_t from = 0, page = 1; from < pictures.size(); from += kPerPage, ++page) {
        char name[64];
        std::snprintf(name, sizeof name, "%s-%02zu.png", stem.c_str(), page);
        // The call stands before "&& ok" so that one failed sheet does not stop the later pages
        // from being written.
        ok = sheet(pictures, from, std::min(pictures.size(), from + kPerPage), dir + "/" + name) && ok;
    }
    return ok;
}

} // namespace resgen
