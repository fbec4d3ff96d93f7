// The level pieces: bricks, battens, boxes, barrels, drums, wheels, tyres, balls, triangles,
// 7-pieces, turf and the machines.

#include "ArtRegistry.h"
#include "Materials.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace resgen {

// Draws one plank whose grain runs along its longer side; a square counts as horizontal. Grain
// offsets, waviness and the knot all come from one Rng seeded by the caller, so adding, dropping
// or reordering a draw changes everything drawn after it on that board.
void woodBoard(cairo_t* cr, double x, double y, double w, double h, const Rgb& base, std::uint64_t seed, double radius)
{
    Rng rng(seed);
    const bool alongX = w >= h;
    roundRect(cr, x, y, w, h, radius);
    if (alongX)
        fillVertical(cr, y, y + h, shade(base, 0.25), shade(base, -0.15));
    else {
        // For an upright board the shading has to run left to right, so it gets its own horizontal
        // gradient. The stops are the same as in the horizontal case, light to dark across the
        // thickness rather than along the grain.
        cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
        const Rgb a = shade(base, 0.25), b = shade(base, -0.15);
        cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, 1);
        cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, 1);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
    }
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    const double len = alongX ? w : h, thick = alongX ? h : w;
    // One grain line for about every 3.2 units of thickness, with a floor of two: a board 14 thick
    // gets 4 lines, and one 5 thick would get 1 and is raised to 2.
    const int lines = std::max(2, static_cast<int>(thick / 3.2));
    const Rgb grain = shade(base, -0.35);
    for (int i = 0; i < lines; ++i) {
        // Each line stays in the middle half of its own slot, so neighbours can't cross over at
        // their base offsets. With 14 units and 4 lines the slot is 3.5, and the first line lands
        // between 0.875 and 2.625.
        const double o = (i + 0.5 + rng.range(-0.25, 0.25)) * thick / lines;
        const double amp = rng.range(0.2, 0.7), phase = rng.range(0, 6.28);
        for (double t = 0; t <= len; t += 2) {
            // The divisor is drawn afresh at each step, so the wave trembles, and more so further
            // along, since the spread of t / 9 against t / 10 grows with t. It also means a longer
            // board uses up more draws, so the same seed gives different later lines and a
            // different knot at another length.
            const double d = o + amp * std::sin(t / rng.range(9, 10) + phase);
            if (alongX)
                (t == 0 ? cairo_move_to : cairo_line_to)(cr, x + t, y + d);
            else
                (t == 0 ? cairo_move_to : cairo_line_to)(cr, x + d, y + t);
        }
        setColor(cr, Rgb{grain.r, grain.g, grain.b, 0.45});
        cairo_set_line_width(cr, 0.5);
        cairo_stroke(cr);
    }
    // A knot appears only where there is room for it. It is centred across the thickness, placed
    // between 20% and 80% of the length, and stretched along the grain.
    if (len > 24 && thick > 6) {
        const double kx = alongX ? x + rng.range(0.2, 0.8) * w : x + w * 0.5;
        const double ky = alongX ? y + h * 0.5 : y + rng.range(0.2, 0.8) * h;
        ellipse(cr, kx, ky, alongX ? 2.2 : 1.3, alongX ? 1.3 : 2.2);
        setColor(cr, Rgb{grain.r, grain.g, grain.b, 0.6});
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
    }
    // Light top edge.
    if (alongX)
        line(cr, x + 1.5, y + 0.9, x + w - 1.5, y + 0.9, Rgb{1, 1, 1, 0.35}, 0.7);
    else
        line(cr, x + 0.9, y + 1.5, x + 0.9, y + h - 1.5, Rgb{1, 1, 1, 0.35}, 0.7);
    cairo_restore(cr);
    ink(cr, std::min(kInkWidth, std::min(w, h) * 0.18));
}

// Fills the given cell less a half-unit margin on each side, so bricks laid edge to edge keep a
// gap of one unit between their shapes.
void brick(cairo_t* cr, double x, double y, double w, double h, const Rgb& base, std::uint64_t seed)
{
    Rng rng(seed);
    roundRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 1.2);
    fillVertical(cr, y, y + h, shade(base, 0.22), shade(base, -0.18));
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 7; ++i) {
        // Fleck centres keep 2 units away from each side, so these ranges only run upwards when w
        // and h are both above 4.
        ellipse(cr, x + rng.range(2, w - 2), y + rng.range(2, h - 2), rng.range(0.5, 1.1), rng.range(0.4, 0.8));
        setColor(cr, Rgb{0.3, 0.1, 0.05, 0.25});
        cairo_fill(cr);
    }
    line(cr, x + 1.5, y + 1.3, x + w - 1.5, y + 1.3, Rgb{1, 0.9, 0.8, 0.45}, 0.8);
    cairo_restore(cr);
    // The mortar: a pale rim inside the ink.
    setColor(cr, hex(0xe8dcc0));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke_preserve(cr);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

