/*
 * Saves cairo surfaces as PNG or JPEG, with the file extension deciding between them in write.
 * Failures are reported on stderr and returned as false, and the surface remains the caller's.
 */
#include "ImageWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <vector>

namespace resgen {

bool ImageWriter::png(cairo_surface_t* surface, const std::string& path)
{
    cairo_surface_flush(surface);
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "resgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool ImageWriter::jpeg(cairo_surface_t* surface, const std::string& path)
{
    // Finishes pending drawing before the pixels are read directly.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (rgb == nullptr) {
        std::fprintf(stderr, "resgen: no memory for %s\n", path.c_str());
        return false;
    }
    for (int y = 0; y < h; ++y) {
        // Expects 32-bit pixels with red, green and blue in the low 24 bits. Rows are stepped by
        // stride and pitch, since either may include padding.
        const auto* src = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        auto* dst = static_cast<unsigned char*>(rgb->pixels) + y * rgb->pitch;
        for (int x = 0; x < w; ++x) {
            // Opaque pictures: premultiplied equals straight colour.
            dst[3 * x + 0] = static_cast<unsigned char>((src[x] >> 16) & 0xff);
            // Alpha is dropped, so half-transparent white, stored as about 128 per channel, would
            // come out grey.
            dst[3 * x + 1] = static_cast<unsigned char>((src[x] >> 8) & 0xff);
            dst[3 * x + 2] = static_cast<unsigned char>(src[x] & 0xff);
        }
    }
    const bool ok = IMG_SaveJPG(rgb, path.c_str(), kJpegQuality) == 0;
    SDL_FreeSurface(rgb);
    if (!ok) std::fprintf(stderr, "resgen: cannot write %s: %s\n", path.c_str(), IMG_GetError());
    return ok;
}

bool ImageWriter::write(cairo_surface_t* surface, const std::string& path)
{
    // The match is case-sensitive and exact: "a.JPG" and "a.jpeg" both become PNG data.
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0) return jpeg(surface, path);
    return png(surface, path);
}

} // namespace resgen
