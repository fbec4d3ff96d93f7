#pragma once
// Writes rendered pictures: PNG through Cairo, JPEG through SDL_image (both deterministic).

#include <cairo.h>

#include <string>

namespace resgen {

class ImageWriter final {
public:
    /// JPEG quality of the full-screen pictures (0..100).
    static constexpr int kJpegQuality = 88;

    /// Writes `surface` as PNG; false with one line on stderr when it fails.
    static bool png(cairo_surface_t* surface, const std::string& path);
    /// Writes `surface` (opaque) as JPEG; false with one line on stderr when it fails.
    static bool jpeg(cairo_surface_t* surface, const std::string& path);
    /// Writes by the extension of `path` (.jpg or .png).
    static bool write(cairo_surface_t* surface, const std::string& path);
};

} // namespace resgen