// Expects the caller to have the outline to be filled as the current path. y0 and y1 set only the
// shading and the lit band; the area covered comes from the path itself.
void stoneFill(cairo_t* cr, double y0, double y1, std::uint64_t seed)
{
    // cairo_clip uses up the current path, so a copy is kept for the outline that is inked at the
    // end.
    cairo_path_t* path = cairo_copy_path(cr);
    fillVertical(cr, y0, y1, hex(0xc9b79a), hex(0x8a7458));
    cairo_save(cr);
    cairo_clip(cr);
    Rng rng(seed);
    double x1, yy1, x2, yy2;
    // The blotches are scattered over the bounding box of the clip, and those that fall outside
    // the real shape are cut off. This lets the function work for outlines of any form without
    // knowing their geometry.
    cairo_clip_extents(cr, &x1, &yy1, &x2, &yy2);
    // The count follows the box area, with four extra so that small shapes aren't bare: a 60 by 60
    // box gives 3600 / 60 + 4 = 64 blotches.
    const int n = static_cast<int>((x2 - x1) * (yy2 - yy1) / 60) + 4;
    for (int i = 0; i < n; ++i) {
        const double sx = rng.range(x1, x2), sy = rng.range(yy1, yy2);
        const double r = rng.range(1.5, 4.5);
        ellipse(cr, sx, sy, r * 1.3, r);
        setColor(cr, Rgb{0.45, 0.35, 0.22, 0.18});
        cairo_fill_preserve(cr);
        setColor(cr, Rgb{1, 0.95, 0.85, 0.12});
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
    }
    // A lit top band just under the upper edge.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y0 + 6);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.97, 0.85, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.97, 0.85, 0);
    cairo_set_source(cr, p);
    // Painting covers the whole clip, but the gradient's last stop is fully transparent and
    // carries on past its end, so nothing shows lower than 6 units under y0.
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    // The outline is put back only after the restore has lifted the clip; otherwise the outer half
    // of the ink stroke would be cut away. The copy belongs to this function and must be destroyed
    // here.
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    ink(cr, 1.5);
}

void turf(cairo_t* cr, double x, double y, double w, double h, std::uint64_t seed)
{
    Rng rng(seed);
    // Grass takes 35% of the height but stops growing at 10 units: a piece 20 high gets 7, one 40
    // high gets 10 rather than 14.
    const double grassH = std::min(h * 0.35, 10.0);
    // The soil starts halfway up the grass layer, so the cap painted later overlaps it and leaves
    // no gap between the blades and the earth.
    roundRect(cr, x + 0.8, y + grassH * 0.5, w - 1.6, h - grassH * 0.5 - 0.8, 3);
    fillVertical(cr, y, y + h, hex(0xa8744a), hex(0x6a4428));
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // Pebble count grows with the area: a 64 by 32 piece gives 51 + 3 = 54.
    for (int i = 0; i < static_cast<int>(w * h / 40) + 3; ++i) {
        ellipse(cr, rng.range(x, x + w), rng.range(y + grassH, y + h), rng.range(0.8, 2.0), rng.range(0.6, 1.4));
        setColor(cr, Rgb{0.3, 0.18, 0.08, 0.35});
        cairo_fill(cr);
    }
    cairo_restore(cr);
    ink(cr, 1.4);
    // The grass cap with blades along its top.
    cairo_new_path(cr);
    cairo_move_to(cr, x + 0.8, y + grassH);
    // The top edge is a zigzag with one blade every 3 units: up to a random tip 0.5 to 2.5 below
    // the top of the piece, then down to a fixed valley at 45% of the grass height.
    for (double t = 0; t <= w - 1.6; t += 3) {
        const double bx = x + 0.8 + t;
        const double tip = y + rng.range(0.5, 2.5);
        cairo_line_to(cr, bx + 1.5, tip);
        cairo_line_to(cr, bx + 3, y + grassH * 0.45);
    }
    cairo_line_to(cr, x + w - 0.8, y + grassH);
    // The lower edge returns from right to left with both control points 2 units down, which makes
    // the grass sag over the soil by 1.5 units at the middle.
    cairo_curve_to(cr, x + w * 0.7, y + grassH + 2, x + w * 0.3, y + grassH + 2, x + 0.8, y + grassH);
    cairo_close_path(cr);
    solid(cr, y, y + grassH + 2, hex(0xa8f060), hex(0x3c9a28), 1.2);
}

// Shades the current path with a bright top, a near-base tone at 45% and a dark foot. The path is
// kept after the fill, so callers can ink the same outline straight away; a caller that doesn't
// want it must clear it.
void metalFill(cairo_t* cr, double y0, double y1, const Rgb& base)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    const Rgb a = shade(base, 0.5), b = shade(base, 0.1), c = shade(base, -0.3);
    cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.45, b.r, b.g, b.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 1);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

