// Eggs with every face frame, the bomb, the crow, the poison drops and the bubble.

#include "ArtRegistry.h"
#include "Characters.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace resgen {

namespace {

// Draws the eggs, bomb, crow, drops, splashes, bubble, sun and cloud with cairo, and adds them to
// the registry under their file names. registerCharacters is the way in: it has registerEgg add
// the face frames once for each shell, then adds the other pictures itself. A frame is a small
// lambda that takes the context and the frame's size. For an egg the pose travels as an EggFace:
// registerEgg fills one per frame, addFace copies it into the lambda, and drawEgg passes it on to
// the eyes and mouth. The drawing functions share nothing but the context's current path and
// source, so the order of fill, clip and stroke matters.
struct ShellColors {
    Rgb top, bottom, spot;
};

// Any shell other than Plain gets the green set. The colours are returned by value, so drawEgg can
// tint its own copy for a sick egg.
ShellColors shellColors(Shell shell)
{
    if (shell == Shell::Plain) return {hex(0xfffef8), hex(0xf6e3bc), hex(0xecd09c)};
    return {hex(0xe4f8b0), hex(0x8ccd4e), hex(0x74b83c)};
}

// Leaves a closed outline as the current path, unpainted, for the caller to fill, clip or stroke.
// It clears the old path first, so it can be called again for the same egg. The sides meet 45% of
// the way up, with the control points straight above and below the joint, so there is no corner;
// the top is drawn out longer than the base.
void eggPath(cairo_t* cr, double cx, double bottom, double w, double h)
{
    const double rx = w / 2;
    const double mid = bottom - h * 0.45;
    const double top = bottom - h;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, bottom);
    cairo_curve_to(cr, cx + rx * 1.05, bottom, cx + rx, mid + h * 0.18, cx + rx, mid);
    cairo_curve_to(cr, cx + rx, mid - h * 0.38, cx + rx * 0.5, top, cx, top);
    cairo_curve_to(cr, cx - rx * 0.5, top, cx - rx, mid - h * 0.38, cx - rx, mid);
    cairo_curve_to(cr, cx - rx, mid + h * 0.18, cx - rx * 1.05, bottom, cx, bottom);
    cairo_close_path(cr);
}

