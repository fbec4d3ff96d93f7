#pragma once
// Drawing helpers shared by every painter: colours, outlined shapes with soft gradients, gloss,
// and a seeded random source so every picture comes out the same on every run.
// All lengths are in design points; the painters' contexts are scaled by 2 (pixels = points × 2).

#include <cairo.h>

#include <cstdint>
#include <string>

namespace resgen {

/// A colour with components in 0..1.
struct Rgb {
    double r = 0, g = 0, b = 0, a = 1;
};

/// Colour from 0xRRGGBB, with alpha in 0..1.
Rgb hex(std::uint32_t rgb, double alpha = 1.0);
/// Blend of two colours: t = 0 gives a, t = 1 gives b.
Rgb mix(const Rgb& a, const Rgb& b, double t);
/// The colour made lighter (t > 0, towards white) or darker (t < 0, towards black).
Rgb shade(const Rgb& c, double t);

/// The one outline colour of the whole game: a warm near-black brown.
extern const Rgb kInk;
/// Default outline width, in points.
constexpr double kInkWidth = 1.5;
/// Pixels per design point of every picture.
constexpr double kScale = 2.0;

/// Deterministic pseudo-random numbers (a 64-bit LCG); never seeded from time.
class Rng final {
public:
    /// A source that starts from `seed`.
    explicit Rng(std::uint64_t seed) : state_(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}
    /// Uniform number in [0, 1).
    double next();
    /// Uniform number in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    std::uint64_t state_;
};

/// A seed made from a text (FNV-1a), so each picture has its own stable randomness.
std::uint64_t seedOf(const std::string& text);

void setColor(cairo_t* cr, const Rgb& c);
/// Adds a rounded rectangle to the path.
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
/// Adds an ellipse to the path.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
/// Fills the current path (kept) with a vertical gradient from `top` at y0 to `bottom` at y1.
void fillVertical(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom);
/// Fills the current path (kept) with a radial gradient lit from (cx, cy).
void fillRadial(cairo_t* cr, double cx, double cy, double r, const Rgb& inner, const Rgb& outer);
/// Strokes the current path (cleared) with the ink colour.
void ink(cairo_t* cr, double width = kInkWidth);
/// Fills the current path with a vertical gradient and outlines it in ink.
void solid(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom, double inkWidth = kInkWidth);
/// A soft white highlight ellipse (the cartoon gloss).
void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.45);
/// A straight line in the given colour and width.
void line(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& c, double width);
/// A soft drop shadow under a shape: a dark blurred-looking ellipse.
void shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.25);

} // namespace resgen