namespace {

const Rgb kYellowWood = hex(0xf2c050);
const Rgb kBrownWood = hex(0xa8683a);
const Rgb kCrateWood = hex(0xd89a52);

// The format must take exactly one int. The result is cut to 47 characters if longer, which the
// short image names built here don't approach.
std::string num(const char* fmt, int i)
{
    char buf[48];
    std::snprintf(buf, sizeof buf, fmt, i);
    return buf;
}

// Built from back to front: a dark backing, three horizontal boards, an optional diagonal brace,
// the frame, then the nails. Each layer hides the raw ends of the one before, so the order
// matters. The seed is offset for each board to give them different grain.
void crate(cairo_t* cr, double w, double h, const Rgb& wood, std::uint64_t seed, bool cross)
{
    const double m = 1.0;
    roundRect(cr, m, m, w - 2 * m, h - 2 * m, 2);
    fillVertical(cr, 0, h, shade(wood, -0.3), shade(wood, -0.45));
    cairo_new_path(cr);
    const int boards = 3;
    // Frame thickness depends on the width alone, and never drops below 3: a crate 60 wide gets
    // 7.8, while one 20 wide would get 2.6 and is raised to 3.
    const double frame = std::max(3.0, w * 0.13);
    for (int i = 0; i < boards; ++i) {
        // The boards share the height between the frame rails. For a 60 by 60 crate that is 44.4 /
        // 3 = 14.8 each, at y = 7.8, 22.6 and 37.4. Sideways they reach 0.4 of the frame thickness
        // under the posts, so no gap shows at their ends.
        const double bh = (h - 2 * frame) / boards;
        woodBoard(cr, m + frame * 0.6, frame + i * bh, w - 2 * m - frame * 1.2, bh, wood, seed + i, 0.6);
    }
    if (cross) {
        cairo_save(cr);
        cairo_translate(cr, w / 2, h / 2);
        // Since y points down, the positive angle takes the brace from top left to bottom right.
        // Its length is the diagonal of the inner opening: 44.4 by 44.4 gives 45 degrees and about
        // 62.8 units. The corners that overrun are covered by the frame.
        cairo_rotate(cr, std::atan2(h - 2 * frame, w - 2 * frame));
        const double len = std::hypot(w - 2 * frame, h - 2 * frame);
        woodBoard(cr, -len / 2, -frame * 0.45, len, frame * 0.9, shade(wood, 0.05), seed + 9, 0.6);
        cairo_restore(cr);
    }
    // The frame: four boards around the edge.
    woodBoard(cr, m, m, w - 2 * m, frame, shade(wood, -0.05), seed + 20, 1.2);
    woodBoard(cr, m, h - m - frame, w - 2 * m, frame, shade(wood, -0.05), seed + 21, 1.2);
    // The posts run half a unit into the rails at both ends to close the seam. In a crate 60 high
    // with a 7.8 frame, the rails end at 8.8 and begin again at 51.2, and the post spans 8.3 to
    // 51.7.
    woodBoard(cr, m, m + frame - 0.5, frame, h - 2 * m - 2 * frame + 1, shade(wood, -0.1), seed + 22, 0.8);
    woodBoard(cr, w - m - frame, m + frame - 0.5, frame, h - 2 * m - 2 * frame + 1, shade(wood, -0.1), seed + 23, 0.8);
    for (double cx : {m + frame / 2, w - m - frame / 2}) {
        for (double cy : {m + frame / 2, h - m - frame / 2}) {
            ellipse(cr, cx, cy, 0.9, 0.9);
            setColor(cr, hex(0x5a4a40));
            cairo_fill(cr);
        }
    }
}

void barrel(cairo_t* cr, double w, double h, const Rgb& wood, const Rgb& hoop, std::uint64_t seed)
{
    const double bulge = w * 0.06;
    // The outline is needed twice, once to fill and clip and once to ink, and the clip uses it up,
    // so it is kept as a lambda that rebuilds it. The sides bow out yet stay in the image: at a
    // width of 50 they go from x = 46 at the ends to 49.45 at mid-height.
    auto body = [&]() {
        cairo_new_path(cr);
        cairo_move_to(cr, bulge + 1, 1.5);
        cairo_line_to(cr, w - bulge - 1, 1.5);
        cairo_curve_to(cr, w + bulge * 0.2, h * 0.3, w + bulge * 0.2, h * 0.7, w - bulge - 1, h - 1.5);
        cairo_line_to(cr, bulge + 1, h - 1.5);
        cairo_curve_to(cr, -bulge * 0.2, h * 0.7, -bulge * 0.2, h * 0.3, bulge + 1, 1.5);
        cairo_close_path(cr);
    };
    body();
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    // The light band sits at 35% of the width with darker edges on both sides, which makes the
    // flat shape read as round.
    const Rgb a = shade(wood, -0.25), b = shade(wood, 0.3), c = shade(wood, -0.35);
    cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.35, b.r, b.g, b.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 1);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_save(cr);
    cairo_clip(cr);
    Rng rng(seed);
    const int staves = 5;
    for (int i = 1; i < staves; ++i) {
        const double sx = w * i / staves;
        cairo_move_to(cr, sx, 0);
        // Seams bow away from the centre line in proportion to their distance from it, which
        // follows the bulge. At a width of 50 the seam at x = 10 has its control points 1.8
        // further left.
        cairo_curve_to(cr, sx + (sx - w / 2) * 0.12, h * 0.35, sx + (sx - w / 2) * 0.12, h * 0.65, sx, h);
        setColor(cr, Rgb{kInk.r, kInk.g, kInk.b, 0.45});
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 6; ++i) {
        const double gx = rng.range(2, w - 2), gy = rng.range(3, h - 3);
        line(cr, gx, gy, gx + rng.range(-0.4, 0.4), gy + rng.range(3, 7), Rgb{0.3, 0.15, 0.05, 0.25}, 0.5);
    }
    for (double hy : {h * 0.2, h * 0.8}) {
        // The hoops are plain rectangles wider than the barrel; the clip trims their ends to the
        // curved sides.
        cairo_rectangle(cr, -1, hy - 2.2, w + 2, 4.4);
        metalFill(cr, hy - 2.2, hy + 2.2, hoop);
        // metalFill leaves the rectangle as the current path, so it is dropped before the edge
        // lines and rivets are drawn.
        cairo_new_path(cr);
        line(cr, -1, hy - 2.2, w + 1, hy - 2.2, kInk, 0.8);
        line(cr, -1, hy + 2.2, w + 1, hy + 2.2, kInk, 0.8);
        for (double rx : {w * 0.2, w * 0.5, w * 0.8}) {
            ellipse(cr, rx, hy, 0.7, 0.7);
            setColor(cr, shade(hoop, -0.5));
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    // The outline is drawn after the clip is gone, so that the full width of the stroke shows and
    // it covers the cut ends of the hoops.
    body();
    ink(cr, 1.4);
    gloss(cr, w * 0.32, h * 0.5, w * 0.07, h * 0.3, 0.3);
}

void oilDrum(cairo_t* cr, double w, double h)
{
    const Rgb red = hex(0xd8402c);
    roundRect(cr, 1, 2, w - 2, h - 4, 3);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.55, 0.12, 0.08, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.35, 1.0, 0.45, 0.35, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.45, 0.08, 0.05, 1);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    ink(cr, 1.4);
    // Each rib is a dark line with a thin light one 1.2 above it, which gives the look of a raised
    // ridge lit from the top.
    for (double ry : {h * 0.34, h * 0.66}) {
        line(cr, 2, ry, w - 2, ry, shade(red, -0.5), 1.6);
        line(cr, 2, ry - 1.2, w - 2, ry - 1.2, Rgb{1, 0.8, 0.7, 0.5}, 0.6);
    }
    // Rims top and bottom.
    for (double ry : {3.0, h - 3.0}) {
        roundRect(cr, 0.5, ry - 2, w - 1, 4, 1.5);
        metalFill(cr, ry - 2, ry + 2, hex(0x9aa0a8));
        ink(cr, 1.0);
    }
    // A drum skin star, the drum's own sign.
    const double cx = w / 2, cy = h / 2, s = std::min(w, h) * 0.16;
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, alternating between the full radius and 45% of it, make
        // five points. Starting at minus 90 degrees puts the first point at the top, as y runs
        // down. On a 40 by 50 drum the radii are 6.4 and 2.88.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = (i % 2) ? s * 0.45 : s;
        (i == 0 ? cairo_move_to : cairo_line_to)(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
    solid(cr, cy - s, cy + s, hex(0xfff2a0), hex(0xffc030), 0.9);
    gloss(cr, w * 0.3, h * 0.5, w * 0.07, h * 0.32, 0.35);
}

// The radius comes from the width only, with the height used just for centring, so the image has
// to be at least as high as it is wide for the wheel to fit.
void gearWheel(cairo_t* cr, double w, double h)
{
    const double cx = w / 2, cy = h / 2, r = w / 2 - 1;
    const int teeth = 12;
    cairo_new_path(cr);
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * 2 * M_PI / (teeth * 4);
        // Each tooth takes four corners 7.5 degrees apart: two on the outer radius, then two at
        // 84% of it. That yields a flat top, a sloping flank, a flat gap and a slope up to the
        // next tooth.
        const double rr = (i % 4 < 2) ? r : r * 0.84;
        (i == 0 ? cairo_move_to : cairo_line_to)(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
    fillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.4, hex(0xe0e4ea), hex(0x70788a));
    ink(cr, 1.3);
    ellipse(cr, cx, cy, r * 0.62, r * 0.62);
    fillRadial(cr, cx - 3, cy - 3, r, hex(0xffd870), hex(0xd08a20));
    ink(cr, 1.1);
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2 + M_PI / 4;
        ellipse(cr, cx + std::cos(a) * r * 0.38, cy + std::sin(a) * r * 0.38, r * 0.1, r * 0.1);
        setColor(cr, hex(0x8a5a10));
        cairo_fill(cr);
    }
    ellipse(cr, cx, cy, r * 0.16, r * 0.16);
    fillRadial(cr, cx - 1, cy - 1, r * 0.2, hex(0xffffff), hex(0x707070));
    ink(cr, 0.9);
}

// Stacks discs from the largest to the smallest, so each one covers the middle of the last:
// rubber, inner ring, hub, bolts and cap. As in gearWheel, the radius follows the width alone. The
// hub colour is what sets the registered tyres apart.
void tyre(cairo_t* cr, double w, double h, const Rgb& hub)
{
    const double cx = w / 2, cy = h / 2, r = w / 2 - 1;
    ellipse(cr, cx, cy, r, r);
    fillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.4, hex(0x5a5a62), hex(0x18181c));
    ink(cr, 1.5);
    // Tread blocks around the rim.
    const int blocks = 18;
    for (int i = 0; i < blocks; ++i) {
        const double a = i * 2 * M_PI / blocks;
        // Blocks repeat every 20 degrees and span 9 of them. The outer edge is turned by 0.08
        // radians, about 4.6 degrees, against the inner one, so each block leans instead of
        // pointing straight out.
        const double a2 = a + M_PI / blocks * 0.9;
        cairo_move_to(cr, cx + std::cos(a) * r * 0.84, cy + std::sin(a) * r * 0.84);
        cairo_line_to(cr, cx + std::cos(a + 0.08) * r * 0.99, cy + std::sin(a + 0.08) * r * 0.99);
        cairo_line_to(cr, cx + std::cos(a2) * r * 0.99, cy + std::sin(a2) * r * 0.99);
        cairo_line_to(cr, cx + std::cos(a2 - 0.08) * r * 0.84, cy + std::sin(a2 - 0.08) * r * 0.84);
        cairo_close_path(cr);
        setColor(cr, hex(0x2a2a30));
        cairo_fill_preserve(cr);
        setColor(cr, hex(0x101012));
        cairo_set_line_width(cr, 0.5);
        cairo_stroke(cr);
    }
    ellipse(cr, cx, cy, r * 0.55, r * 0.55);
    fillRadial(cr, cx, cy, r * 0.55, hex(0x202024), hex(0x3a3a40));
    ink(cr, 1.0);
    ellipse(cr, cx, cy, r * 0.42, r * 0.42);
    fillRadial(cr, cx - r * 0.15, cy - r * 0.15, r * 0.5, shade(hub, 0.5), shade(hub, -0.3));
    ink(cr, 1.0);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        ellipse(cr, cx + std::cos(a) * r * 0.26, cy + std::sin(a) * r * 0.26, r * 0.05, r * 0.05);
        setColor(cr, hex(0x303030));
        cairo_fill(cr);
    }
    ellipse(cr, cx, cy, r * 0.1, r * 0.1);
    setColor(cr, hex(0xf0f0f0));
    cairo_fill_preserve(cr);
    ink(cr, 0.7);
    // With y pointing down, 198 to 252 degrees is the upper left, the same side as the highlights
    // of the radial fills. cairo_arc would draw a joining line from any leftover current point, so
    // the path must be empty here.
    cairo_arc(cr, cx, cy, r * 0.9, M_PI * 1.1, M_PI * 1.4);
    setColor(cr, Rgb{1, 1, 1, 0.25});
    cairo_set_line_width(cr, r * 0.06);
    cairo_stroke(cr);
}