// Closed, Happy, Cross and Squint are plain strokes and return early, so eyeOpen, lookX and lookY
// have no effect on them. The remaining shapes share the eyeball below the switch. The point (x,
// y) is the eye's centre and k the egg's scale.
void drawEye(cairo_t* cr, double x, double y, double k, const EggFace& f)
{
    const double rx = 3.0 * k, ry = 3.7 * k;
    switch (f.eyes) {
    case EyeShape::Closed:
        cairo_move_to(cr, x - rx, y + 0.5 * k);
        cairo_curve_to(cr, x - rx * 0.5, y + 2.0 * k, x + rx * 0.5, y + 2.0 * k, x + rx, y + 0.5 * k);
        ink(cr, 1.1 * k);
        return;
    case EyeShape::Happy:
        cairo_move_to(cr, x - rx, y + 1.2 * k);
        cairo_curve_to(cr, x - rx * 0.5, y - 2.4 * k, x + rx * 0.5, y - 2.4 * k, x + rx, y + 1.2 * k);
        ink(cr, 1.2 * k);
        return;
    case EyeShape::Cross:
        line(cr, x - 2.2 * k, y - 2.2 * k, x + 2.2 * k, y + 2.2 * k, kInk, 1.2 * k);
        line(cr, x - 2.2 * k, y + 2.2 * k, x + 2.2 * k, y - 2.2 * k, kInk, 1.2 * k);
        return;
    case EyeShape::Squint:
        cairo_move_to(cr, x - rx, y - 1.0 * k);
        cairo_line_to(cr, x + rx * 0.6, y + 0.3 * k);
        cairo_line_to(cr, x - rx, y + 1.4 * k);
        ink(cr, 1.1 * k);
        return;
    default: break;
    }
    const double scale = f.eyes == EyeShape::Wide ? 1.25 : 1.0;
    // The floor keeps a nearly shut eye as a thin slit; with 0 the ellipse would have no height
    // left to fill or clip.
    const double open = std::max(0.12, f.eyeOpen);
    ellipse(cr, x, y, rx * scale, ry * scale * open);
    setColor(cr, hex(0xffffff));
    cairo_fill_preserve(cr);
    ink(cr, 0.8 * k);
    cairo_save(cr);
    // The outline is built afresh as a clip, so that the pupil, its highlight and the tear film
    // stay inside the eyeball however narrow it is.
    ellipse(cr, x, y, rx * scale, ry * scale * open);
    cairo_clip(cr);
    const double pr = (f.eyes == EyeShape::Wide ? 1.3 : 1.9) * k;
    // A look of 1 moves the pupil until its side is 0.2 k short of the eyeball's edge. With k = 1
    // a normal eye allows 3.0 - 1.9 - 0.2 = 0.9 sideways; a wide one, larger and with a smaller
    // pupil, allows 3.75 - 1.3 - 0.2 = 2.25. Values beyond -1 to 1 would push the pupil into the
    // clip. The vertical travel ignores eyeOpen and also relies on the clip.
    const double px = x + f.lookX * (rx * scale - pr - 0.2 * k);
    const double py = y + f.lookY * (ry * scale - pr - 0.2 * k);
    ellipse(cr, px, py, pr, pr * 1.1);
    setColor(cr, hex(0x2a1a10));
    cairo_fill(cr);
    ellipse(cr, px - pr * 0.35, py - pr * 0.45, pr * 0.38, pr * 0.38);
    setColor(cr, hex(0xffffff));
    cairo_fill(cr);
    // The film is centred near the bottom of the eyeball and reaches below it; the clip cuts it to
    // a pool along the lower rim, which is why it must come before the restore.
    if (f.eyes == EyeShape::Teary) {
        ellipse(cr, x, y + ry * 0.9, rx, ry * 0.45);
        setColor(cr, hex(0x7cc8ff, 0.75));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // lidY works out to y - ry * scale * open, the top of the narrowed eyeball. With ry = 3.7,
    // scale 1 and open 0.5 it lies 1.85 above the centre. A fully open eye gets no lid line.
    if (open < 0.99) {
        // The lid: shell-coloured band over the upper part, with an ink edge.
        const double lidY = y - ry * scale + 2 * ry * scale * (1 - open) * 0.5;
        line(cr, x - rx * scale, lidY, x + rx * scale, lidY, kInk, 0.9 * k);
    }
}

// The point (x, y) is the middle of the mouth, and mouthOpen, normally 0 to 1, deepens the curve
// or widens the opening. Flat and Wavy ignore it. The switch has no default, so a new MouthShape
// draws nothing until it gets a case here.
void drawMouth(cairo_t* cr, double x, double y, double k, const EggFace& f)
{
    const double o = f.mouthOpen;
    switch (f.mouth) {
    case MouthShape::Smile:
        cairo_move_to(cr, x - 3.2 * k, y - 0.5 * k);
        cairo_curve_to(cr, x - 1.5 * k, y + (1.5 + 1.5 * o) * k, x + 1.5 * k, y + (1.5 + 1.5 * o) * k, x + 3.2 * k,
                       y - 0.5 * k);
        ink(cr, 1.1 * k);
        break;
    case MouthShape::Hum:
        cairo_move_to(cr, x - 2.0 * k, y);
        cairo_curve_to(cr, x - 1.0 * k, y + (0.8 + o) * k, x + 1.0 * k, y + (0.8 + o) * k, x + 2.0 * k, y);
        ink(cr, 1.0 * k);
        break;
    case MouthShape::Grin: {
        cairo_move_to(cr, x - 4.2 * k, y - 1.2 * k);
        cairo_curve_to(cr, x - 2.5 * k, y + (3.0 + 2 * o) * k, x + 2.5 * k, y + (3.0 + 2 * o) * k, x + 4.2 * k,
                       y - 1.2 * k);
        cairo_close_path(cr);
        setColor(cr, hex(0x8a2a20));
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        ellipse(cr, x, y + (2.6 + 2 * o) * k, 2.4 * k, 1.4 * k);
        setColor(cr, hex(0xff7a7a));
        cairo_fill(cr);
        cairo_restore(cr);
        ink(cr, 1.0 * k);
        break;
    }
    case MouthShape::Open:
        ellipse(cr, x, y + 0.6 * k, (1.2 + 1.4 * o) * k, (1.0 + 2.2 * o) * k);
        setColor(cr, hex(0x7a2418));
        cairo_fill_preserve(cr);
        ink(cr, 1.0 * k);
        break;
    case MouthShape::Flat: line(cr, x - 2.2 * k, y + 0.5 * k, x + 2.2 * k, y + 0.5 * k, kInk, 1.1 * k); break;
    case MouthShape::Frown:
        cairo_move_to(cr, x - 3.0 * k, y + 1.8 * k);
        cairo_curve_to(cr, x - 1.5 * k, y - (0.4 + o) * k, x + 1.5 * k, y - (0.4 + o) * k, x + 3.0 * k, y + 1.8 * k);
        ink(cr, 1.1 * k);
        break;
    case MouthShape::Wavy:
        cairo_move_to(cr, x - 3.4 * k, y + 0.8 * k);
        for (int i = 0; i < 4; ++i) {
            // Four arcs of 1.7 k join end to end and span the 6.8 k from -3.4 k to +3.4 k. Their
            // control points lie 1.4 k above the base line of 0.8 k for even i (-0.6) and 1.4 k
            // below it for odd i (2.2), which makes the wave.
            const double x0 = x - 3.4 * k + i * 1.7 * k;
            cairo_curve_to(cr, x0 + 0.5 * k, y + ((i % 2) ? 2.2 : -0.6) * k, x0 + 1.2 * k,
                           y + ((i % 2) ? 2.2 : -0.6) * k, x0 + 1.7 * k, y + 0.8 * k);
        }
        ink(cr, 1.0 * k);
        break;
    case MouthShape::Cry: {
        // The flat lower lip sits at y + hgt and the upper lip arches over it. Fully open, that is
        // 4 k below the mouth's middle and so 10 k below the eyes, still inside the shell, whose
        // bottom is about 15 k below them on an unsquashed egg.
        const double w = (2.6 + 1.2 * o) * k, hgt = (1.6 + 2.4 * o) * k;
        cairo_move_to(cr, x - w, y + hgt);
        cairo_curve_to(cr, x - w, y - hgt * 0.6, x + w, y - hgt * 0.6, x + w, y + hgt);
        cairo_close_path(cr);
        setColor(cr, hex(0x7a2418));
        cairo_fill_preserve(cr);
        ink(cr, 1.0 * k);
        break;
    }
    }
}

// Takes the centres of both eyes and mirrors one brow through side, -1 for the left and 1 for the
// right. As y grows downwards, a negative offset lifts an end: Worried and Sad raise the inner end
// by 1.3 k and drop the outer by 0.6 k, while Raised lifts both equally.
void drawBrows(cairo_t* cr, double ex1, double ex2, double y, double k, Brows b)
{
    if (b == Brows::None) return;
    const double up = -4.6 * k;
    for (int side = -1; side <= 1; side += 2) {
        const double x = side < 0 ? ex1 : ex2;
        double inner = 0, outer = 0;
        if (b == Brows::Worried || b == Brows::Sad) {
            inner = -1.3 * k;
            outer = 0.6 * k;
        } else if (b == Brows::Raised) {
            inner = -0.6 * k;
            outer = -0.6 * k;
        }
        const double xi = x - side * 2.4 * k, xo = x + side * 2.4 * k;
        line(cr, xi, y + up + inner, xo, y + up + outer, kInk, 1.0 * k);
    }
}

// The pointed tip is at (x, y) and the round end len below it. Only the length is free; the width
// follows k, so a longer tear becomes a streak and not a bigger drop. drawEgg uses it for the
// sweat too.
void drawTear(cairo_t* cr, double x, double y, double len, double k)
{
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 1.6 * k, y + len * 0.5, x + 1.4 * k, y + len, x, y + len);
    cairo_curve_to(cr, x - 1.4 * k, y + len, x - 1.6 * k, y + len * 0.5, x, y);
    cairo_close_path(cr);
    fillVertical(cr, y, y + len, hex(0xd8f0ff), hex(0x5ab4f0));
    ink(cr, 0.6 * k);
}

} // namespace

