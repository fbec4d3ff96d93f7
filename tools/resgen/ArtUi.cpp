// Buttons (each with its pressed state), captions, panels, the HUD strip and small textures.

#include "ArtRegistry.h"
#include "Characters.h"
#include "Materials.h"
#include "TextPainter.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace resgen {

namespace {

// Registers painters for buttons, captions, panels and small textures, drawn from vector shapes in
// points. registerUi stores lambdas under file names; the drawing happens later, when a painter
// found in the registry is called, so each lambda keeps its own copies of colours, strings and
// icons. A button painter lays down the body and then hands the face's centre and smaller side to
// an Icon, which scales itself to them. Helpers share the context's current path and drawing
// state: some only build a path for the caller to paint, and fill rules set for one shape act on
// later ones.
const Rgb kGreen = hex(0x5cc83a);
const Rgb kOrange = hex(0xffa030);
const Rgb kRed = hex(0xe84a3a);
const Rgb kBlue = hex(0x42a8e8);
const Rgb kPurple = hex(0x9a6ae0);

using Icon = std::function<void(cairo_t*, double cx, double cy, double s)>;

// A glossy cartoon button filling w × h; pressed ones are darker and sit lower.
void button(cairo_t* cr, double w, double h, const Rgb& color, bool pressed, bool round, const Icon& icon)
{
    // The drop is how far the dark body shows below the face. At h = 40 a normal face spans y 1.2
    // to 34.4 with its body ending at 36.6; a pressed one spans 2.6 to 38.6 with its body ending
    // at 39.4. The face therefore sits lower and closer to the bottom when pressed, while the
    // picture keeps its size.
    const double drop = pressed ? 0.8 : 2.2;
    const double x = 1.2, y = 1.2 + (pressed ? 1.4 : 0), bw = w - 2.4,
                 bh = h - 2.4 - drop - (pressed ? 1.4 : 0) + (pressed ? 1.4 : 0);
    const Rgb c = pressed ? shade(color, -0.18) : color;
    // Builds the outline shifted down by oy, so the body (oy = drop) and the face (oy = 0) have
    // exactly the same form.
    auto shape = [&](double oy) {
        // Round means an ellipse fitted to the face, not a true circle: a normal 40 × 40 button
        // gets a face 37.6 wide and 33.2 high.
        if (round)
            ellipse(cr, w / 2, y + oy + (bh - drop + 0.01) / 2, bw / 2, (bh - drop) / 2);
        else
            roundRect(cr, x, y + oy, bw, bh - drop, std::min(bw, bh) * 0.32);
    };
    // The body goes first, because the face must cover all of it but the strip along the lower
    // edge.
    shape(drop);
    setColor(cr, shade(c, -0.45));
    cairo_fill_preserve(cr);
    ink(cr, 1.5);
    shape(0);
    fillVertical(cr, y, y + bh - drop, shade(c, 0.35), shade(c, -0.12));
    ink(cr, 1.5);
    const double top = y, hgt = bh - drop;
    if (round)
        gloss(cr, w / 2, top + hgt * 0.28, bw * 0.32, hgt * 0.17, pressed ? 0.3 : 0.5);
    else
        gloss(cr, w / 2, top + hgt * 0.27, bw * 0.4, hgt * 0.17, pressed ? 0.3 : 0.5);
    // Drawn last, so the icon lies over the gloss. Its centre follows the face: at h = 40 it moves
    // from y 17.8 to 20.6 when pressed. The smaller side is the scale, so an icon on a wide button
    // is sized by the height.
    if (icon) icon(cr, w / 2, top + hgt / 2, std::min(bw, hgt));
}

// Text sized relative to the button's face. With a scale of 33.2 and the default factor the font
// size is 16.6 and the width passed as the limit is 73. The lambda copies the string, since it
// runs long after this function has returned.
Icon text(const std::string& s, double sizeFactor = 0.5)
{
    return [s, sizeFactor](cairo_t* cr, double cx, double cy, double sz) {
        LabelStyle st;
        st.outlineWidth = 1.4;
        TextPainter::shared().label(cr, TextPainter::faceFor(s), sz * sizeFactor, s, cx, cy, st, sz * 2.2);
    };
}

// Text of a fixed size and width limit in points. It ignores the scale the button passes, so the
// normal and pressed pictures carry lettering of the same size although their faces differ in
// height.
Icon textWide(const std::string& s, double size, double maxWidth)
{
    return [s, size, maxWidth](cairo_t* cr, double cx, double cy, double) {
        LabelStyle st;
        st.outlineWidth = 1.4;
        TextPainter::shared().label(cr, TextPainter::faceFor(s), size, s, cx, cy, st, maxWidth);
    };
}

// Paints the current path white with an ink rim and consumes it. The stroke is 3 wide and centred
// on the edge, and the fill then hides its inner half, so 1.5 stays visible outside the shape
// whatever the icon's scale. The fill obeys the fill rule in force, which callers with holes or
// overlaps set beforehand.
void whiteIcon(cairo_t* cr)
{
    // cairo_stroke clears the path, so a copy is kept to be appended again for the fill; the copy
    // belongs to this function and is destroyed at the end.
    cairo_path_t* path = cairo_copy_path(cr);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 3.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    setColor(cr, hex(0xffffff));
    cairo_fill(cr);
    cairo_path_destroy(path);
}

// Leaves an arrow as the current path without painting it. The left arrow is the right one
// mirrored by d = -1. For s = 50 pointing right, the tip lies 16 right of the centre, the head's
// base 1 left of it and the tail 16 left.
void arrowPath(cairo_t* cr, double cx, double cy, double s, bool right)
{
    const double d = right ? 1 : -1;
    cairo_move_to(cr, cx + d * s * 0.32, cy);
    cairo_line_to(cr, cx - d * s * 0.02, cy - s * 0.3);
    cairo_line_to(cr, cx - d * s * 0.02, cy - s * 0.12);
    cairo_line_to(cr, cx - d * s * 0.32, cy - s * 0.12);
    cairo_line_to(cr, cx - d * s * 0.32, cy + s * 0.12);
    cairo_line_to(cr, cx - d * s * 0.02, cy + s * 0.12);
    cairo_line_to(cr, cx - d * s * 0.02, cy + s * 0.3);
    cairo_close_path(cr);
}

Icon arrow(bool right)
{
    return [right](cairo_t* cr, double cx, double cy, double s) {
        arrowPath(cr, cx, cy, s, right);
        whiteIcon(cr);
    };
}

// The triangle reaches 0.2 s to the left but 0.3 s to the right. Centring its bounding box would
// put its centre of mass 0.08 s left of cx; this offset brings that down to 0.03 s, so it looks
// centred.
void playTriangle(cairo_t* cr, double cx, double cy, double s)
{
    cairo_move_to(cr, cx - s * 0.2, cy - s * 0.28);
    cairo_line_to(cr, cx + s * 0.3, cy);
    cairo_line_to(cr, cx - s * 0.2, cy + s * 0.28);
    cairo_close_path(cr);
    whiteIcon(cr);
}

void circularArrow(cairo_t* cr, double cx, double cy, double s)
{
    const double r = s * 0.24;
    // cairo_arc draws a line from any current point to the start of the arc, so the path has to be
    // empty here.
    cairo_new_path(cr);
    // Angles grow clockwise because y points down. The arc runs from -63 to 261 degrees, 324 in
    // all, leaving a gap of 36 degrees near the top.
    cairo_arc(cr, cx, cy, r, -M_PI * 0.35, M_PI * 1.45);
    setColor(cr, kInk);
    cairo_set_line_width(cr, s * 0.14 + 2.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The path is kept so the same arc can be stroked again in white; the ink is 2.4 wider, which
    // leaves a rim of 1.2 on either side.
    cairo_stroke_preserve(cr);
    setColor(cr, hex(0xffffff));
    cairo_set_line_width(cr, s * 0.14);
    cairo_stroke(cr);
    // The same angle as the start of the arc, so the head sits on that end of the ring; change
    // both together.
    const double a = -M_PI * 0.35;
    const double ax = cx + r * std::cos(a), ay = cy + r * std::sin(a);
    cairo_move_to(cr, ax + s * 0.16, ay - s * 0.02);
    cairo_line_to(cr, ax - s * 0.08, ay - s * 0.16);
    cairo_line_to(cr, ax - s * 0.02, ay + s * 0.14);
    cairo_close_path(cr);
    whiteIcon(cr);
}

void pauseBars(cairo_t* cr, double cx, double cy, double s)
{
    roundRect(cr, cx - s * 0.2, cy - s * 0.24, s * 0.14, s * 0.48, 1);
    roundRect(cr, cx + s * 0.06, cy - s * 0.24, s * 0.14, s * 0.48, 1);
    whiteIcon(cr);
}

void speaker(cairo_t* cr, double cx, double cy, double s)
{
    cairo_move_to(cr, cx - s * 0.28, cy - s * 0.1);
    cairo_line_to(cr, cx - s * 0.14, cy - s * 0.1);
    cairo_line_to(cr, cx + s * 0.04, cy - s * 0.26);
    cairo_line_to(cr, cx + s * 0.04, cy + s * 0.26);
    cairo_line_to(cr, cx - s * 0.14, cy + s * 0.1);
    cairo_line_to(cr, cx - s * 0.28, cy + s * 0.1);
    cairo_close_path(cr);
    whiteIcon(cr);
    // Two sound waves of radius 0.12 s and 0.24 s, each a quarter circle around the middle of the
    // cone's mouth. The outer one reaches 0.28 s to the right, matching the speaker's back at 0.28
    // s to the left, so the icon stays balanced.
    for (int i = 1; i <= 2; ++i) {
        cairo_arc(cr, cx + s * 0.04, cy, s * 0.12 * i, -M_PI / 4, M_PI / 4);
        setColor(cr, kInk);
        cairo_set_line_width(cr, s * 0.07 + 2);
        cairo_stroke_preserve(cr);
        setColor(cr, hex(0xffffff));
        cairo_set_line_width(cr, s * 0.07);
        cairo_stroke(cr);
    }
}

// A light bulb: the hint.
void bulb(cairo_t* cr, double cx, double cy, double s)
{
    cairo_new_path(cr);
    // The glass runs from 144 over the top to 396 degrees, which leaves 108 degrees open at the
    // bottom; the two lines below narrow that opening into the neck.
    cairo_arc(cr, cx, cy - s * 0.06, s * 0.2, M_PI * 0.8, M_PI * 2.2);
    cairo_line_to(cr, cx + s * 0.09, cy + s * 0.2);
    cairo_line_to(cr, cx - s * 0.09, cy + s * 0.2);
    cairo_close_path(cr);
    whiteIcon(cr);
    roundRect(cr, cx - s * 0.1, cy + s * 0.23, s * 0.2, s * 0.08, 1);
    whiteIcon(cr);
}

// A cog of eight teeth with a hole: the options.
void gear(cairo_t* cr, double cx, double cy, double s)
{
    // Four points make a tooth, and eight teeth give 32 points at 45 degrees per tooth.
    constexpr int kTeeth = 8;
    const double outer = s * 0.3, inner = s * 0.22, hole = s * 0.09;
    cairo_new_path(cr);
    for (int i = 0; i < kTeeth * 4; ++i) {
        // Each tooth: up the flank, across the top, down; then along the rim to the next.
        const double a = (i / 4 + (i % 4) * 0.25 - 0.125) * 2 * M_PI / kTeeth;
        // Points 1 and 2 of each four lie on the outer radius, 0 and 3 on the inner. For the first
        // tooth the angles are about -5.6, 5.6, 16.9 and 28.1 degrees, and the next tooth begins
        // at 39.4. The integer division i / 4 picks the tooth, so it must not become a
        // floating-point one.
        const double r = (i % 4 == 1 || i % 4 == 2) ? outer : inner;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    // Starts the hole as a separate contour; without this the arc would be tied to the cog's rim
    // by a line.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, hole, 2 * M_PI, 0);
    cairo_close_path(cr);
    // Even-odd leaves the hole unfilled, so the button's face shows through it. The rule stays on
    // the context, hence the reset after painting; shapes made of overlapping parts would
    // otherwise get holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    whiteIcon(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void note(cairo_t* cr, double cx, double cy, double s)
{
    ellipse(cr, cx - s * 0.14, cy + s * 0.18, s * 0.1, s * 0.08);
    ellipse(cr, cx + s * 0.14, cy + s * 0.12, s * 0.1, s * 0.08);
    cairo_rectangle(cr, cx - s * 0.07, cy - s * 0.24, s * 0.05, s * 0.42);
    cairo_rectangle(cr, cx + s * 0.21, cy - s * 0.3, s * 0.05, s * 0.42);
    cairo_move_to(cr, cx - s * 0.07, cy - s * 0.24);
    cairo_line_to(cr, cx + s * 0.26, cy - s * 0.3);
    cairo_line_to(cr, cx + s * 0.26, cy - s * 0.2);
    cairo_line_to(cr, cx - s * 0.07, cy - s * 0.14);
    cairo_close_path(cr);
    // The parts overlap, and even-odd would punch holes where they do. The beam is traced in the
    // same direction as cairo_rectangle, so their windings add up instead of cancelling.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    whiteIcon(cr);
}

// Cells of 0.15 s at steps of 0.18 s span -0.26 s to 0.25 s. Being one path, they are all inked
// before any is filled, so no cell's rim is painted over its neighbour.
void grid(cairo_t* cr, double cx, double cy, double s)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            roundRect(cr, cx - s * 0.26 + i * s * 0.18, cy - s * 0.26 + j * s * 0.18, s * 0.15, s * 0.15, 1);
    whiteIcon(cr);
}

void cross(cairo_t* cr, double w, double h)
{
    const double cx = w / 2, cy = h / 2, s = std::min(w, h) * 0.38;
    for (int k = 0; k < 2; ++k) {
        // Cairo transforms points as they are added, so the bars stay tilted after the restore,
        // while the gradient and outline are applied in upright coordinates.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, k ? -M_PI / 4 : M_PI / 4);
        roundRect(cr, -s, -s * 0.2, 2 * s, s * 0.4, s * 0.15);
        cairo_restore(cr);
    }
    // The bars cross in the middle, and the winding rule keeps that square filled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    solid(cr, cy - s, cy + s, hex(0xff6a5a), hex(0xc81e1e), 1.5);
}

void padlock(cairo_t* cr, double cx, double cy, double s)
{
    // The shackle is the upper half of a circle. Its ends stop at cy - 0.08 s, just below the
    // body's top edge at cy - 0.1 s, so the body has to be drawn afterwards to cover them.
    cairo_arc(cr, cx, cy - s * 0.08, s * 0.16, M_PI, 2 * M_PI);
    setColor(cr, kInk);
    cairo_set_line_width(cr, s * 0.08 + 2.4);
    cairo_stroke_preserve(cr);
    setColor(cr, hex(0xd0d4dc));
    cairo_set_line_width(cr, s * 0.08);
    cairo_stroke(cr);
    roundRect(cr, cx - s * 0.24, cy - s * 0.1, s * 0.48, s * 0.36, s * 0.06);
    solid(cr, cy - s * 0.1, cy + s * 0.26, hex(0xffd860), hex(0xd89010), 1.4);
    ellipse(cr, cx, cy + s * 0.05, s * 0.05, s * 0.06);
    setColor(cr, kInk);
    cairo_fill(cr);
}

void tile(cairo_t* cr, double w, double h, const Rgb& c)
{
    // The dark plate ends at h - 2 and the coloured one over it at h - 4.5, so a 2.5 strip shows
    // below as the tile's thickness.
    roundRect(cr, 2, 3.5, w - 4, h - 5.5, 8);
    setColor(cr, shade(c, -0.45));
    cairo_fill_preserve(cr);
    ink(cr, 1.4);
    roundRect(cr, 2, 1.5, w - 4, h - 6, 8);
    fillVertical(cr, 1.5, h - 4.5, shade(c, 0.4), shade(c, -0.1));
    ink(cr, 1.4);
    roundRect(cr, 6, 5, w - 12, h - 14, 5);
    setColor(cr, Rgb{1, 1, 1, 0.18});
    cairo_fill(cr);
}

// Registers a caption whose font size follows the picture's height, 15.6 for a height of 20, with
// the width less 1 passed as the limit. It asks for the CJK face outright instead of choosing one
// by the string.
void caption(ArtRegistry& r, const std::string& name, const std::string& words)
{
    r.add(name, [words](cairo_t* cr, double w, double h) {
        LabelStyle st;
        st.top = hex(0xfff6c0);
        st.bottom = hex(0xffc840);
        st.outlineWidth = 1.5;
        TextPainter::shared().label(cr, Face::Cjk, h * 0.78, words, w / 2, h / 2, st, w - 1);
    });
}

// A screen-sized picture holding a rounded panel of the given colour in its middle.
void panel(cairo_t* cr, double x, double y, double w, double h, const Rgb& c)
{
    // The shadow is the panel's own outline moved 2 right and 4 down, so the picture needs that
    // much room beyond the panel.
    roundRect(cr, x + 2, y + 4, w, h, 18);
    setColor(cr, Rgb{0, 0, 0, 0.25});
    cairo_fill(cr);
    roundRect(cr, x, y, w, h, 18);
    fillVertical(cr, y, y + h, shade(c, 0.3), shade(c, -0.15));
    ink(cr, 2.5);
    roundRect(cr, x + 7, y + 7, w - 14, h - 14, 12);
    fillVertical(cr, y + 7, y + h - 7, shade(c, 0.6), shade(c, 0.35));
    // fillVertical leaves the path in place, so this strokes the edge of the inner field just
    // filled.
    setColor(cr, shade(c, -0.25));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Rivet dots in the corners.
    for (double px : {x + 14, x + w - 14})
        for (double py : {y + 14, y + h - 14}) {
            ellipse(cr, px, py, 2.4, 2.4);
            solid(cr, py - 2.4, py + 2.4, hex(0xffffff), shade(c, -0.2), 0.8);
        }
}

// A ribbon across the picture: a glossy band with its ends folded back in a darker shade.
void ribbon(cairo_t* cr, double w, double h, const Rgb& c)
{
    // The band is centred, so its top is 0.14 h. The tails hang another 0.14 h lower and end at
    // 0.14 + 0.14 + 0.72 = 1, exactly the picture's bottom edge.
    const double tail = h * 0.45, band = h * 0.72, top = (h - band) / 2;
    // The folded ends, behind the band, each notched like a swallow's tail.
    for (int side : {-1, 1}) {
        // The tails reach under the band, which is drawn later and hides their inner ends. At h =
        // 50 the band begins at 22.5 and the left tail runs on to 36.
        const double outer = side < 0 ? 1.5 : w - 1.5, inner = side < 0 ? tail * 1.6 : w - tail * 1.6;
        cairo_move_to(cr, inner, top + h * 0.14);
        cairo_line_to(cr, outer, top + h * 0.14);
        // The notch points inwards on both sides, since the sign of side turns the offset towards
        // the middle.
        cairo_line_to(cr, outer + side * -tail * 0.45, top + h * 0.14 + band / 2);
        cairo_line_to(cr, outer, top + h * 0.14 + band);
        cairo_line_to(cr, inner, top + h * 0.14 + band);
        cairo_close_path(cr);
        fillVertical(cr, top, top + h, shade(c, -0.25), shade(c, -0.45));
        ink(cr, 1.5);
    }
    roundRect(cr, tail, top, w - 2 * tail, band, band * 0.22);
    fillVertical(cr, top, top + band, shade(c, 0.35), shade(c, -0.1));
    ink(cr, 2.0);
    gloss(cr, w / 2, top + band * 0.26, (w - 2 * tail) * 0.42, band * 0.14, 0.45);
}

void textBlock(cairo_t* cr, double w, double h, const std::vector<std::string>& lines, double size)
{
    LabelStyle st;
    st.top = hex(0xffffff);
    st.bottom = hex(0xfff0b0);
    st.outlineWidth = 1.3;
    // Divides the height evenly and centres each line in its share: four lines in 100 points sit
    // at 12.5, 37.5, 62.5 and 87.5. The font size does not follow the height, so adding a line
    // only moves the lines closer together. The face is chosen line by line.
    const double step = h / static_cast<double>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        TextPainter::shared().label(cr, TextPainter::faceFor(lines[i]), size, lines[i], w / 2, step * (i + 0.5), st,
                                    w - 4);
    }
}

} // namespace

void registerUi(ArtRegistry& r)
{
    // Registers both states of a button from one colour and icon, so they cannot drift apart. The
    // registry is captured by reference for use during this call only; the inner lambdas copy the
    // rest because they outlive it.
    auto pair = [&r](const std::string& normal, const std::string& pressed, Rgb c, bool round, Icon icon) {
        r.add(normal, [=](cairo_t* cr, double w, double h) { button(cr, w, h, c, false, round, icon); });
        r.add(pressed, [=](cairo_t* cr, double w, double h) { button(cr, w, h, c, true, round, icon); });
    };
    pair("reset.png", "reset_down.png", kOrange, true, circularArrow);
    pair("pause.png", "pause_down.png", kOrange, true, pauseBars);
    pair("ok.png", "ok_down.png", kGreen, false, text("YES"));
    pair("no.png", "no_down.png", kRed, false, text("NO"));
    pair("yes_cn.png", "yes_down_cn.png", kGreen, false, text("是", 0.62));
    pair("no_cn.png", "no_down_cn.png", kRed, false, text("否", 0.62));
    pair("aBack.png", "aBack_down.png", kGreen, false, arrow(true));
    pair("gSound.png", "gSound_down.png", kBlue, true, speaker);
    pair("gMusic.png", "gMusic_down.png", kPurple, true, note);
    pair("pReset.png", "pReset_down.png", kOrange, true, circularArrow);
    pair("level.png", "level_down.png", hex(0x3ab8a0), true, grid);
    pair("gHint.png", "gHint_down.png", hex(0xf0c020), true, bulb);
    pair("gback.png", "gback_down.png", kGreen, false, playTriangle);
    // Both names are spelled out because the pressed one follows no single pattern, as this line
    // and the next show. They are the lookup keys, so they must match the requested file names
    // exactly.
    pair("close_en.png", "close_en_sel.png", kRed, false, textWide("CLOSE", 13, 70));
    pair("close_cn.png", "close_sel_cn.png", kRed, false, textWide("关闭", 16, 70));
    pair("about.png", "about_down.png", kBlue, true, text("i", 0.62));
    pair("options.png", "options_down.png", kBlue, true, gear);
    pair("optLess.png", "optLess_down.png", kOrange, true, arrow(false));
    pair("optMore.png", "optMore_down.png", kOrange, true, arrow(true));
    pair("back.png", "back_down.png", kOrange, true, arrow(false));
    r.add("instructions.png",
          [](cairo_t* cr, double w, double h) { button(cr, w, h, kGreen, false, true, text("?", 0.6)); });
    r.add("play.png", [](cairo_t* cr, double w, double h) {
        // The triangle and the word share the face, which must be wide enough for them: the
        // triangle's left edge lies 0.9 + 0.2 × 0.8 = 1.06 times the scale left of the centre. On
        // a normal 120 × 40 button that is about 35 of the 58.8 available.
        button(cr, w, h, kGreen, false, false, [](cairo_t* c, double cx, double cy, double s) {
            playTriangle(c, cx - s * 0.9, cy, s * 0.8);
            LabelStyle st;
            st.outlineWidth = 1.8;
            TextPainter::shared().label(c, Face::Latin, s * 0.55, "PLAY", cx + s * 0.25, cy, st);
        });
    });
    // A null icon becomes an empty std::function, which button tests for, so this is a bare body.
    r.add("buyBubbleBtnBg.png",
          [](cairo_t* cr, double w, double h) { button(cr, w, h, hex(0xf05a3a), false, false, nullptr); });
    r.add("x.png", [](cairo_t* cr, double w, double h) { cross(cr, w, h); });
    r.add("lock.png", [](cairo_t* cr, double w, double h) {
        tile(cr, w, h, hex(0x9aa4b4));
        // Raised by 2 because the tile's upper plate, from 1.5 to h - 4.5, has its centre above
        // the picture's.
        padlock(cr, w / 2, h / 2 - 2, std::min(w, h));
    });
    r.add("lockBg.png", [](cairo_t* cr, double w, double h) {
        tile(cr, w, h, hex(0xffc040));
        for (int i = 0; i < 3; ++i) {
            // The dots span h - 14 to h - 10 and so stay within the tile's light pane, which ends
            // at h - 9.
            const double sx = w / 2 - 10 + i * 10, sy = h - 12;
            ellipse(cr, sx, sy, 2, 2);
            setColor(cr, Rgb{1, 1, 1, 0.5});
            cairo_fill(cr);
        }
    });
    caption(r, "curScore_cn.png", "分数");
    caption(r, "bestScore_cn.png", "最佳");
    caption(r, "level_cn.png", "关卡");
    caption(r, "myScore_cn.png", "我的分数");
    caption(r, "socre_cn.png", "分数");
    caption(r, "total_cn.png", "总分");

    // Screen-sized pictures: the veil and the two panels share the screen's coordinates.
    r.add("pop_bg.png", [](cairo_t* cr, double w, double h) {
        cairo_rectangle(cr, 0, 0, w, h);
        // The veil is lightest within 40 points of the centre and darkens up to 0.65 w; beyond
        // that a cairo gradient carries on with its last colour, so the corners stay covered.
        cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 40, w / 2, h / 2, w * 0.65);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.05, 0.02, 0.1, 0.35);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.05, 0.02, 0.1, 0.6);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        // The context holds its own reference to the source, so this gives up only the local one.
        // Each pattern created here needs such a call.
        cairo_pattern_destroy(p);
    });
    r.add("bannerWin.png", [](cairo_t* cr, double w, double h) { ribbon(cr, w, h, hex(0xffc040)); });
    r.add("bannerLoss.png", [](cairo_t* cr, double w, double h) { ribbon(cr, w, h, hex(0xe8604a)); });
    r.add("popBgYellow.png", [](cairo_t* cr, double, double) { panel(cr, 96, 38, 288, 248, hex(0xffc848)); });
    // Fixed coordinates that ignore the picture's size. With its shadow this panel reaches x = 406
    // and y = 292, so a smaller picture would cut it off.
    r.add("popBgGreen.png", [](cairo_t* cr, double, double) { panel(cr, 92, 36, 312, 252, hex(0x7ccc52)); });
    r.add("gameMenuBg.png", [](cairo_t* cr, double w, double h) {
        // Subtracting 10 and 12 allows for the shadow: with its offsets of 2 and 4 it ends 4 short
        // of the right and bottom edges, equal to the margin at the left and top.
        panel(cr, 4, 4, w - 10, h - 12, hex(0x58b0e0));
        LabelStyle st;
        st.outlineWidth = 2;
        // The pause sign stands at the top, between the music and levels buttons, clear of the
        // hint button in the middle.
        TextPainter::shared().label(cr, Face::Latin, 22, "II", w / 2, 36, st);
    });
    r.add("total.png", [](cairo_t* cr, double w, double h) {
        roundRect(cr, 2, 2, w - 4, h - 6, 14);
        fillVertical(cr, 2, h - 4, hex(0xffe08a), hex(0xe89a30));
        ink(cr, 2);
        // A dark slot 28 high from h - 63 to h - 35, placed from the bottom like the stars below
        // it, so a taller picture gains space above.
        roundRect(cr, 9, h - 49 - 14, w - 18, 28, 9);
        fillVertical(cr, h - 63, h - 35, hex(0x8a4a20, 0.85), hex(0x5a2a10, 0.85));
        ink(cr, 1.2);
        for (int i = 0; i < 3; ++i) {
            const double sx = w / 2 - 24 + i * 24, sy = h - 16;
            cairo_new_path(cr);
            for (int k = 0; k < 10; ++k) {
                // Ten points 36 degrees apart, starting straight up and alternating between radius
                // 6 and 2.6, make a five-pointed star.
                const double a = -M_PI / 2 + k * M_PI / 5, rr = (k % 2) ? 2.6 : 6;
                (k == 0 ? cairo_move_to : cairo_line_to)(cr, sx + std::cos(a) * rr, sy + std::sin(a) * rr);
            }
            cairo_close_path(cr);
            solid(cr, sy - 6, sy + 6, hex(0xfff8b0), hex(0xffb820), 1.0);
        }
    });
    // Drawn 4 wider on either side and 6 deeper than the picture, so the turf's side and bottom
    // edges fall outside it.
    r.add("bottom.png", [](cairo_t* cr, double w, double h) { turf(cr, -4, 0, w + 8, h + 6, 1201); });
    r.add("line.png", [](cairo_t* cr, double w, double h) {
        // Dashes of 9 at steps of 14 leave gaps of 5. One that starts just before the right edge
        // is cut there: at w = 20 the second runs from 16 to 25.
        for (double x = 2; x < w; x += 14) {
            roundRect(cr, x, h / 2 - 1.6, 9, 3.2, 1.6);
            setColor(cr, hex(0xff3a2a));
            cairo_fill_preserve(cr);
            setColor(cr, hex(0x7a1010));
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
    });
    r.add("process.png", [](cairo_t* cr, double w, double h) {
        // The radius is half the bar's inner height, which makes the ends full half circles.
        roundRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
        fillVertical(cr, 1, h - 1, hex(0xb8ff70), hex(0x38a020));
        cairo_save(cr);
        cairo_clip_preserve(cr);
        // Stripes lean 45 degrees and end h further right at the top, so they start at -h to reach
        // the left end too.
        for (double x = -h; x < w; x += 12) {
            cairo_move_to(cr, x, h);
            cairo_line_to(cr, x + 6, h);
            cairo_line_to(cr, x + 6 + h, 0);
            cairo_line_to(cr, x + h, 0);
            cairo_close_path(cr);
        }
        setColor(cr, Rgb{1, 1, 1, 0.22});
        cairo_fill(cr);
        cairo_restore(cr);
        ink(cr, 1.2);
        gloss(cr, w / 2, h * 0.3, w * 0.46, h * 0.18, 0.5);
    });
    r.add("shine.png", [](cairo_t* cr, double w, double h) {
        const double cx = w / 2, cy = h / 2;
        // Twelve rays, one every 30 degrees and each about 13 degrees wide, gathered into one path
        // for a single fill.
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6, a2 = a + M_PI / 14;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + std::cos(a) * w / 2, cy + std::sin(a) * h / 2);
            cairo_line_to(cr, cx + std::cos(a2) * w / 2, cy + std::sin(a2) * h / 2);
            cairo_close_path(cr);
        }
        cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 10, cx, cy, w / 2);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.5, 0.9);
        // Fully transparent at w / 2, where the rays end, so their tips fade out instead of
        // showing a hard edge.
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.8, 0.3, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        ellipse(cr, cx, cy, w * 0.32, h * 0.32);
        p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, w * 0.32);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.6, 0.7);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.5, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    });
    r.add("rope.png", [](cairo_t* cr, double w, double h) {
        cairo_rectangle(cr, 0, 0.5, w, h - 1);
        fillVertical(cr, 0, h, hex(0xe8c890), hex(0x9a6a38));
        // fillVertical keeps the rectangle as the current path; this drops it before the strands
        // are stroked.
        cairo_new_path(cr);
        // Begins h before the left edge because each strand slants right by h on its way up.
        for (double x = -h; x < w + h; x += 4) {
            line(cr, x, h, x + h, 0, Rgb{0.35, 0.2, 0.08, 0.55}, 0.7);
        }
        line(cr, 0, 0.6, w, 0.6, kInk, 0.8);
        line(cr, 0, h - 0.6, w, h - 0.6, kInk, 0.8);
    });
    r.add("particle_snow.png", [](cairo_t* cr, double w, double h) {
        cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0.8);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_set_source(cr, p);
        // Painting everything is enough: the gradient is transparent from w / 2 outwards, so the
        // corners stay clear without a circular path.
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    });
    r.add("particle_rain.png", [](cairo_t* cr, double w, double h) {
        ellipse(cr, w / 2, h / 2, w * 0.25, h * 0.48);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
        // Clear at the top and opaque at the bottom, which gives the drop a trail fading upwards.
        cairo_pattern_add_color_stop_rgba(p, 0, 0.8, 0.9, 1, 0);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.85, 0.95, 1, 1);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    });
    r.add("askUseBullbe_cn.png", [](cairo_t* cr, double w, double h) {
        textBlock(cr, w, h, {"哎呀！太惨了！", "你要好好保护蛋蛋", "要使用防毒泡泡", "来拯救它们吗？"}, 19);
    });
    r.add("intro_01_cn.png", [](cairo_t* cr, double w, double h) {
        textBlock(cr, w, h, {"两颗蛋在木头上唱歌。", "!:) ...... (:!", "乌鸦在头顶盘旋，", "寻找着腐肉……"}, 19);
    });
    r.add("intro_02_cn.png", [](cairo_t* cr, double w, double h) {
        // Five lines share the height here, so the size is 18 rather than the 19 of the four-line
        // texts.
        textBlock(cr, w, h, {"危险！快躲开！", "乌鸦感染了病毒，", "带着有毒的蛋。", "蛋蛋们马上就要", "大难临头了。"},
                  18);
    });
    r.add("intro_03_cn.png", [](cairo_t* cr, double w, double h) {
        textBlock(cr, w, h,
                  {"你的任务……", "开动灵活的大脑，", "为蛋蛋们搭建合理的", "物理空间，帮它们", "躲过毒蛋的袭击。"}, 18);
    });
    r.add("buybubbleTitle_cn.png", [](cairo_t* cr, double w, double h) {
        textBlock(cr, w, h, {"想拯救所有的蛋蛋吗？", "防毒泡泡可以帮你挡住病毒。"}, 18);
    });
}

} // namespace resgen