void ball(cairo_t* cr, double w, double h)
{
    const double cx = w / 2, cy = h / 2, r = w / 2 - 1;
    ellipse(cr, cx, cy, r, r);
    fillRadial(cr, cx - r * 0.35, cy - r * 0.35, r * 1.5, hex(0xff8a6a), hex(0xb01e1e));
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // The lower edge of the band is the upper one shifted down by 0.45 r, so the band keeps an
    // even height. Its ends lie on x = cx - r and cx + r, beyond the circle at those heights, and
    // the clip trims them.
    cairo_move_to(cr, cx - r, cy - r * 0.2);
    cairo_curve_to(cr, cx - r * 0.3, cy + r * 0.3, cx + r * 0.3, cy + r * 0.3, cx + r, cy - r * 0.2);
    cairo_line_to(cr, cx + r, cy + r * 0.25);
    cairo_curve_to(cr, cx + r * 0.3, cy + r * 0.75, cx - r * 0.3, cy + r * 0.75, cx - r, cy + r * 0.25);
    cairo_close_path(cr);
    setColor(cr, Rgb{1, 0.95, 0.7, 0.9});
    cairo_fill(cr);
    cairo_restore(cr);
    ink(cr, 1.4);
    gloss(cr, cx - r * 0.35, cy - r * 0.45, r * 0.3, r * 0.2, 0.7);
}