// Places the egg by the middle of its bottom, so squashing flattens it towards the ground and does
// not lift it. The order of painting is shell, speckles and shade, outline, face, and then the
// extras, which lie over the face.
void drawEgg(cairo_t* cr, double cx, double bottom, double width, Shell shell, const EggFace& f)
{
    // The details are laid out for an egg 27 points wide and 29 high, where k is 1. Squash widens
    // by half of what it takes from the height: 0.12 gives 27 * 1.06 = 28.62 by 29 * 0.88 = 25.52.
    // The features keep the unsquashed k, so eyes and mouth do not distort.
    const double k = width / 27.0;
    const double w = width * (1 + f.squash * 0.5);
    const double h = width * (29.0 / 27.0) * (1 - f.squash);
    // The shift comes before anything is drawn, so shell and face move as one. A positive dy moves
    // down, and a hop is therefore negative.
    cx += f.dx * k;
    bottom += f.dy * k;
    ShellColors col = shellColors(shell);
    // At pale = 1 the shell colours are fully replaced by the sick ones, and Plain and Green eggs
    // look alike but for their speckle pattern. The hands take their colour from the same set and
    // pale along with the shell.
    if (f.pale > 0) {
        const Rgb sick = hex(0xb8a8c8);
        col.top = mix(col.top, shade(sick, 0.3), f.pale);
        col.bottom = mix(col.bottom, sick, f.pale);
        col.spot = mix(col.spot, shade(sick, -0.2), f.pale);
    }
    eggPath(cr, cx, bottom, w, h);
    fillRadial(cr, cx - w * 0.18, bottom - h * 0.7, h * 0.95, col.top, col.bottom);
    // Speckles and shade may reach over the edge of the shell, so they are painted inside a clip
    // of its outline. The clip has to end before the outline is inked, or the outer half of that
    // stroke would be cut away.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Speckles on the shell.
    Rng rng(shell == Shell::Plain ? 7 : 11);
    // The generator starts from a fixed seed for each shell, so the speckles sit in the same
    // places in all frames of an egg; a changing seed would make them jump during an animation.
    // Adding another rng call inside the loop would move the speckles that follow. Positions are
    // fractions of w and h and so follow the squash.
    for (int i = 0; i < 5; ++i) {
        const double sx = cx + rng.range(-0.38, 0.38) * w;
        const double sy = bottom - rng.range(0.1, 0.4) * h;
        ellipse(cr, sx, sy, 0.9 * k, 0.7 * k);
        setColor(cr, shade(col.spot, -0.05));
        cairo_fill(cr);
    }
    // Soft shade on the lower right.
    ellipse(cr, cx + w * 0.35, bottom - h * 0.25, w * 0.45, h * 0.4);
    setColor(cr, Rgb{0.35, 0.2, 0.05, 0.10});
    cairo_fill(cr);
    cairo_restore(cr);
    // The path is needed again for the stroke, because the speckles and the shade have used up the
    // first one.
    eggPath(cr, cx, bottom, w, h);
    ink(cr, 1.4 * k);
    gloss(cr, cx - w * 0.2, bottom - h * 0.78, w * 0.16, h * 0.12, 0.7);

    // The eye line is a fraction of the squashed height, so the face sinks with the shell. Cheeks,
    // brows, mouth and tears are all placed from this line.
    const double eyeY = bottom - h * 0.52;
    const double ex1 = cx - 4.6 * k, ex2 = cx + 4.6 * k;
    if (f.blush) {
        ellipse(cr, cx - 8.2 * k, eyeY + 4.2 * k, 2.2 * k, 1.3 * k);
        setColor(cr, hex(0xff8a8a, 0.6));
        cairo_fill(cr);
        ellipse(cr, cx + 8.2 * k, eyeY + 4.2 * k, 2.2 * k, 1.3 * k);
        cairo_fill(cr);
    }
    drawEye(cr, ex1, eyeY, k, f);
    drawEye(cr, ex2, eyeY, k, f);
    drawBrows(cr, ex1, ex2, eyeY, k, f.brows);
    drawMouth(cr, cx, eyeY + 6.0 * k, k, f);
    if (f.tears > 0) {
        // A tear grows from 2 k to 9 k as tears goes from 0 to 1. The parity of tearPhase puts one
        // tear 1.5 k lower than the other and swaps them on the next phase, so consecutive frames
        // seem to run.
        const double len = 2.0 * k + 7.0 * k * f.tears;
        drawTear(cr, ex1 - 1.5 * k, eyeY + 3.2 * k + (f.tearPhase % 2) * 1.5 * k, len, k);
        drawTear(cr, ex2 + 1.5 * k, eyeY + 3.2 * k + ((f.tearPhase + 1) % 2) * 1.5 * k, len, k);
    }
    if (f.sweat) {
        const double sx = cx + 10.5 * k, sy = eyeY - 7 * k;
        drawTear(cr, sx, sy, 4.5 * k, k);
    }
    if (f.hands) {
        for (int side = -1; side <= 1; side += 2) {
            // Each hand is 3.4 k wide and set 1.5 k off the middle, so the two overlap by 0.4 k
            // and look pressed together.
            ellipse(cr, cx + side * 1.5 * k, bottom - h * 0.13, 1.7 * k, 3.0 * k);
            solid(cr, bottom - h * 0.24, bottom - h * 0.02, col.top, col.bottom, 1.0 * k);
        }
    }
    if (f.sparkle) {
        for (int i = 0; i < 2; ++i) {
            const double sx = cx + (i ? 11.5 : -11.5) * k, sy = bottom - h * (i ? 0.85 : 0.7);
            const double s = 2.4 * k;
            // A four-pointed star: both control points of each curve lie at its centre, which
            // pulls the sides inwards. The last curve ends where the first began, so the path
            // needs no closing.
            cairo_move_to(cr, sx, sy - s);
            cairo_curve_to(cr, sx, sy, sx, sy, sx + s, sy);
            cairo_curve_to(cr, sx, sy, sx, sy, sx, sy + s);
            cairo_curve_to(cr, sx, sy, sx, sy, sx - s, sy);
            cairo_curve_to(cr, sx, sy, sx, sy, sx, sy - s);
            setColor(cr, hex(0xfff27a));
            cairo_fill_preserve(cr);
            ink(cr, 0.6 * k);
        }
    }
}

