// Scenery pictures. Where a level builds a solid outline from a picture, the picture is drawn
// from that same outline, so what the player sees is what the eggs stand on.

#include "ArtRegistry.h"
#include "Materials.h"

#include "shape/Outlines.h"

#include <cmath>
#include <utility>
#include <vector>

namespace resgen {

namespace {

using Pts = std::vector<std::pair<double, double>>;

// The polygon of a solid outline the picture shares with its body.
Pts drawn(const shape::Outline<double>& outline) { return shape::corners<std::pair<double, double>>(outline); }

// Adds a polygon given in y-up points relative to the picture's centre.
void poly(cairo_t* cr, double w, double h, const Pts& pts)
{
    // The first point must open a new subpath with a move; a line would tie the polygon to
    // whatever the path already held. Nothing is cleared here, so the callers start a new path
    // first.
    bool first = true;
    for (const auto& p : pts) {
        // Moves the origin from the centre to the top left and turns y over: with w = 100 and h =
        // 60, (-50, 30) becomes (0, 0) and (10, -30) becomes (60, 60).
        const double x = w / 2 + p.first, y = h / 2 - p.second;
        (first ? cairo_move_to : cairo_line_to)(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
}

// Paints one closed stone outline. stoneFill is given the picture's full height, not the polygon's
// own, so two stones in one picture, as in img-7.png, work from the same range of 0 to h.
void stone(cairo_t* cr, double w, double h, const Pts& pts, std::uint64_t seed)
{
    cairo_new_path(cr);
    poly(cr, w, h, pts);
    stoneFill(cr, 0, h, seed);
}

// A grass lip along one straight top edge, given in y-up relative points.
void grassEdge(cairo_t* cr, double w, double h, double x0, double x1, double yUp, std::uint64_t seed)
{
    // The lip is traced from left to right and closed along a sagging underside. x0 must be
    // smaller than x1: with the two swapped the loop below would end at once and leave no blades.
    Rng rng(seed);
    const double y = h / 2 - yUp;
    const double a = w / 2 + x0, b = w / 2 + x1;
    cairo_new_path(cr);
    cairo_move_to(cr, a, y + 5);
    // Blades are 3 wide, and stopping 1 short of b avoids a sliver at the end. An edge 8 wide gets
    // blades at 0, 3 and 6; the last would come down at 9, so min pulls it back to 8.
    for (double t = a; t < b - 1; t += 3) {
        cairo_line_to(cr, t + 1.5, y - rng.range(1.5, 3.5));
        cairo_line_to(cr, std::min(b, t + 3), y + 0.5);
    }
    cairo_line_to(cr, b, y + 5);
    // Control points at y + 6.5 make the underside sag to y + 6.125 at its middle. As the tips
    // rise no higher than y - 3.5, the whole lip fits the range handed to solid.
    cairo_curve_to(cr, b - (b - a) * 0.3, y + 6.5, a + (b - a) * 0.3, y + 6.5, a, y + 5);
    cairo_close_path(cr);
    solid(cr, y - 3.5, y + 6.5, hex(0xb0f468), hex(0x3c9a28), 1.1);
}

// Fills the outline, lays wavy grain over it and inks the edge last, so that the grain cannot run
// across the ink.
void woodPoly(cairo_t* cr, double w, double h, const Pts& pts, const Rgb& base, std::uint64_t seed)
{
    cairo_new_path(cr);
    poly(cr, w, h, pts);
    // cairo_clip uses up the current path and cairo_restore does not bring it back, so a copy is
    // kept for the outline. The copy is owned here and has to be destroyed once it is appended.
    cairo_path_t* path = cairo_copy_path(cr);
    fillVertical(cr, 0, h, shade(base, 0.25), shade(base, -0.2));
    cairo_save(cr);
    // The grain lines run across the whole picture; this clip is what trims them to the polygon.
    // It needs the path to be still in place after fillVertical.
    cairo_clip(cr);
    Rng rng(seed);
    for (double y = 2; y < h; y += 3.4) {
        cairo_move_to(cr, 0, y);
        // A fresh random phase for each point makes the line tremble as it follows the sine, yet
        // it strays at most 0.6 from y. Changing the 4-point step also changes how many random
        // numbers a line uses up.
        for (double x = 0; x <= w; x += 4) cairo_line_to(cr, x, y + 0.6 * std::sin(x / 9 + rng.range(0, 0.5)));
        setColor(cr, Rgb{0.3, 0.15, 0.05, 0.22});
        cairo_set_line_width(cr, 0.5);
        cairo_stroke(cr);
    }
    // The clip must go before inking, or it would cut away the half of the stroke that lies
    // outside the polygon.
    cairo_restore(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    ink(cr, 1.4);
}

void metalPoly(cairo_t* cr, double w, double h, const Pts& pts, const Rgb& base)
{
    cairo_new_path(cr);
    poly(cr, w, h, pts);
    // The gradient spans the picture from left to right rather than the polygon, so separate
    // pieces, such as the two elevator walls, take their tones from one common sweep.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    const Rgb a = shade(base, 0.4), b = shade(base, -0.3);
    cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.5, base.r, base.g, base.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, 1);
    cairo_set_source(cr, p);
    // Preserving the path matters: a plain cairo_fill would clear it and leave ink no outline to
    // trace.
    cairo_fill_preserve(cr);
    // The context keeps its own reference to the pattern, so this one can be released.
    cairo_pattern_destroy(p);
    ink(cr, 1.3);
}

// Sets dots down a column, including y1 when a step lands on it: 5 to 45 by 10 gives five. The
// step must be above zero, or the loop would not end; a y0 beyond y1 draws nothing.
void rivets(cairo_t* cr, double x, double y0, double y1, double step)
{
    for (double y = y0; y <= y1; y += step) {
        ellipse(cr, x, y, 0.9, 0.9);
        setColor(cr, hex(0x404858));
        cairo_fill(cr);
    }
}

void elevator(cairo_t* cr, double w, double h)
{
    // The shaft behind the walls: dark glass with two guide rails.
    cairo_rectangle(cr, 23, 2, w - 36, h - 4);
    fillVertical(cr, 0, h, hex(0x2a3450, 0.35), hex(0x1a2030, 0.55));
    cairo_new_path(cr);
    for (double x : {w / 2 - 7, w / 2 + 17}) line(cr, x, 4, x, h - 4, Rgb{0.7, 0.75, 0.85, 0.5}, 1.2);
    // The walls as the level builds them: the left one stands on a ramp's foot and carries the cap
    // with a cup for an egg, a funnel into the slot with its ledges, and below them a room with a
    // floor carried by the right wall.
    using namespace shape::shaft;
    const Pts left = drawn(shape::shaftLeftOutline(w, h));
    const Pts right = drawn(shape::shaftRightOutline(w, h));
    metalPoly(cr, w, h, left, hex(0x8aa0b8));
    metalPoly(cr, w, h, right, hex(0x8aa0b8));
    rivets(cr, kCapOverhang + 6, kCapDepth + 6, h - kWallOnRamp - 6, 12);
    rivets(cr, w - 7.5, 6, h - 6, 12);
    // Hazard stripes on the lips.
    for (double y : {h - kLipTop + 3, h - kLipBottom - 3}) {
        line(cr, 22, y, 30, y, hex(0xf0c020), 2.0);
        line(cr, w - 18, y, w - 8, y, hex(0xf0c020), 2.0);
    }
}

void house(cairo_t* cr, double w, double h)
{
    const double by = h; // bottom in y-down
    // Turns a height above the bottom into y-down: with h = 110, Y(77) is 33. Most parts hang on
    // this, while the roof's apex is fixed near the top, so a taller picture gets a steeper roof,
    // not higher floors.
    auto Y = [&](double up) { return by - up; };
    // Walls.
    cairo_rectangle(cr, 4, Y(77), w - 18, 77 - 1);
    // The walls end at h - 1, which leaves room for the lower half of the ink line inside the
    // picture.
    fillVertical(cr, Y(77), by, hex(0xfff0d0), hex(0xe8c890));
    ink(cr, 1.4);
    // Roof from the eave over the apex to the right eave.
    cairo_move_to(cr, 0.8, Y(77) + 1);
    cairo_line_to(cr, 31, 1.2);
    // The right eave sits 2 lower than the left one. The way back runs 5 below the eaves and 6.8
    // below the apex, which gives the roof its thickness.
    cairo_line_to(cr, w - 8, Y(75) + 1);
    cairo_line_to(cr, w - 8, Y(75) + 6);
    cairo_line_to(cr, 31, 8);
    cairo_line_to(cr, 0.8, Y(77) + 6);
    cairo_close_path(cr);
    solid(cr, 0, Y(70), hex(0xff7a5a), hex(0xb83a28), 1.4);
    // The upper floor, the ledge and the ground floor the outline follows.
    woodBoard(cr, 2, Y(77) - 1, w - 18, 4, hex(0xb8763e), 901, 1);
    // The boards go on after walls and roof so that they cover the seam between them. The lowest
    // one ends at w - 35, where the ramp begins.
    woodBoard(cr, 18, Y(39) - 1, w - 34, 4, hex(0xb8763e), 902, 1);
    woodBoard(cr, 6, Y(28) - 1, w - 41, 4, hex(0xb8763e), 903, 1);
    // Window and door.
    roundRect(cr, w * 0.5, Y(70), 16, 14, 2);
    solid(cr, Y(70), Y(56), hex(0xd8f4ff), hex(0x88c0e0), 1.1);
    line(cr, w * 0.5 + 8, Y(70), w * 0.5 + 8, Y(56), kInk, 0.8);
    roundRect(cr, w - 34, Y(26), 14, 25, 2);
    solid(cr, Y(26), by, hex(0xc07840), hex(0x8a4a20), 1.1);
    // The ramp at the lower right.
    cairo_move_to(cr, w - 10, by);
    // The slope falls 28 over 25 points, from the end of the lowest board to the ground. It is
    // painted after the door and so stands in front of it.
    cairo_line_to(cr, w - 35, Y(28));
    cairo_line_to(cr, w - 35, by);
    cairo_close_path(cr);
    solid(cr, Y(28), by, hex(0xc8b89a), hex(0x8a7458), 1.0);
}

void bracket(cairo_t* cr, double w, double h, bool flip)
{
    cairo_save(cr);
    if (flip) {
        // Moving by w and then scaling by -1 sends x to w - x, so the rivets at x 5 land at w - 5.
        // Everything up to the restore is mirrored, the metal's gradient included.
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    // An L with both arms 10 thick; the triangle drawn next fills its inner corner as a brace and
    // stops 6 short of each arm's end.
    const Pts shape = {{-w / 2, h / 2},           {w / 2, h / 2},        {w / 2, h / 2 - 10},
                       {-w / 2 + 10, h / 2 - 10}, {-w / 2 + 10, -h / 2}, {-w / 2, -h / 2}};
    metalPoly(cr, w, h, shape, hex(0x7a8aa0));
    cairo_move_to(cr, 10, 10);
    cairo_line_to(cr, w - 6, 10);
    cairo_line_to(cr, 10, h - 6);
    cairo_close_path(cr);
    solid(cr, 10, h, hex(0xa0b0c4), hex(0x5a6a80), 1.2);
    rivets(cr, 5, 5, h - 5, 10);
    cairo_restore(cr);
}

} // namespace

void registerScenery(ArtRegistry& r)
{
    r.add("img-3.png", [](cairo_t* cr, double w, double h) {
        stone(cr, w, h, drawn(shape::tubOutline(w, h)), 1001);
        grassEdge(cr, w, h, -w / 2, -w / 2 + 29, h / 2, 1002);
        grassEdge(cr, w, h, -w / 2 + 29, -w / 2 + 48, 17, 1003);
    });
    r.add("img-9.png", [](cairo_t* cr, double w, double h) {
        stone(cr, w, h, drawn(shape::rampOutline(w, h)), 1011);
        grassEdge(cr, w, h, -w / 2, -w / 2 + 75, h / 2, 1012);
    });
    r.add("elevator.png", [](cairo_t* cr, double w, double h) { elevator(cr, w, h); });
    r.add("img-10.png", [](cairo_t* cr, double w, double h) {
        // The girder and the two egg pads with the hollows level 29 builds; the picture reaches
        // past the pads' right end and above their tops for the post there.
        const Rgb wood = hex(0xc88848);
        woodPoly(cr, w, h, drawn(shape::girderOutline(w, h)), wood, 1021);
        woodPoly(cr, w, h, drawn(shape::plainPadOutline(w, h)), wood, 1022);
        woodPoly(cr, w, h, drawn(shape::greenPadOutline(w, h)), wood, 1023);
    });
    r.add("img-10-1.png", [](cairo_t* cr, double w, double h) {
        // Posts under the track, then the track itself.
        for (double x : {w * 0.3, w * 0.62, w * 0.92})
            woodBoard(cr, x - 4, 14, 8, h - 15, hex(0x8a5a34), 1031 + static_cast<std::uint64_t>(x), 1);
        // The slab as level 29 builds it, with a dip under each wheel of the car it parks there
        // (car 34.5 right of the slab's middle, wheels 50 either side).
        const double car = 34.5, wheel = 50;
        woodPoly(cr, w, h, drawn(shape::slabOutline(w, h, {car + wheel, car - wheel})), hex(0xd09050), 1035);
    });
    r.add("img-14-L.png", [](cairo_t* cr, double w, double h) {
        woodPoly(cr, w, h, drawn(shape::beamLeftOutline(w, h)), hex(0xc88848), 1041);
    });
    r.add("img-14-R.png", [](cairo_t* cr, double w, double h) {
        woodPoly(cr, w, h, drawn(shape::beamRightOutline(w, h)), hex(0xc88848), 1042);
    });
    r.add("img-14-2L.png", [](cairo_t* cr, double w, double h) {
        woodPoly(cr, w, h, drawn(shape::strutLeftOutline(w, h)), hex(0xa86c3c), 1043);
    });
    r.add("img-14-2R.png", [](cairo_t* cr, double w, double h) {
        woodPoly(cr, w, h, drawn(shape::strutRightOutline(w, h)), hex(0xa86c3c), 1044);
    });
    r.add("img-8L.png", [](cairo_t* cr, double w, double h) {
        stone(cr, w, h, drawn(shape::stepLeftOutline(w, h)), 1051);
        grassEdge(cr, w, h, -w / 2, w / 2 - 23, h / 2, 1052);
    });
    r.add("img-8R.png", [](cairo_t* cr, double w, double h) {
        stone(cr, w, h, drawn(shape::stepRightOutline(w, h)), 1053);
        grassEdge(cr, w, h, -w / 2 + 23, w / 2, h / 2, 1054);
    });
    r.add("img-22.png", [](cairo_t* cr, double w, double h) {
        metalPoly(cr, w, h, drawn(shape::studShelfOutline(w, h)), hex(0x8898b0));
        rivets(cr, 0, 0, 0, 1);
        for (double x = 6; x < w - 36; x += 10) {
            ellipse(cr, x, h - 6, 1, 1);
            setColor(cr, hex(0x404858));
            cairo_fill(cr);
        }
    });
    r.add("img-24.png", [](cairo_t* cr, double w, double h) {
        stone(cr, w, h, drawn(shape::hillOutline(w, h)), 1061);
        grassEdge(cr, w, h, -w / 2 + 81, w / 2, h / 2, 1062);
    });
    r.add("house.png", [](cairo_t* cr, double w, double h) { house(cr, w, h); });
    r.add("shelf.png", [](cairo_t* cr, double w, double h) {
        bracket(cr, 24, h, false);
        cairo_save(cr);
        cairo_translate(cr, w - 24, 0);
        bracket(cr, 24, h, true);
        cairo_restore(cr);
        woodBoard(cr, 0.5, 0.5, w - 1, 12, hex(0xc88848), 1071, 2);
    });
    r.add("img-6.png", [](cairo_t* cr, double w, double h) {
        stone(cr, w, h, drawn(shape::pitOutline(w, h)), 1081);
        grassEdge(cr, w, h, -w / 2, -w / 2 + 30, h / 2, 1082);
        grassEdge(cr, w, h, w / 2 - 30, w / 2, h / 2, 1083);
    });
    r.add("img-7.png", [](cairo_t* cr, double w, double h) {
        // Two pillars, the right one 30 lower, each with a slot in its top just wide enough for
        // an egg.
        stone(cr, w, h, drawn(shape::leftPillarOutline(w, h)), 1091);
        stone(cr, w, h, drawn(shape::rightPillarOutline(w, h)), 1092);
        grassEdge(cr, w, h, -w / 2, -w / 2 + 8, h / 2, 1093);
        grassEdge(cr, w, h, -w / 2 + 44, -w / 2 + 52, h / 2, 1095);
        grassEdge(cr, w, h, w / 2 - 52, w / 2 - 44, h / 2 - 30, 1094);
        grassEdge(cr, w, h, w / 2 - 8, w / 2, h / 2 - 30, 1096);
    });
    r.add("bracket.png", [](cairo_t* cr, double w, double h) { bracket(cr, w, h, false); });
    r.add("bracket-2.png", [](cairo_t* cr, double w, double h) { bracket(cr, w, h, true); });
    r.add("img-11.png", [](cairo_t* cr, double w, double h) {
        stone(cr, w, h, drawn(shape::leftBlockOutline(w, h)), 1101);
        stone(cr, w, h, drawn(shape::rightBlockOutline(w, h)), 1102);
        grassEdge(cr, w, h, -w / 2, -w / 2 + 70, h / 2, 1103);
        grassEdge(cr, w, h, w / 2 - 70, w / 2, h / 2 - 40, 1104);
    });
    r.add("wall-11.png", [](cairo_t* cr, double w, double h) {
        int i = 0;
        for (double y = 0; y < h - 0.1; y += 10, ++i) {
            const double off = (i % 2) ? -w / 2 : 0;
            for (double x = off; x < w; x += w) {
                cairo_save(cr);
                cairo_rectangle(cr, 0, y, w, 10);
                cairo_clip(cr);
                brick(cr, x, y, w, 10, hex(0xb8583a), 1110 + static_cast<std::uint64_t>(i));
                cairo_restore(cr);
            }
        }
        cairo_rectangle(cr, 0.7, 0.7, w - 1.4, h - 1.4);
        ink(cr, 1.4);
    });
    auto trapezia = [](cairo_t* cr, double w, double h) {
        stone(cr, w, h, {{-w / 2 + 30, h / 2}, {w / 2 - 30, h / 2}, {w / 2, -h / 2}, {-w / 2, -h / 2}}, 1121);
        grassEdge(cr, w, h, -w / 2 + 30, w / 2 - 30, h / 2, 1122);
    };
    r.add("trapezia.png", trapezia);
    r.add("img-12.png", [](cairo_t* cr, double w, double h) { turf(cr, 0, 0, w, h, 1131); });
}

} // namespace resgen