// When apexUp is set, rightCorner is ignored. Otherwise 31 puts the right angle at the top right,
// and any other value puts it at the top left.
void triangle(cairo_t* cr, double w, double h, const Rgb& base, bool apexUp, int rightCorner)
{
    cairo_new_path(cr);
    const double m = 1.0;
    if (apexUp) {
        cairo_move_to(cr, w / 2, m);
        cairo_line_to(cr, w - m, h - m);
        cairo_line_to(cr, m, h - m);
    } else if (rightCorner == 31) {
        // Right angle at the top right: (-w/2, h/2), (w/2, -h/2), (w/2, h/2) in y-up.
        cairo_move_to(cr, m, m);
        cairo_line_to(cr, w - m, m);
        cairo_line_to(cr, w - m, h - m);
    } else {
        cairo_move_to(cr, m, m);
        cairo_line_to(cr, w - m, m);
        cairo_line_to(cr, m, h - m);
    }
    cairo_close_path(cr);
    // Kept for the final ink, because the clip for the stripes uses up the path.
    cairo_path_t* path = cairo_copy_path(cr);
    fillVertical(cr, 0, h, shade(base, 0.3), shade(base, -0.2));
    cairo_save(cr);
    cairo_clip(cr);
    // Each stripe drops from (t, 0) to (t - h, h), so t has to run up to w + h for the stripes to
    // reach the bottom right corner. At 40 by 40 that gives 16 stripes, from t = 4 to 79.
    for (double t = 4; t < w + h; t += 5) {
        line(cr, t, 0, t - h, h, Rgb{1, 1, 1, 0.12}, 1.2);
    }
    cairo_restore(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    ink(cr, 1.5);
}

void sevenPiece(cairo_t* cr, double w, double h, bool barLeft)
{
    const double t = 14;
    const Rgb wood = hex(0xc8804a);
    // The post starts above the lower edge of the bar and the bar is drawn second, so it hides the
    // joint: the post begins at y = 13 and the bar ends at 14.5. barLeft chooses the side of the
    // post; the bar always spans the full width.
    woodBoard(cr, barLeft ? 0.5 : w - t - 0.5, t - 1, t, h - t + 0.5, shade(wood, -0.08), 71, 1.2);
    woodBoard(cr, 0.5, 0.5, w - 1, t, wood, 72, 1.2);
    // One nail sits over the middle of the post and the other 5 units from the free end of the
    // bar.
    for (double x : {barLeft ? t / 2 : w - t / 2, barLeft ? w - 5 : 5.0}) {
        ellipse(cr, x, t / 2, 1.1, 1.1);
        setColor(cr, hex(0x5a4a40));
        cairo_fill(cr);
    }
}

// Converts a shape listed in y-up points relative to the centre to a Cairo path.
void polyUp(cairo_t* cr, double cx, double cy, std::initializer_list<std::pair<double, double>> pts)
{
    // Only adds a closed subpath, without clearing the path or painting, so several calls can
    // build up one shape. The caller has to start from a clean path.
    bool first = true;
    for (const auto& p : pts) {
        (first ? cairo_move_to : cairo_line_to)(cr, cx + p.first, cy - p.second);
        first = false;
    }
    cairo_close_path(cr);
}

// Sizes are fixed at 140 units each way and w and h only place the centre, so a smaller image
// would cut off the arms.
void roodCross(cairo_t* cr, double w, double h)
{
    const double cx = w / 2, cy = h / 2;
    woodBoard(cr, cx - 70, cy - 5, 140, 10, kYellowWood, 81, 2);
    woodBoard(cr, cx - 5, cy - 70, 10, 140, shade(kYellowWood, -0.05), 82, 2);
    ellipse(cr, cx, cy, 10, 10);
    metalFill(cr, cy - 10, cy + 10, hex(0x8890a0));
    ink(cr, 1.3);
    ellipse(cr, cx, cy, 3.5, 3.5);
    setColor(cr, hex(0x404450));
    cairo_fill(cr);
}

void scoop(cairo_t* cr, double w, double h)
{
    const double cx = w / 2, cy = h / 2;
    const Rgb wood = hex(0xd89048);
    cairo_new_path(cr);
    // The bowl is three four-sided pieces, left wall, floor and right wall, that share their
    // slanted edges at the corners. All three are listed in the same turning direction, so under
    // the winding rule they add up rather than cancel.
    polyUp(cr, cx, cy, {{-54.5, -27.25}, {-41.5, -54.5}, {-34.4289, -47.4289}, {-47.4289, -20.1789}});
    polyUp(cr, cx, cy, {{-41.5, -54.5}, {41.5, -54.5}, {34.4289, -47.4289}, {-34.4289, -47.4289}});
    polyUp(cr, cx, cy, {{41.5, -54.5}, {54.5, -27.25}, {47.4289, -20.1789}, {34.4289, -47.4289}});
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The shading range matches the bowl: its points lie between 20.18 and 54.5 units below the
    // centre once y is flipped.
    solid(cr, cy + 20, cy + 54.5, shade(wood, 0.25), shade(wood, -0.25), 1.3);
    // The stem runs down through the bowl to its bottom, as its body does: the bowl has two halves.
    woodBoard(cr, cx - 5, cy - 54.5, 10, 109, wood, 91, 1.5);
    ellipse(cr, cx, cy - 54.5 + 5, 5, 5);
    metalFill(cr, cy - 54.5, cy - 44.5, hex(0x8890a0));
    ink(cr, 1.0);
}

void sinker(cairo_t* cr, double w, double h)
{
    const double cx = w / 2, cy = h / 2;
    // The handle is 68 long and starts 25.5 above the centre, while the head drawn over it ends at
    // 24.5 above, so one unit of overlap hides the joint. These sizes are fixed too; w and h only
    // centre the piece.
    woodBoard(cr, cx - 6, cy - 42.5 + 17, 12, 85 - 17, hex(0xb87040), 95, 1.5);
    woodBoard(cr, cx - 28, cy - 42.5, 56, 18, hex(0xe0a050), 96, 2);
    // The disc is centred 6 units above the foot of the handle, so with its radius of 6 it just
    // touches the bottom.
    ellipse(cr, cx, cy + 42.5 - 6, 6, 6);
    metalFill(cr, cy + 36.5 - 6, cy + 42.5, hex(0x8890a0));
    ink(cr, 1.0);
}

void carBody(cairo_t* cr, double w, double h)
{
    const Rgb paint = hex(0x3a9ad8);
    roundRect(cr, 1, h * 0.28, w - 2, h * 0.72 - 1, 4);
    solid(cr, h * 0.28, h, shade(paint, 0.35), shade(paint, -0.3), 1.4);
    // The cabin, and its window kept inside it at any height.
    const double cabin = h * 0.45 - 1;
    // The cabin reaches down to 45% of the height while the body starts at 28%, so the two overlap
    // and the cabin, painted later, stands in front.
    roundRect(cr, w * 0.58, 1, w * 0.3, cabin, 3);
    solid(cr, 1, h * 0.45, shade(paint, 0.3), shade(paint, -0.1), 1.3);
    // The window takes the middle 60% of the cabin height. At a height of 40 the cabin is 17 high
    // and the window runs from 4.4 to 14.6.
    roundRect(cr, w * 0.62, 1 + cabin * 0.2, w * 0.22, cabin * 0.6, 2);
    solid(cr, 1 + cabin * 0.2, 1 + cabin * 0.8, hex(0xe8f8ff), hex(0x90c8e8), 0.9);
    line(cr, 6, h * 0.45, w * 0.54, h * 0.45, Rgb{1, 1, 1, 0.35}, 1.2);
    ellipse(cr, w - 4, h * 0.62, 2.2, 2.0);
    setColor(cr, hex(0xfff080));
    cairo_fill_preserve(cr);
    ink(cr, 0.8);
}

} // namespace