void drawBubble(cairo_t* cr, double cx, double cy, double r)
{
    ellipse(cr, cx, cy, r, r);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.85, 0.97, 1.0, 0.15);
    cairo_pattern_add_color_stop_rgba(p, 0.75, 0.55, 0.85, 1.0, 0.25);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.35, 0.65, 0.95, 0.75);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern once it is set as the source, so ours can
    // be dropped here without disturbing the stroke that follows.
    cairo_pattern_destroy(p);
    setColor(cr, hex(0x2a6aa8, 0.8));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // Highlights that make the turning visible.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Angles run clockwise on the page, since y points down: this arc lies at the upper left and
    // the next one at the lower right. The stroke before each has emptied the path, so no line
    // joins them.
    cairo_arc(cr, cx, cy, r * 0.78, M_PI * 1.05, M_PI * 1.45);
    setColor(cr, hex(0xffffff, 0.9));
    cairo_set_line_width(cr, r * 0.12);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.78, M_PI * 0.15, M_PI * 0.32);
    setColor(cr, hex(0xffffff, 0.6));
    cairo_set_line_width(cr, r * 0.08);
    cairo_stroke(cr);
    ellipse(cr, cx - r * 0.42, cy - r * 0.5, r * 0.1, r * 0.1);
    setColor(cr, hex(0xffffff, 0.95));
    cairo_fill(cr);
    // A small green cross: the antivirus mark.
    const double s = r * 0.16;
    // Both bars go into one path and are filled once. Filled separately, the translucent green
    // would be laid twice where they cross and show a darker square.
    cairo_rectangle(cr, cx + r * 0.45 - s * 0.35, cy + r * 0.38 - s, s * 0.7, s * 2);
    cairo_rectangle(cr, cx + r * 0.45 - s, cy + r * 0.38 - s * 0.35, s * 2, s * 0.7);
    setColor(cr, hex(0x4ad06a, 0.9));
    cairo_fill(cr);
}

void drawSun(cairo_t* cr, double cx, double cy, double r)
{
    ellipse(cr, cx, cy, r, r);
    fillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.3, hex(0xfff6a0), hex(0xffb020));
    ink(cr, 1.5);
    gloss(cr, cx - r * 0.35, cy - r * 0.45, r * 0.3, r * 0.2, 0.6);
    EggFace f;
    f.eyes = EyeShape::Happy;
    f.mouth = MouthShape::Smile;
    // The face is laid out for a sun of radius 14 and scales with it; the outline around the disc
    // stays 1.5 wide at any size.
    const double k = r / 14.0;
    cairo_move_to(cr, cx - 7 * k, cy - 1 * k);
    cairo_curve_to(cr, cx - 5.5 * k, cy - 4.5 * k, cx - 3 * k, cy - 4.5 * k, cx - 2 * k, cy - 1 * k);
    cairo_move_to(cr, cx + 2 * k, cy - 1 * k);
    cairo_curve_to(cr, cx + 3 * k, cy - 4.5 * k, cx + 5.5 * k, cy - 4.5 * k, cx + 7 * k, cy - 1 * k);
    ink(cr, 1.3 * k);
    cairo_move_to(cr, cx - 5 * k, cy + 3 * k);
    cairo_curve_to(cr, cx - 2 * k, cy + 7 * k, cx + 2 * k, cy + 7 * k, cx + 5 * k, cy + 3 * k);
    ink(cr, 1.3 * k);
    ellipse(cr, cx - 8.5 * k, cy + 3 * k, 2.2 * k, 1.4 * k);
    setColor(cr, hex(0xff7050, 0.5));
    cairo_fill(cr);
    ellipse(cr, cx + 8.5 * k, cy + 3 * k, 2.2 * k, 1.4 * k);
    cairo_fill(cr);
}

void drawCloud(cairo_t* cr, double x, double y, double w, double h)
{
    // Bumps as (x, y) fractions of the box and radius as a fraction of its height.
    const double bumps[][3] = {
        {0.2, 0.66, 0.3}, {0.38, 0.45, 0.42}, {0.6, 0.42, 0.4}, {0.8, 0.64, 0.3}, {0.5, 0.68, 0.3}};
    cairo_new_path(cr);
    for (const auto& b : bumps) {
        // Without a new sub-path, cairo would draw a straight line from the end of one circle to
        // the start of the next.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + b[0] * w, y + b[1] * h, b[2] * h, 0, 2 * M_PI);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The stroke empties the path, so a copy is kept for the fill. The order makes the outline:
    // all circles are stroked first, then the fill hides the seams between the bumps and the inner
    // half of the stroke, leaving 1.5 of its 3 points around the whole cloud. The copy belongs to
    // this function and is freed at the end.
    cairo_path_t* path = cairo_copy_path(cr);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    fillVertical(cr, y, y + h, hex(0xffffff), hex(0xdde8f4));
    cairo_new_path(cr);
    cairo_path_destroy(path);
}

namespace {

// The format must take a string and then an int, in that order, as the compiler cannot check it
// through a variable. "%sface_pray_%02d.png" with "g" and 1 gives "gface_pray_01.png". A name over
// 63 characters is cut short.
std::string nm(const char* fmt, const char* prefix, int i)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, prefix, i);
    return buf;
}

void addFace(ArtRegistry& r, const std::string& name, Shell shell, EggFace face)
{
    // Shell and face are captured by value, so the picture does not depend on the caller's loop
    // variable. The 29-point egg stands 13.5 below the frame's middle and reaches 15.5 above it.
    // The shadow ignores the face's dx and dy: it stays put while the egg hops or shivers.
    r.add(name, [shell, face](cairo_t* cr, double w, double h) {
        shadow(cr, w / 2, h / 2 + 13.0, 11, 2.2, 0.0);
        drawEgg(cr, w / 2, h / 2 + 13.5, 27, shell, face);
    });
}

