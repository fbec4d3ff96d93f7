/*
 * Turns a set of characters into a texture page and the text file that describes it. FreeType
 * renders each glyph into a coverage cell, and dilate derives the outline's coverage from it.
 * AtlasPacker then assigns the cells their places, after which the pixels are blended straight
 * into a cairo surface. The descriptor is written from the same glyph list and positions, so the
 * two outputs agree. A missing character makes the result false, but the remaining glyphs are
 * still baked.
 */
#include "FontBaker.h"

#include "AtlasPacker.h"
#include "ImageWriter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace resgen {

namespace {

// One rendered character, copied out of FreeType so that it outlives the face. A blank such as a
// space keeps zero size and empty coverage but still has its advance.
struct Glyph {
    std::uint32_t code = 0;
    int width = 0, height = 0; // Cell size including the outline.
    int xoffset = 0, yoffset = 0, xadvance = 0;
    std::vector<float> fill, edge; // Coverage of the letter and of its outline, per cell pixel.
    int top = 0;                   // Cell top relative to the baseline (pixels above it).
};

// Grows coverage by `r` pixels: the outline is the letter dilated by a disc.
std::vector<float> dilate(const std::vector<float>& src, int w, int h, int r)
{
    std::vector<float> out(src.size(), 0.0f);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float best = 0;
            for (int dy = -r; dy <= r; ++dy) {
                const int yy = y + dy;
                if (yy < 0 || yy >= h) continue;
                for (int dx = -r; dx <= r; ++dx) {
                    const int xx = x + dx;
                    if (xx < 0 || xx >= w) continue;
                    const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                    if (d > r + 0.5f) continue;
                    // Softens the rim of the disc. With r = 3, a pixel 3 away counts fully, while
                    // one at offset (3, 1), about 3.16 away, weighs 4 - 3.16 = 0.84.
                    const float weight = std::min(1.0f, r + 0.5f - d + 0.5f);
                    best = std::max(best, src[yy * w + xx] * weight);
                }
            }
            out[y * w + x] = best;
        }
    }
    return out;
}

} // namespace

std::set<std::uint32_t> FontBaker::codepointsOf(const std::string& s)
{
    std::set<std::uint32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::uint32_t cp = c;
        std::size_t len = 1;
        // The lead byte gives the sequence length and the top bits of the code point. Nothing is
        // validated, and a stray continuation byte counts as a character of its own.
        if (c >= 0xF0) {
            cp = c & 0x07;
            len = 4;
        } else if (c >= 0xE0) {
            cp = c & 0x0F;
            len = 3;
        } else if (c >= 0xC0) {
            cp = c & 0x1F;
            len = 2;
        }
        // Each further byte adds six bits: E4 B8 AD goes from 0x4 to 0x138 to 0x4E2D. The bounds
        // check stops at the end of a text cut off mid-character.
        for (std::size_t k = 1; k < len && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        if (cp != '\n') out.insert(cp);
        i += len;
    }
    return out;
}