// Ties each image name to a painter that takes the context and the image size. Nothing is drawn
// here. The names are the keys for the art, and the fixed seeds give each piece its own pattern,
// so changing a seed changes how that image looks.
void registerPieces(ArtRegistry& r)
{
    const Rgb brickColors[5] = {hex(0xd8643a), hex(0xc85838), hex(0xe07848), hex(0xc0603c), hex(0xd86c44)};
    for (int i = 0; i < 5; ++i) {
        const Rgb c = brickColors[i];
        // Colour and index are captured by value, because the painter may run after this
        // function's locals are gone. The loop yields block_00 to block_04 with seeds 300 to 304,
        // and the blockv set uses 310 to 314.
        r.add(num("block_%02d.png", i), [c, i](cairo_t* cr, double w, double h) { brick(cr, 0, 0, w, h, c, 300 + i); });
        r.add(num("blockv_%02d.png", i),
              [c, i](cairo_t* cr, double w, double h) { brick(cr, 0, 0, w, h, c, 310 + i); });
    }
    // Makes a painter for a single plank that fills the image less half a unit at each side. The
    // grain direction isn't passed in: woodBoard takes it from the image's proportions, whatever
    // the name says.
    auto board = [](Rgb c, std::uint64_t seed) {
        return [c, seed](cairo_t* cr, double w, double h) { woodBoard(cr, 0.5, 0.5, w - 1, h - 1, c, seed, 1.5); };
    };
    r.add("batten_v_yellow.png", board(kYellowWood, 401));
    r.add("batten_h_yellow.png", board(kYellowWood, 402));
    r.add("batten_v_brown.png", board(kBrownWood, 403));
    r.add("batten_h_brown.png", board(kBrownWood, 404));
    r.add("batten_v.png", board(hex(0xd09858), 405));
    r.add("batten_h.png", board(hex(0xd09858), 406));
    r.add("box2_wood-01.png", board(hex(0xc08048), 407));
    r.add("join_batten.png", board(hex(0xe8b048), 408));
    r.add("join_v.png", board(kYellowWood, 409));
    r.add("woodBox.png", [](cairo_t* cr, double w, double h) { crate(cr, w, h, kCrateWood, 501, true); });
    r.add("woodBox_2.png", [](cairo_t* cr, double w, double h) { crate(cr, w, h, hex(0xc8a070), 502, false); });
    r.add("woodBox_3.png", [](cairo_t* cr, double w, double h) { crate(cr, w, h, hex(0xe0a860), 503, true); });
    r.add("box_min.png", [](cairo_t* cr, double w, double h) { crate(cr, w, h, hex(0xd0985a), 504, false); });
    r.add("Barrel.png", [](cairo_t* cr, double w, double h) { barrel(cr, w, h, hex(0xb8733a), hex(0x7a808a), 601); });
    r.add("Barrel_2.png", [](cairo_t* cr, double w, double h) { barrel(cr, w, h, hex(0x8a5a34), hex(0xc09040), 602); });
    r.add("drum.png", [](cairo_t* cr, double w, double h) { oilDrum(cr, w, h); });
    r.add("wheel.png", [](cairo_t* cr, double w, double h) { gearWheel(cr, w, h); });
    r.add("tyre.png", [](cairo_t* cr, double w, double h) { tyre(cr, w, h, hex(0xc0c4cc)); });
    r.add("tyre_2.png", [](cairo_t* cr, double w, double h) { tyre(cr, w, h, hex(0xf0b030)); });
    r.add("carWheel.png", [](cairo_t* cr, double w, double h) { tyre(cr, w, h, hex(0xe04040)); });
    r.add("ball.png", [](cairo_t* cr, double w, double h) { ball(cr, w, h); });
    r.add("triangle_yellow.png", [](cairo_t* cr, double w, double h) { triangle(cr, w, h, hex(0xf8c838), true, 0); });
    r.add("triangleMin.png", [](cairo_t* cr, double w, double h) { triangle(cr, w, h, hex(0x58b8e8), true, 0); });
    r.add("triangleMax.png", [](cairo_t* cr, double w, double h) { triangle(cr, w, h, hex(0x88d050), true, 0); });
    r.add("tripod_left.png", [](cairo_t* cr, double w, double h) { triangle(cr, w, h, hex(0xe88848), false, 31); });
    r.add("tripod_right.png", [](cairo_t* cr, double w, double h) { triangle(cr, w, h, hex(0xe88848), false, 32); });
    r.add("7_R.png", [](cairo_t* cr, double w, double h) { sevenPiece(cr, w, h, true); });
    r.add("7_L.png", [](cairo_t* cr, double w, double h) { sevenPiece(cr, w, h, false); });
    r.add("sod_0.png", [](cairo_t* cr, double w, double h) { turf(cr, 0, 0, w, h, 701); });
    r.add("join_rood.png", [](cairo_t* cr, double w, double h) { roodCross(cr, w, h); });
    r.add("join_put.png", [](cairo_t* cr, double w, double h) { scoop(cr, w, h); });
    r.add("join_sinker.png", [](cairo_t* cr, double w, double h) { sinker(cr, w, h); });
    r.add("nail.png", [](cairo_t* cr, double w, double h) {
        ellipse(cr, w / 2, h / 2, w / 2 - 0.6, h / 2 - 0.6);
        fillRadial(cr, w / 2 - 1, h / 2 - 1, w, hex(0xf0f0f4), hex(0x606878));
        ink(cr, 0.9);
    });
    r.add("elevtor_box.png", [](cairo_t* cr, double w, double h) {
        roundRect(cr, 0.7, 0.7, w - 1.4, h - 1.4, 2);
        metalFill(cr, 0, h, hex(0x8aa0b8));
        ink(cr, 1.3);
        // Slanted stripes every 8 units, each leaning 4 to the right: a box 40 wide gets them at x
        // = 6, 14, 22 and 30.
        for (double x = 6; x < w - 3; x += 8) {
            line(cr, x, 3, x + 4, h - 3, Rgb{0.95, 0.8, 0.2, 0.9}, 2.2);
        }
        // The outline is built and inked a second time so that it lies on top of the stripes.
        roundRect(cr, 0.7, 0.7, w - 1.4, h - 1.4, 2);
        ink(cr, 1.3);
    });
    r.add("car-back.png", [](cairo_t* cr, double w, double h) { carBody(cr, w, h); });
    r.add("img-13-2.png", [](cairo_t* cr, double w, double h) {
        ellipse(cr, w / 2, h / 2, w / 2 - 1, h / 2 - 1);
        metalFill(cr, 0, h, hex(0x9098a8));
        ink(cr, 1.2);
        ellipse(cr, w / 2, h / 2, w / 4, h / 4);
        setColor(cr, hex(0x383c48));
        cairo_fill_preserve(cr);
        ink(cr, 0.8);
    });
}

} // namespace resgen