// Adds one shell's whole set of faces; the prefix is all that tells the two sets of names apart.
// Where a sequence leaves a field of EggFace unset, the struct's default shows.
void registerEgg(ArtRegistry& r, const char* prefix, Shell shell)
{
    // Prayer: eyes closed, hands together, a small bob.
    for (int i = 0; i < 2; ++i) {
        EggFace f;
        f.eyes = EyeShape::Closed;
        f.mouth = MouthShape::Hum;
        f.mouthOpen = 0.2;
        f.hands = true;
        f.brows = Brows::Worried;
        f.dy = i * 0.6;
        f.sweat = i == 1;
        addFace(r, nm("%sface_pray_%02d.png", prefix, i), shell, f);
    }
    // Alarm: the crow above; wide eyes darting up, mouth gasping, a shiver.
    for (int i = 5; i <= 12; ++i) {
        EggFace f;
        f.eyes = EyeShape::Wide;
        f.lookX = (i % 2) ? -0.7 : 0.5;
        f.lookY = -0.8;
        f.mouth = MouthShape::Open;
        // The remainder of i by 3 gives openings of 0.4, 0.7 and 1.0 in turn, starting at 1.0 for
        // frame 5. Gaze and shiver alternate on i % 2 instead, so mouth and body do not repeat
        // together.
        f.mouthOpen = 0.4 + 0.6 * ((i % 3) / 2.0);
        f.brows = Brows::Raised;
        f.sweat = true;
        f.dx = (i % 2) ? -0.6 : 0.6;
        addFace(r, nm("%sface_funk_%02d.png", prefix, i), shell, f);
    }
    // Idle: 01 is the resting face; the others hum and glance.
    const double idleLook[6][2] = {{-0.4, 0.1}, {0, 0}, {0.3, -0.2}, {0.5, 0.1}, {0, 0.35}, {-0.3, -0.3}};
    for (int i = 0; i < 6; ++i) {
        EggFace f;
        f.lookX = idleLook[i][0];
        f.lookY = idleLook[i][1];
        f.mouth = i == 3 || i == 4 ? MouthShape::Hum : MouthShape::Smile;
        f.mouthOpen = 0.3 + 0.1 * i;
        f.blush = true;
        f.dy = (i == 2 || i == 4) ? -0.5 : 0;
        addFace(r, nm("%sface_normal_%02d.png", prefix, i), shell, f);
    }
    {
        EggFace f;
        f.eyes = EyeShape::Closed;
        f.blush = true;
        f.mouthOpen = 0.3;
        addFace(r, std::string(prefix) + "face_normal_x.png", shell, f);
    }
    // A look around: left, far left, up, middle, up right, far right, back.
    const double look[7][2] = {{-0.5, 0}, {-1, 0.1}, {-0.6, -0.8}, {0, -0.9}, {0.6, -0.8}, {1, 0.1}, {0.4, 0}};
    for (int i = 0; i < 7; ++i) {
        EggFace f;
        f.lookX = look[i][0];
        f.lookY = look[i][1];
        f.mouth = i == 3 ? MouthShape::Open : MouthShape::Hum;
        f.mouthOpen = 0.25;
        f.brows = i >= 2 && i <= 4 ? Brows::Raised : Brows::None;
        // The space after "face_" is part of the registered name, so tidying it away would
        // register a different picture.
        addFace(r, nm("%sface_ eyelook_%02d.png", prefix, i), shell, f);
    }
    // Fear after a knock: squashed, wobbling, worried.
    for (int i = 0; i < 5; ++i) {
        EggFace f;
        f.eyes = i == 3 ? EyeShape::Squint : EyeShape::Wide;
        f.lookX = (i % 2) ? 0.6 : -0.6;
        f.mouth = MouthShape::Wavy;
        f.brows = Brows::Worried;
        f.sweat = true;
        // Frame 3 is the hard squeeze, with the squint to match. Of the others only frame 1 is
        // squashed, by 0.04.
        f.squash = i == 3 ? 0.12 : 0.04 * (i % 2);
        f.dx = (i % 2) ? 0.8 : -0.8;
        addFace(r, nm("%sface_fear_%02d.png", prefix, i), shell, f);
    }
    // The smile of a won level: the grin grows, sparkles, a little hop.
    for (int i = 0; i < 10; ++i) {
        EggFace f;
        f.eyes = i < 2 ? EyeShape::Open : EyeShape::Happy;
        f.mouth = i < 2 ? MouthShape::Smile : MouthShape::Grin;
        // The grin is full from frame 6 on. Around it the egg crouches in frame 4, is up in 5 and
        // 7, and lands in 8, while the sparkles show in 4, 6 and 8.
        f.mouthOpen = std::min(1.0, i / 6.0);
        f.blush = true;
        f.sparkle = i >= 4 && (i % 2) == 0;
        f.dy = (i == 5 || i == 7) ? -1.5 : 0;
        f.squash = (i == 4 || i == 8) ? 0.06 : 0;
        addFace(r, nm("%sface_smail_%02d.png", prefix, i), shell, f);
    }
    // Crying when the poison hits: lips tremble, tears, sobbing, and at last the sick pale face.
    for (int i = 0; i < 16; ++i) {
        EggFace f;
        f.brows = Brows::Sad;
        // Three stages: frames 0 to 3 tremble with wet eyes, 4 to 13 sob, and 14 and 15 are the
        // crossed-out eyes. Tears start at 0.2 in frame 4 and are full from frame 8. The paleness
        // runs through all stages, from 0 to 1 in frame 15, so a changed frame count needs a new
        // divisor there.
        if (i < 4) {
            f.eyes = EyeShape::Teary;
            f.mouth = MouthShape::Frown;
            f.mouthOpen = i / 4.0;
            f.lookY = 0.4;
        } else if (i < 14) {
            f.eyes = (i % 2) ? EyeShape::Closed : EyeShape::Squint;
            f.mouth = MouthShape::Cry;
            f.mouthOpen = (i % 2) ? 1.0 : 0.6;
            f.tears = std::min(1.0, (i - 3) / 5.0);
            f.tearPhase = i;
            f.squash = (i % 2) ? 0.05 : 0;
        } else {
            f.eyes = EyeShape::Cross;
            f.mouth = MouthShape::Wavy;
            f.tears = 0.4;
            f.brows = Brows::None;
        }
        f.pale = std::min(1.0, i / 15.0);
        addFace(r, nm("%sface_cry_%02d.png", prefix, i), shell, f);
    }
}

