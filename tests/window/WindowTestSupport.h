#pragma once
// What the window tests share: a scratch folder, PNG pictures read back pixel by pixel, colours.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace ov::test {

/// Packed 0xRRGGBBAA colours.
constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kGreen = 0x00FF00FF;
constexpr uint32_t kBlue = 0x0000FFFF;
constexpr uint32_t kYellow = 0xFFFF00FF;

/// Exit code by which ctest counts the run as skipped (no X display to open windows on).
constexpr int kSkipExitCode = 77;

/// True when every channel of `actual` is within `tolerance` of `expected`.
inline bool near(uint32_t actual, uint32_t expected, int tolerance = 2)
{
    for (int shift = 0; shift < 32; shift += 8) {
        int a = int((actual >> shift) & 0xFF), e = int((expected >> shift) & 0xFF);
        if (a - e > tolerance || e - a > tolerance) return false;
    }
    return true;
}

/// A folder under /tmp for one test, removed with everything in it.
class ScratchDir {
public:
    ScratchDir()
    {
        char pattern[] = "/tmp/ovindo-window-XXXXXX";
        const char* made = mkdtemp(pattern);
        dir_ = made ? made : "/tmp";
    }
    ~ScratchDir()
    {
        if (dir_ == "/tmp") return;
        std::string command = "rm -rf '" + dir_ + "'";
        [[maybe_unused]] int rc = std::system(command.c_str());
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& dir() const { return dir_; }
    /// The full path of `name` inside the folder.
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

private:
    std::string dir_;
};

/// A picture read from a PNG, as 0xRRGGBBAA pixels (empty when the file cannot be read).
class Picture {
public:
    static Picture load(const std::string& path)
    {
        Picture picture;
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return picture;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) return picture;
        picture.width_ = rgba->w;
        picture.height_ = rgba->h;
        picture.pixels_.resize(size_t(rgba->w) * size_t(rgba->h));
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
            for (int x = 0; x < rgba->w; ++x) {
                const uint8_t* p = row + size_t(x) * 4;
                picture.pixels_[size_t(y) * size_t(rgba->w) + size_t(x)] =
                    uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
            }
        }
        SDL_FreeSurface(rgba);
        return picture;
    }

    int width() const { return width_; }
    int height() const { return height_; }
    /// The pixel at (x, y), y down; 0 outside the picture.
    uint32_t at(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
        return pixels_[size_t(y) * size_t(width_) + size_t(x)];
    }
    /// The mean of one channel (0 red … 3 alpha) over the rectangle of pixels [x0, x1) × [y0, y1).
    double mean(int channel, int x0, int y0, int x1, int y1) const
    {
        double sum = 0;
        long count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                sum += double((at(x, y) >> (24 - 8 * channel)) & 0xFF);
                ++count;
            }
        }
        return count ? sum / double(count) : 0;
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
};

} // namespace ov::test
