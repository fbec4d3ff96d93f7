/*
 * Turns multi-line UTF-8 text into a straight-alpha RGBA bitmap. Rendering first measures the text
 * to size the buffer, then draws each line with SDL_ttf and blends it in, outline below fill. Both
 * passes split lines, round the size and compute line height in the same way, which keeps the
 * drawing inside the measured box. They share a cache of open fonts that lives as long as the
 * rasteriser, so callers must not close a font they get from it.
 */
#include "backend/sdl/SdlTextRasterizer.h"

#include "assets/FileUtils.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <sys/stat.h>
#include <vector>

namespace ov {
namespace {

/// The platform's default fonts, best first.
const char* const kDefaultFonts[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};
/// Largest font size we open, pixels.
constexpr int kMaxFontPixels = 512;

// The S_ISREG test rejects a directory of the same name, which stat alone would accept.
bool fileExists(const std::string& path)
{
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Starts with one line, so empty text still yields a single empty line and "a\n" yields "a" and
// "". Dropping '\r' makes Windows line ends split the same way.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else if (c != '\r')
            lines.back() += c;
    }
    return lines;
}

/// Draws `src` (any format) over the RGBA buffer at (x, y), straight alpha.
void compositeOver(SDL_Surface* src, TextBitmap& dst, int x, int y)
{
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        int ty = y + row;
        // Rows and columns outside the target are skipped, so a glyph surface larger than the
        // measured box is clipped instead of written past the buffer.
        if (ty < 0 || ty >= dst.height) continue;
        const auto* in = static_cast<const uint8_t*>(rgba->pixels) + size_t(row) * size_t(rgba->pitch);
        for (int col = 0; col < rgba->w; ++col) {
            int tx = x + col;
            if (tx < 0 || tx >= dst.width) continue;
            const uint8_t* s = in + size_t(col) * 4;
            uint8_t* d = dst.rgba.data() + (size_t(ty) * size_t(dst.width) + size_t(tx)) * 4;
            // Half-transparent red (alpha 128) over opaque blue: sa is about 0.502 and outA is 1,
            // so red becomes 128, blue 127 and alpha 255.
            float sa = float(s[3]) / 255, da = float(d[3]) / 255;
            float outA = sa + da * (1 - sa);
            // Both pixels are fully transparent here; going on would divide by zero below.
            if (outA <= 0) continue;
            for (int k = 0; k < 3; ++k) {
                d[k] = uint8_t((float(s[k]) * sa + float(d[k]) * da * (1 - sa)) / outA + 0.5f);
            }
            d[3] = uint8_t(outA * 255 + 0.5f);
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

} // namespace

SdlTextRasterizer::SdlTextRasterizer() { ready_ = TTF_Init() == 0; }

// Fonts must be closed before TTF_Quit shuts the library down. The cache can hold null entries for
// fonts that failed to open.
SdlTextRasterizer::~SdlTextRasterizer()
{
    for (auto& entry : fonts_) {
        if (entry.second) TTF_CloseFont(entry.second);
    }
    if (ready_) TTF_Quit();
}

// Tries the name as given, then with each extension, through FileUtils; an unknown or empty name
// falls back to the first default font present on disk.
std::string SdlTextRasterizer::resolveFont(const std::string& fontName)
{
    if (!fontName.empty()) {
        FileUtils* files = FileUtils::getInstance();
        for (const std::string& candidate : {fontName, fontName + ".ttf", fontName + ".ttc"}) {
            std::string path = files->fullPathForFilename(candidate);
            if (!path.empty()) return path;
        }
    }
    for (const char* path : kDefaultFonts) {
        if (fileExists(path)) return path;
    }
    return "";
}

TTF_Font* SdlTextRasterizer::font(const std::string& fontName, int pixelSize, int outline)
{
    if (!ready_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxFontPixels);
    outline = std::clamp(outline, 0, kMaxFontPixels);
    std::string path = resolveFont(fontName);
    if (path.empty()) return nullptr;
    // The key uses the resolved path and clamped numbers, so names that fall back to the same file
    // share a font. The outline belongs in the key because SDL_ttf stores it in the font itself:
    // fill and stroke need separate ones.
    auto key = std::make_pair(path, std::make_pair(pixelSize, outline));
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    TTF_Font* opened = TTF_OpenFont(path.c_str(), pixelSize);
    if (opened && outline > 0) TTF_SetFontOutline(opened, outline);
    // A failed open is cached as null too, so a broken file is not reopened on every call.
    fonts_.emplace(key, opened);
    return opened;
}

bool SdlTextRasterizer::measure(const std::string& text, const TextStyle& style, int& width, int& height)
{
    int size = int(style.fontSizePixels + 0.5f);
    TTF_Font* fill = font(style.fontName, size, 0);
    if (!fill) return false;
    int outline = std::max(0, style.outlineWidthPixels);
    width = 0;
    height = 0;
    int lineHeight = TTF_FontHeight(fill) + 2 * outline;
    for (const std::string& line : splitLines(text)) {
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(fill, line.c_str(), &w, &h) == 0) width = std::max(width, w + 2 * outline);
        height += lineHeight;
    }
    return true;
}

bool SdlTextRasterizer::render(const std::string& text, const TextStyle& style, TextBitmap& out)
{
    int width = 0, height = 0;
    if (!measure(text, style, width, height)) return false;
    out.width = width;
    out.height = height;
    out.rgba.assign(size_t(width) * size_t(height) * 4, 0);
    // Text with no visible width succeeds with an empty pixel buffer, though its height still
    // counts the blank lines.
    if (width == 0 || height == 0) return true;
    int size = int(style.fontSizePixels + 0.5f);
    int outline = std::max(0, style.outlineWidthPixels);
    TTF_Font* fill = font(style.fontName, size, 0);
    // If the stroke font cannot be opened, the fill is still drawn, with the outline margin left
    // empty.
    TTF_Font* stroke = outline > 0 ? font(style.fontName, size, outline) : nullptr;
    int lineHeight = TTF_FontHeight(fill) + 2 * outline;
    int top = 0;
    for (const std::string& line : splitLines(text)) {
        if (!line.empty()) {
            int w = 0, h = 0;
            TTF_SizeUTF8(fill, line.c_str(), &w, &h);
            int lineWidth = w + 2 * outline;
            int x = 0;
            if (style.alignment == TextAlignment::Center)
                x = (width - lineWidth) / 2;
            else if (style.alignment == TextAlignment::Right)
                x = width - lineWidth;
            if (stroke) {
                SDL_Color c{style.outline.r, style.outline.g, style.outline.b, style.outline.a};
                if (SDL_Surface* s = TTF_RenderUTF8_Blended(stroke, line.c_str(), c)) {
                    compositeOver(s, out, x, top);
                    SDL_FreeSurface(s);
                }
            }
            SDL_Color c{style.fill.r, style.fill.g, style.fill.b, style.fill.a};
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(fill, line.c_str(), c)) {
                // The stroke surface extends past the glyphs by the outline on each side, so the
                // fill moves in by that much to sit centred on it.
                compositeOver(s, out, x + outline, top + outline);
                SDL_FreeSurface(s);
            }
        }
        top += lineHeight;
    }
    return true;
}

} // namespace ov