// The bomb: a round black body 20 points across at the frame's centre, a cap and a fuse.
void drawBomb(cairo_t* cr, double w, double h, double fuseLeft, double sway, double eyeOpen, double heat, bool spark)
{
    const double cx = w / 2, cy = h / 2, r = 10;
    // Fuse: from the cap upwards, shorter as it burns.
    const double capY = cy - r + 0.5;
    // A full fuse ends 10 points above capY. It is drawn before the body and the cap, which cover
    // its lower end.
    const double tipX = cx + 4 + sway * 2, tipY = capY - 1.5 - 8.5 * fuseLeft;
    if (fuseLeft > 0.02) {
        cairo_move_to(cr, cx + 1.5, capY - 1.5);
        cairo_curve_to(cr, cx + 2 + sway, capY - 5 * fuseLeft, tipX - 2, tipY + 2, tipX, tipY);
        setColor(cr, kInk);
        cairo_set_line_width(cr, 2.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The path is kept for a second, narrower stroke: 1.3 over 2.6 leaves an ink edge of 0.65
        // on either side of the cord.
        cairo_stroke_preserve(cr);
        setColor(cr, hex(0xd8b070));
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
    ellipse(cr, cx, cy, r, r);
    fillRadial(cr, cx - 3.5, cy - 3.5, r * 1.4, mix(hex(0x5a5f6a), hex(0xff6a3a), heat),
               mix(hex(0x15161c), hex(0x701808), heat));
    ink(cr, 1.4);
    gloss(cr, cx - 3.8, cy - 4.2, 3.2, 2.2, 0.55);
    roundRect(cr, cx - 3.2, capY - 2.6, 6.4, 3.4, 0.8);
    solid(cr, capY - 2.6, capY + 0.8, hex(0xb8bcc8), hex(0x6a6e7a), 1.0);
    // Eyes: an angry little bomb.
    for (int side = -1; side <= 1; side += 2) {
        const double ex = cx + side * 3.4, ey = cy + 0.5;
        // Below 0.2 the eye becomes a line, as a squeezed ellipse would hardly show. Of the blink
        // values, 0.1 takes this branch and 0.6 the other.
        if (eyeOpen < 0.2) {
            line(cr, ex - 1.8, ey + 0.6, ex + 1.8, ey + 0.6, hex(0xffffff), 1.0);
        } else {
            ellipse(cr, ex, ey + 0.3, 1.9, 2.3 * eyeOpen);
            setColor(cr, hex(0xffffff));
            cairo_fill(cr);
            ellipse(cr, ex + side * -0.4, ey + 0.6, 0.9, 1.1 * eyeOpen);
            setColor(cr, hex(0x101010));
            cairo_fill(cr);
        }
        // The two 2.2 terms in the end point cancel out. The brow runs from 2.2 outside the eye's
        // centre to 1.2 inside it and drops by 1.2 on the way, which gives the frown.
        line(cr, ex - side * -2.2, ey - 3.4, ex + side * -1.2 + side * 2.2 - side * 2.2, ey - 2.2, hex(0xffffff), 0.9);
    }
    if (spark && fuseLeft > 0.02) {
        for (int i = 0; i < 8; ++i) {
            // Eight rays, 45 degrees apart, alternate between long and short. Sway is added as an
            // angle, so the star turns as the fuse swings from frame to frame.
            const double a = i * M_PI / 4 + sway;
            const double len = (i % 2) ? 2.2 : 3.6;
            line(cr, tipX, tipY, tipX + std::cos(a) * len, tipY + std::sin(a) * len, hex(0xffd23a), 0.9);
        }
        ellipse(cr, tipX, tipY, 1.5, 1.5);
        setColor(cr, hex(0xfff8c0));
        cairo_fill(cr);
    }
}

void drawBoom(cairo_t* cr, double w, double h, int i)
{
    const double cx = w / 2, cy = h / 2;
    // Eight frames, 0 to 7, map to t from 0 to 1. The seed depends on the frame, so the spikes
    // differ between frames but come out the same in every run.
    const double t = i / 7.0;
    Rng rng(100 + static_cast<std::uint64_t>(i));
    if (i < 5) {
        // The square root makes the flash burst out fast and then slow down: about 17.8 in frame 0
        // and 30 in frame 4. The star has 22 corners, odd ones pulled in to 0.62 of the radius and
        // even ones varied a little at random.
        const double r = 8 + 22 * std::sqrt((i + 1) / 5.0);
        const int spikes = 11;
        cairo_new_path(cr);
        for (int k = 0; k < spikes * 2; ++k) {
            const double a = k * M_PI / spikes + i * 0.3;
            const double rr = (k % 2) ? r * 0.62 : r * rng.range(0.9, 1.0);
            if (k == 0)
                cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
            else
                cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
        }
        cairo_close_path(cr);
        fillRadial(cr, cx, cy, r, hex(0xfffbd0), hex(0xff6a1a));
        ink(cr, 1.6);
        ellipse(cr, cx, cy, r * 0.45, r * 0.45);
        fillRadial(cr, cx, cy, r * 0.45, hex(0xffffff), hex(0xffe060, 0.2));
        cairo_new_path(cr);
    }
    // Smoke puffs drifting out and fading.
    const double fade = i < 4 ? 0.3 + 0.15 * i : 1.0 - (t - 0.5) * 1.6;
    // Smoke thickens up to frame 4 and then thins: fade is 0.3 in frame 0, about 0.89 in frame 4
    // and 0.2 in frame 7, and 0.7 of that is the opacity. Meanwhile the puffs move from 10 to 26
    // points out and grow from 4 to 9.
    for (int k = 0; k < 7; ++k) {
        const double a = k * 2 * M_PI / 7 + 0.4;
        const double d = 10 + 16 * t;
        const double pr = 4 + 5 * t;
        ellipse(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, pr, pr);
        setColor(cr, Rgb{0.45, 0.42, 0.4, std::max(0.0, fade) * 0.7});
        cairo_fill(cr);
    }
}

void drawCrow(cairo_t* cr, double w, double h, bool wingsUp)
{
    // The frame's size only places the body; the parts themselves are in fixed points. The tail
    // reaches 42 to the left of cx and the beak 44 to the right, so a frame narrower than about 90
    // would cut the bird. Parts are painted from back to front.
    const double cx = w * 0.48, cy = h * 0.56;
    // Tail.
    cairo_move_to(cr, cx - 22, cy - 2);
    cairo_line_to(cr, cx - 40, cy - 9);
    cairo_line_to(cr, cx - 38, cy + 1);
    cairo_line_to(cr, cx - 42, cy + 8);
    cairo_line_to(cr, cx - 20, cy + 6);
    cairo_close_path(cr);
    solid(cr, cy - 9, cy + 8, hex(0x3a3f52), hex(0x15161e), 1.4);
    // Far wing.
    auto wing = [&](double sx, double flap, double shadeT) {
        cairo_move_to(cr, cx + sx - 8, cy - 2);
        // Only the sign of flap counts: above zero the wing is raised, otherwise it hangs. The two
        // frames differ in nothing but the wings, so the body holds still while they beat.
        if (flap > 0) {
            cairo_curve_to(cr, cx + sx - 14, cy - 22, cx + sx - 4, cy - 26, cx + sx + 14, cy - 25);
            cairo_curve_to(cr, cx + sx + 8, cy - 18, cx + sx + 10, cy - 12, cx + sx + 8, cy - 4);
        } else {
            cairo_curve_to(cr, cx + sx - 14, cy + 14, cx + sx - 4, cy + 22, cx + sx + 12, cy + 24);
            cairo_curve_to(cr, cx + sx + 8, cy + 16, cx + sx + 10, cy + 8, cx + sx + 8, cy + 2);
        }
        cairo_close_path(cr);
        solid(cr, cy - 26, cy + 24, shade(hex(0x2a2e40), shadeT), hex(0x0e0f16), 1.4);
    };
    wing(8, wingsUp ? 1 : -1, 0.05);
    // Body.
    ellipse(cr, cx, cy, 23, 13);
    fillRadial(cr, cx - 4, cy - 8, 28, hex(0x4a5068), hex(0x121318));
    ink(cr, 1.6);
    // Head.
    const double hx = cx + 22, hy = cy - 7;
    ellipse(cr, hx, hy, 11, 10);
    fillRadial(cr, hx - 2, hy - 5, 14, hex(0x4e5570), hex(0x15161e));
    ink(cr, 1.5);
    // Beak.
    cairo_move_to(cr, hx + 8, hy - 3);
    cairo_line_to(cr, hx + 22, hy + 1);
    cairo_line_to(cr, hx + 8, hy + 5);
    cairo_close_path(cr);
    solid(cr, hy - 3, hy + 5, hex(0xffd24a), hex(0xe08a10), 1.3);
    line(cr, hx + 9, hy + 1, hx + 19, hy + 1, kInk, 0.8);
    // Mean eye with a brow.
    ellipse(cr, hx + 2, hy - 2, 3.4, 3.6);
    setColor(cr, hex(0xfff4d0));
    cairo_fill_preserve(cr);
    ink(cr, 0.9);
    ellipse(cr, hx + 3, hy - 1.5, 1.5, 1.8);
    setColor(cr, hex(0xd01818));
    cairo_fill(cr);
    line(cr, hx - 2.5, hy - 7, hx + 6, hy - 4.5, hex(0x0a0a0a), 1.8);
    // Near wing, the one that beats.
    wing(-6, wingsUp ? 1 : -1, 0.15);
    // Feet holding a little green poison flask.
    line(cr, cx + 4, cy + 12, cx + 6, cy + 19, hex(0xe08a10), 1.4);
    line(cr, cx + 10, cy + 12, cx + 12, cy + 19, hex(0xe08a10), 1.4);
    ellipse(cr, cx + 9, cy + 21.5, 4.2, 3.2);
    solid(cr, cy + 18, cy + 25, hex(0xb8ff70), hex(0x44a020), 1.0);
    gloss(cr, cx + 7.5, cy + 20.5, 1.5, 1.0, 0.8);
}

void drawSplash(cairo_t* cr, double w, double h, int stage)
{
    const double cx = w / 2, base = h - 1.5;
    // Stage 0 is the narrow first burst with five droplets. Stage 1 spreads wider, throws the
    // droplets further and leaves out the middle one, so four remain. The puddle is tied to the
    // frame's bottom edge.
    const double spread = stage == 0 ? 0.6 : 1.0;
    ellipse(cr, cx, base - 1, w * 0.42 * spread + 2, 2.0);
    solid(cr, base - 3, base + 1, hex(0xb8f070), hex(0x3ea81c), 0.9);
    for (int k = -2; k <= 2; ++k) {
        if (k == 0 && stage == 1) continue;
        const double a = k * 0.45;
        const double len = (stage == 0 ? 6.5 : 8.5) - std::abs(k) * 1.2;
        const double x0 = cx + k * 1.2, y0 = base - 2.5;
        const double dx = std::sin(a) * len * spread * 1.4, dy = -std::cos(a) * len;
        ellipse(cr, x0 + dx, y0 + dy * (stage == 0 ? 1.0 : 0.9), 1.4, 1.6);
        solid(cr, y0 + dy - 2, y0 + dy + 2, hex(0xd8ff8a), hex(0x3ea81c), 0.8);
    }
}

} // namespace

void drawDrop(cairo_t* cr, double w, double h)
{
    // The bulb has a fixed radius of 4.6, made for a frame of 10 by 12; w and h only move its
    // centre and stretch the tip. To draw a smaller drop, scale the context and still pass 10 and
    // 12. The arc runs from the right through the bottom to the left, linking the two side curves.
    const double cx = w / 2, r = 4.6;
    const double cy = h - r - 0.8;
    cairo_move_to(cr, cx, 0.6);
    cairo_curve_to(cr, cx + 1.5, cy - r * 0.8, cx + r, cy - r * 0.6, cx + r, cy);
    cairo_arc(cr, cx, cy, r, 0, M_PI);
    cairo_curve_to(cr, cx - r, cy - r * 0.6, cx - 1.5, cy - r * 0.8, cx, 0.6);
    cairo_close_path(cr);
    fillRadial(cr, cx - 1.5, cy - 1.5, r * 1.6, hex(0xd8ff8a), hex(0x3ea81c));
    ink(cr, 1.0);
    gloss(cr, cx - 1.4, cy - 1.2, 1.2, 1.6, 0.8);
}

void registerCharacters(ArtRegistry& r)
{
    registerEgg(r, "", Shell::Plain);
    registerEgg(r, "g", Shell::Green);
    for (int i = 0; i < 4; ++i) {
        r.add(nm("%sbomb_normal_%02d.png", "", i), [i](cairo_t* cr, double w, double h) {
            // The sway goes 0, 0.8, 0, -0.8, one full swing over the four frames, so the sequence
            // loops without a jump.
            drawBomb(cr, w, h, 1.0, std::sin(i * M_PI / 2) * 0.8, 1.0, 0.0, false);
        });
    }
    const double blink[9] = {1, 1, 0.6, 0.1, 0.6, 1, 1, 0.1, 1};
    for (int i = 0; i < 9; ++i) {
        // The array is captured by value, as a whole, so the lambda keeps its own copy after this
        // function returns. The i + 4 in the sway carries on the swing of the four normal frames.
        r.add(nm("%sbomb_blink_%02d.png", "", i), [i, blink](cairo_t* cr, double w, double h) {
            drawBomb(cr, w, h, 1.0, std::sin((i + 4) * M_PI / 2) * 0.8, blink[i], 0.0, false);
        });
    }
    for (int i = 0; i < 10; ++i) {
        r.add(nm("%sbomb_fuse_%02d.png", "", i), [i](cairo_t* cr, double w, double h) {
            // The fuse shortens from 1.0 to 0.1 and never quite disappears, so the spark shows in
            // all ten frames, while the heat climbs from 0 to 0.75.
            drawBomb(cr, w, h, 1.0 - i / 10.0, (i % 2) ? 0.6 : -0.6, 1.0, i / 12.0, true);
        });
    }
    for (int i = 0; i < 8; ++i) {
        r.add(nm("%sbomb_boom_%02d.png", "", i), [i](cairo_t* cr, double w, double h) { drawBoom(cr, w, h, i); });
    }
    // Names and pictures part ways here: cloud_00 and cloud_01 are the crow with its wings up and
    // down, cloud.png further down is the real cloud, and rain_00 and rain_01 are splashes.
    r.add("cloud_00.png", [](cairo_t* cr, double w, double h) { drawCrow(cr, w, h, true); });
    r.add("cloud_01.png", [](cairo_t* cr, double w, double h) { drawCrow(cr, w, h, false); });
    r.add("rain.png", [](cairo_t* cr, double w, double h) { drawDrop(cr, w, h); });
    r.add("rain_00.png", [](cairo_t* cr, double w, double h) { drawSplash(cr, w, h, 0); });
    r.add("rain_01.png", [](cairo_t* cr, double w, double h) { drawSplash(cr, w, h, 1); });
    // The radius stops short of the frame's edge to leave room for the outline; the sun and the
    // cloud keep a margin of 2 for their thicker ones.
    r.add("Bubble.png", [](cairo_t* cr, double w, double h) { drawBubble(cr, w / 2, h / 2, w / 2 - 1); });
    r.add("sun.png", [](cairo_t* cr, double w, double h) { drawSun(cr, w / 2, h / 2, w / 2 - 2); });
    r.add("cloud.png", [](cairo_t* cr, double w, double h) { drawCloud(cr, 2, 2, w - 4, h - 4); });
    r.add("popg_01.png", [](cairo_t* cr, double w, double h) {
        EggFace f;
        f.lookY = -0.5;
        f.blush = true;
        drawEgg(cr, w / 2, h / 2 + 13.5, 27, Shell::Plain, f);
    });
    r.add("face_normal_01.png", [](cairo_t* cr, double w, double h) {
        EggFace f;
        f.blush = true;
        f.mouthOpen = 0.4;
        drawEgg(cr, w / 2, h / 2 + 13.5, 27, Shell::Plain, f);
    });
    r.add("gface_normal_01.png", [](cairo_t* cr, double w, double h) {
        EggFace f;
        f.blush = true;
        f.mouthOpen = 0.4;
        drawEgg(cr, w / 2, h / 2 + 13.5, 27, Shell::Green, f);
    });
    // Builds a drawing function for a large egg with feet. Both parameters are captured by value,
    // since they are gone once the outer lambda returns. The feet come before the egg, so the body
    // overlaps them.
    auto bigEgg = [](Shell shell, bool wave) {
        return [shell, wave](cairo_t* cr, double w, double h) {
            shadow(cr, w / 2, h - 4, w * 0.36, 3.5, 0.3);
            const double ew = w * 0.78;
            // Little feet.
            for (int side = -1; side <= 1; side += 2) {
                ellipse(cr, w / 2 + side * ew * 0.22, h - 4.5, ew * 0.14, ew * 0.06);
                solid(cr, h - 8, h - 1, hex(0xffb040), hex(0xd07010), 1.4);
            }
            EggFace f;
            f.eyes = wave ? EyeShape::Happy : EyeShape::Open;
            f.mouth = MouthShape::Grin;
            f.mouthOpen = 0.6;
            f.blush = true;
            f.lookX = wave ? 0 : -0.3;
            drawEgg(cr, w / 2, h - 5, ew, shell, f);
        };
    };
    r.add("mfrog1.png", bigEgg(Shell::Plain, true));
    r.add("mfrog2.png", bigEgg(Shell::Green, false));
    r.add("egg.png", [](cairo_t* cr, double w, double h) {
        EggFace f;
        f.eyes = EyeShape::Open;
        f.mouth = MouthShape::Grin;
        f.mouthOpen = 0.8;
        f.blush = true;
        f.sparkle = true;
        // At 0.86 of the frame's width the sparkles still fit: their points reach 13.9 k from the
        // middle, about 0.44 w, inside the half width of 0.5 w.
        drawEgg(cr, w / 2, h - 3, w * 0.86, Shell::Plain, f);
    });
}

} // namespace resgen