bool FontBaker::bake(const BitmapFontStyle& style, const std::set<std::uint32_t>& codepoints, const std::string& dir,
                     cairo_surface_t** pageOut)
{
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) return false;
    FT_Face primary = nullptr, fallback = nullptr;
    if (FT_New_Face(lib, style.typeface.c_str(), 0, &primary) != 0) {
        std::fprintf(stderr, "resgen: cannot load the typeface %s\n", style.typeface.c_str());
        FT_Done_FreeType(lib);
        return false;
    }
    // A fallback that fails to load is not fatal by itself; characters that needed it are reported
    // as missing further down.
    if (!style.fallback.empty() && FT_New_Face(lib, style.fallback.c_str(), 0, &fallback) != 0) fallback = nullptr;
    FT_Set_Pixel_Sizes(primary, 0, static_cast<FT_UInt>(style.pixelSize));
    if (fallback != nullptr) FT_Set_Pixel_Sizes(fallback, 0, static_cast<FT_UInt>(style.pixelSize));

    const int r = style.outline;
    // FreeType gives these metrics in 1/64 pixel, with the descender negative below the baseline.
    // An ascender of 37, a descender of 10 and an outline of 3 give a line height of 53 and a base
    // of 40.
    const int ascender = static_cast<int>(primary->size->metrics.ascender >> 6);
    const int descender = static_cast<int>(-(primary->size->metrics.descender >> 6));
    const int lineHeight = ascender + descender + 2 * r;
    const int base = ascender + r;

    std::vector<Glyph> glyphs;
    bool ok = true;
    for (std::uint32_t cp : codepoints) {
        FT_Face face = primary;
        // Switches only when the fallback really has the character; otherwise the primary stays
        // and the next check reports the gap.
        if (FT_Get_Char_Index(primary, cp) == 0 && fallback != nullptr && FT_Get_Char_Index(fallback, cp) != 0)
            face = fallback;
        if (FT_Get_Char_Index(face, cp) == 0) {
            std::fprintf(stderr, "resgen: %s has no glyph for U+%04X\n", style.file.c_str(), cp);
            ok = false;
            continue;
        }
        if (FT_Load_Char(face, cp, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) {
            ok = false;
            continue;
        }
        const FT_GlyphSlot slot = face->glyph;
        Glyph g;
        g.code = cp;
        // The cell grows by 2r but the advance only by r, so neighbouring outlines may overlap a
        // little.
        g.xadvance = static_cast<int>(slot->advance.x >> 6) + r;
        const int bw = static_cast<int>(slot->bitmap.width), bh = static_cast<int>(slot->bitmap.rows);
        if (bw > 0 && bh > 0) {
            g.width = bw + 2 * r;
            g.height = bh + 2 * r;
            // Half of the extra advance goes to the left side: with r = 3 the cell starts 2 pixels
            // left of the bare letter's bearing.
            g.xoffset = slot->bitmap_left - r + r / 2;
            g.yoffset = base - slot->bitmap_top - r;
            g.top = slot->bitmap_top + r;
            // The margin of r pixels on every side gives dilate room to spread. The coverage is
            // copied now because the next load reuses the face's glyph slot.
            g.fill.assign(static_cast<std::size_t>(g.width * g.height), 0.0f);
            for (int y = 0; y < bh; ++y)
                for (int x = 0; x < bw; ++x)
                    g.fill[(y + r) * g.width + x + r] = slot->bitmap.buffer[y * slot->bitmap.pitch + x] / 255.0f;
            g.edge = dilate(g.fill, g.width, g.height, r);
        }
        glyphs.push_back(std::move(g));
    }
    // The glyphs own their pixels by now, so FreeType can be closed, faces before library.
    if (fallback != nullptr) FT_Done_Face(fallback);
    FT_Done_Face(primary);
    FT_Done_FreeType(lib);

    std::vector<PackItem> items;
    for (const Glyph& g : glyphs) {
        // The code point travels through the packer as a decimal name and is read back below.
        // Blank glyphs take no room on the page.
        if (g.width > 0) items.push_back({std::to_string(g.code), g.width, g.height, 0, 0});
    }
    const int pageHeight = AtlasPacker::pack(items, kPageWidth);
    std::map<std::uint32_t, const PackItem*> at;
    // The map points into the items, so that vector must not grow or be reordered from here on.
    for (const auto& it : items) at[static_cast<std::uint32_t>(std::stoul(it.name))] = &it;

    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPageWidth, pageHeight);
    unsigned char* data = cairo_image_surface_get_data(page);
    const int stride = cairo_image_surface_get_stride(page);
    for (const Glyph& g : glyphs) {
        if (g.width == 0) continue;
        const PackItem* p = at[g.code];
        for (int y = 0; y < g.height; ++y) {
            // The gradient runs from the top of the capitals to the baseline.
            const double t = std::clamp((base - (g.top - y) - r * 1.0) / static_cast<double>(base), 0.0, 1.0);
            // With an ascender of 37 and a base of 40, a row 37 above the baseline gives t = 0 and
            // the baseline gives 37 / 40 = 0.925.
            const Rgb fillColor = mix(style.top, style.bottom, t);
            for (int x = 0; x < g.width; ++x) {
                const float f = g.fill[y * g.width + x], e = g.edge[y * g.width + x];
                // Lays the letter over its outline: f = 0.5 with e = 1 gives an opaque pixel, half
                // of each colour. The alpha of the style's colours is not used.
                const double a = f + e * (1 - f);
                double cr = 0, cg = 0, cb = 0;
                if (a > 0) {
                    cr = (fillColor.r * f + style.outlineColor.r * e * (1 - f)) / a;
                    cg = (fillColor.g * f + style.outlineColor.g * e * (1 - f)) / a;
                    cb = (fillColor.b * f + style.outlineColor.b * e * (1 - f)) / a;
                }
                // The stride counts bytes, so the row is found before the cast and the column
                // after it.
                auto* px = reinterpret_cast<std::uint32_t*>(data + (p->y + y) * stride) + p->x + x;
                const auto A = static_cast<std::uint32_t>(std::lround(a * 255));
                // Cairo's ARGB32 stores colour multiplied by alpha, hence the factor a.
                const auto R = static_cast<std::uint32_t>(std::lround(cr * a * 255));
                const auto G = static_cast<std::uint32_t>(std::lround(cg * a * 255));
                const auto B = static_cast<std::uint32_t>(std::lround(cb * a * 255));
                *px = (A << 24) | (R << 16) | (G << 8) | B;
            }
        }
    }
    // Cairo has to be told about pixels changed behind its back before it uses the surface again.
    cairo_surface_mark_dirty(page);

    std::ostringstream fnt;
    fnt << "info face=\"" << style.faceName << "\" size=" << style.pixelSize
        << " bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing="
        << AtlasPacker::kPadding << "," << AtlasPacker::kPadding << " outline=" << r << "\n";
    fnt << "common lineHeight=" << lineHeight << " base=" << base << " scaleW=" << kPageWidth
        << " scaleH=" << pageHeight << " pages=1 packed=0 alphaChnl=0 redChnl=0 greenChnl=0 blueChnl=0\n";
    fnt << "page id=0 file=\"" << style.file << ".png\"\n";
    // Counts blanks too, matching the loop below, which writes one line per glyph.
    fnt << "chars count=" << glyphs.size() << "\n";
    for (const Glyph& g : glyphs) {
        const PackItem* p = g.width > 0 ? at[g.code] : nullptr;
        fnt << "char id=" << g.code << " x=" << (p ? p->x : 0) << " y=" << (p ? p->y : 0) << " width=" << g.width
            << " height=" << g.height << " xoffset=" << g.xoffset << " yoffset=" << g.yoffset
            << " xadvance=" << g.xadvance << " page=0 chnl=15\n";
    }
    std::ofstream out(dir + "/" + style.file + ".fnt", std::ios::binary);
    out << fnt.str();
    if (!out) {
        std::fprintf(stderr, "resgen: cannot write %s.fnt\n", style.file.c_str());
        ok = false;
    }
    // The page is written even if an earlier step failed.
    ok = ImageWriter::png(page, dir + "/" + style.file + ".png") && ok;
    // A caller that asks for the page must destroy it, even when the result is false. The early
    // returns above leave the pointer untouched.
    if (pageOut != nullptr)
        *pageOut = page;
    else
        cairo_surface_destroy(page);
    return ok;
}

} // namespace resgen
