/*
 * Supplies colour arithmetic, repeatable random numbers and cairo shapes. The shape helpers work
 * through the context's current path: roundRect and ellipse add to it, the two gradient fills keep
 * it, and ink, solid, gloss, line and shadow leave it empty. A path left over from earlier is
 * therefore painted together with the next shape.
 */
#include "Draw.h"

#include <cmath>

namespace resgen {

const Rgb kInk = hex(0x3a2414);

Rgb hex(std::uint32_t rgb, double alpha)
{
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

Rgb mix(const Rgb& a, const Rgb& b, double t)
{
    // t is not clamped, so values outside 0..1 extrapolate beyond the two colours.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgb shade(const Rgb& c, double t)
{
    // The target carries the colour's own alpha, so only the brightness moves: 0.8 shaded by -0.25
    // becomes 0.6.
    const Rgb target = t >= 0 ? Rgb{1, 1, 1, c.a} : Rgb{0, 0, 0, c.a};
    return mix(c, target, std::fabs(t));
}

double Rng::next()
{
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // The top 53 bits fill a double's precision exactly, which keeps the result below 1.
    return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53);
}

std::uint64_t seedOf(const std::string& text)
{
    std::uint64_t h = 1469598103934665603ULL;
    // Reading bytes as unsigned gives non-ASCII names the same seed whether or not plain char is
    // signed.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

void setColor(cairo_t* cr, const Rgb& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // Caps the radius at half the shorter side, so a 10 x 4 box asked for 5 gets 2.
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    // Only the matrix is restored, not the path, so a later stroke keeps an even width around the
    // ellipse. Both radii must be nonzero, because cairo rejects a scale of zero.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void fillVertical(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this one can be dropped at once.
    cairo_pattern_destroy(p);
}

void fillRadial(cairo_t* cr, double cx, double cy, double r, const Rgb& inner, const Rgb& outer)
{
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void ink(cairo_t* cr, double width)
{
    setColor(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void solid(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom, double inkWidth)
{
    fillVertical(cr, y0, y1, top, bottom);
    if (inkWidth > 0) {
        ink(cr, inkWidth);
    } else {
        // Without a stroke nothing else would clear the path that the fill preserved.
        cairo_new_path(cr);
    }
}

void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha)
{
    ellipse(cr, cx, cy, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& c, double width)
{
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Scaling the context turns the round gradient into an elliptical one that reaches zero alpha
    // exactly at the rim.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.1, 0.05, 0, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.05, 0, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

} // namespace resgen
