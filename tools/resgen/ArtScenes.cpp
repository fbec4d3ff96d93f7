// Full-screen pictures (warm skies, hills, the how-to-play sheet), the title and the box pictures.

#include "ArtRegistry.h"
#include "Characters.h"
#include "Materials.h"
#include "TextPainter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace resgen {

namespace {

// Paints the full-screen backgrounds, the lettered titles and the box pictures with cairo.
// registerScenes is the way in: it gives the registry one painter per output name, and each
// painter gets a context and the picture's size and combines the helpers above it. Scenes are
// built back to front (sky, haze, clouds, far hills, near hills, then trees or props), so the
// order of calls decides what covers what. Y grows downward, so a position the game counts from
// the bottom appears here as h minus that value. Random shapes draw their numbers from the fixed
// seeds passed in at registration.
struct SkyTheme {
    // top and horizon are the ends of the sky gradient. farHill and nearHill are base tones from
    // which hills derives a lighter crest, a darker foot and an outline, so changing one value
    // recolours a whole ridge.
    Rgb top, horizon, farHill, nearHill;
};

const SkyTheme kMeadow{hex(0x7cc4f0), hex(0xffe0a8), hex(0x9ccf8a), hex(0x6ab850)};
const SkyTheme kDusk{hex(0x8a9ae0), hex(0xffb880), hex(0xb8a890), hex(0x8a9a58)};
const SkyTheme kMorning{hex(0x88d0f4), hex(0xfff0c0), hex(0xa8d8a0), hex(0x78c060)};

// Fills everything from a wavy ridge down to the bottom edge, so it covers whatever was painted
// there before. The seed sets only the two phases; wavelengths and weights are fixed, which gives
// ridges with different seeds the same character but shifted bumps.
void hills(cairo_t* cr, double w, double h, double baseY, double amp, const Rgb& c, std::uint64_t seed)
{
    Rng rng(seed);
    const double p1 = rng.range(0, 6), p2 = rng.range(0, 6);
    cairo_move_to(cr, 0, h);
    for (double x = 0; x <= w; x += 4) {
        // The weights 0.6 and 0.4 add up to 1, so the ridge stays within baseY plus or minus amp.
        // With h 320 the far ridge has baseY 230.4 and amp 16 and runs between 214.4 and 246.4.
        const double y = baseY - amp * (0.6 * std::sin(x / 70 + p1) + 0.4 * std::sin(x / 31 + p2));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    // The gradient starts at the highest point the ridge can reach. The path is needed again
    // below: the same outline is stroked after this fill, so nothing may clear it in between.
    fillVertical(cr, baseY - amp, h, shade(c, 0.15), shade(c, -0.2));
    setColor(cr, shade(c, -0.35));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// Paints the whole background of a scene and must come first, since it covers the full picture. It
// uses three seeds in a row: seed for the clouds, seed + 1 for the far ridge and seed + 2 for the
// near one. Turning clouds off therefore leaves the hills unchanged.
void sky(cairo_t* cr, double w, double h, const SkyTheme& t, std::uint64_t seed, bool clouds)
{
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, 0, h * 0.75, t.top, t.horizon);
    // The rectangle is still the current path after fillVertical; without this reset it would be
    // part of the next fill as well.
    cairo_new_path(cr);
    // A warm haze near the horizon.
    cairo_rectangle(cr, 0, 0, w, h);
    // The haze keeps one colour and fades only in alpha, from 0.45 at the centre to 0 at radius
    // 0.7 w. Cairo extends the last stop outward, so the corners beyond that radius stay
    // untouched.
    cairo_pattern_t* p = cairo_pattern_create_radial(w * 0.5, h * 0.9, 20, w * 0.5, h * 0.9, w * 0.7);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.9, 0.6, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.6, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    if (clouds) {
        Rng rng(seed);
        for (int i = 0; i < 4; ++i) {
            const double cw = rng.range(60, 100);
            cairo_save(cr);
            // The cloud is drawn opaque into a group and then painted once at 0.75. Applying the
            // alpha to its single shapes instead would make overlaps and inner outlines show
            // through.
            cairo_push_group(cr);
            drawCloud(cr, rng.range(0, w - cw), rng.range(20, h * 0.35), cw, cw * 0.45);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.75);
            cairo_restore(cr);
        }
    }
    // The far ridge has to come before the near one, whose fill hides the far hill's foot.
    hills(cr, w, h, h * 0.72, 16, t.farHill, seed + 1);
    hills(cr, w, h, h * 0.84, 10, t.nearHill, seed + 2);
}

// Scatters six trees with their feet between 0.80 and 0.86 of the height, around the near ridge
// that sky places at 0.84. Call it after sky, or the sky would paint over them.
void trees(cairo_t* cr, double w, double h, std::uint64_t seed)
{
    Rng rng(seed);
    for (int i = 0; i < 6; ++i) {
        const double x = rng.range(10, w - 10), base = h * rng.range(0.8, 0.86), s = rng.range(10, 16);
        // The trunk reaches 1.2 s above the base, while the crown spans 0.7 s to 2.5 s above it.
        // Drawing the crown second hides the trunk's top end.
        line(cr, x, base, x, base - s * 1.2, hex(0x7a4a28), 2.2);
        ellipse(cr, x, base - s * 1.6, s * 0.75, s * 0.9);
        fillRadial(cr, x - s * 0.3, base - s * 2, s * 1.4, hex(0x9ae070), hex(0x3a9030));
        setColor(cr, hex(0x2a6a20));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

// Shortcut for a centred label with a two-colour gradient and an outline. title and titleBesideEgg
// leave maxWidth at 0 because they have already scaled the size themselves; the "more" boxes pass
// a real limit.
void bigText(cairo_t* cr, Face face, double size, const std::string& s, double cx, double cy, const Rgb& top,
             const Rgb& bottom, double outline, double maxWidth = 0)
{
    LabelStyle st;
    st.top = top;
    st.bottom = bottom;
    st.outlineWidth = outline;
    TextPainter::shared().label(cr, face, size, s, cx, cy, st, maxWidth);
}

// Draws s centred in w × h, one label per character, so that each can have its own colour and
// height. It works in two passes: measure all characters at full size, then place them with one
// common scale.
void title(cairo_t* cr, double w, double h, const std::string& s, Face face)
{
    // Letters of different colours, each bouncing a little.
    const Rgb colors[] = {hex(0xff6a3a), hex(0xffc030), hex(0x6ad040), hex(0x48b0f0), hex(0xb070f0), hex(0xff5a8a)};
    TextPainter& tp = TextPainter::shared();
    // Split into UTF-8 characters.
    std::string chars[16];
    int n = 0;
    // The arrays hold 16 characters, so anything beyond the sixteenth is dropped.
    for (std::size_t i = 0; i < s.size() && n < 16;) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length of a UTF-8 character: a Latin letter takes 1 byte, and a
        // Chinese character starting with 0xE8 takes 3. This expects well-formed text, because i
        // must land on a lead byte each time.
        const std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        chars[n++] = s.substr(i, len);
        i += len;
    }
    const double size = face == Face::Latin ? h * 0.8 : h * 0.62;
    double total = 0;
    double widths[16];
    for (int i = 0; i < n; ++i) {
        // Advancing by only 95% of the measured width pulls the letters slightly together. The
        // same reduced widths are used for fitting and for placing, so the row stays centred.
        widths[i] = tp.width(cr, face, size, chars[i]) * 0.95;
        total += widths[i];
    }
    // Shrinks only, and keeps 8 points free on both sides. With w 480 and a total of 580 the scale
    // is 464 / 580 = 0.8; a total of 400 would keep scale 1.
    const double scale = std::min(1.0, (w - 16) / total);
    double x = w / 2 - total * scale / 2;
    for (int i = 0; i < n; ++i) {
        const Rgb c = colors[i % 6];
        const double cy = h / 2 + ((i % 2) ? 3 : -3);
        bigText(cr, face, size * scale, chars[i], x + widths[i] * scale / 2, cy, shade(c, 0.45), c, 3.2);
        x += widths[i] * scale;
    }
}

/// The menu's title: the letters of `s` split after `splitAfter` around a gap where the menu's
/// dancing egg stands, so that the egg covers no letter. The menu centres the picture at x 240 and
/// stands the egg at x 214 (English) or 236 (Chinese), about 58 points wide.
void titleBesideEgg(cairo_t* cr, double w, double h, const std::string& s, Face face, int splitAfter, double eggX)
{
    constexpr double kTitleCentreX = 240;
    constexpr double kGap = 58;
    constexpr double kMargin = 6;
    // Converts the egg's screen x into picture x, given that the picture is centred at 240. With w
    // 300 the picture starts at screen x 90, so an egg at 214 gives a gap centre of 124.
    const double gapCentre = eggX - (kTitleCentreX - w / 2);
    const Rgb colors[] = {hex(0xff6a3a), hex(0xffc030), hex(0x6ad040), hex(0x48b0f0), hex(0xb070f0), hex(0xff5a8a)};
    TextPainter& tp = TextPainter::shared();
    // A vector replaces the fixed array of title, so there is no limit on the number of characters
    // here.
    std::vector<std::string> chars;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        chars.push_back(s.substr(i, len));
        i += len;
    }
    const double size = face == Face::Latin ? h * 0.8 : h * 0.62;
    std::vector<double> widths;
    double left = 0, right = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        widths.push_back(tp.width(cr, face, size, chars[i]) * 0.95);
        (static_cast<int>(i) < splitAfter ? left : right) += widths.back();
    }
    // One scale for every letter: the larger side fits between the gap and its edge.
    const double scale =
        std::min({1.0, (gapCentre - kGap / 2 - kMargin) / left, (w - kMargin - gapCentre - kGap / 2) / right});
    // Left letters are placed so that the last one ends at the gap. With w 300 and gapCentre 124,
    // the left side has 124 - 29 - 6 = 89 points and the right side 141. Widths of 100 and 150
    // give ratios 0.89 and 0.94; the smaller one applies to both sides, and x starts at 6, the
    // margin.
    double x = gapCentre - kGap / 2 - left * scale;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        // Jumps over the gap before the first right-hand letter. splitAfter counts characters, not
        // bytes: 2 splits OVINDO into OV and INDO.
        if (static_cast<int>(i) == splitAfter) x = gapCentre + kGap / 2;
        const Rgb c = colors[i % 6];
        const double cy = h / 2 + ((i % 2) ? 3 : -3);
        bigText(cr, face, size * scale, chars[i], x + widths[i] * scale / 2, cy, shade(c, 0.45), c, 3.2);
        x += widths[i] * scale;
    }
}

// Draws one box in shades of c, leaving dark plates where the game writes its number and score.
// The plates are placed from the bottom edge and the flaps and eggs from the top, so a change of
// height moves the two groups apart or together.
void boxPicture(cairo_t* cr, double w, double h, const Rgb& c, int number, bool open)
{
    (void)number;
    // A big cardboard box with flaps, opened at the top.
    const double top = 44;
    cairo_move_to(cr, 10, top);
    cairo_line_to(cr, w - 10, top);
    cairo_line_to(cr, w - 16, h - 8);
    cairo_line_to(cr, 16, h - 8);
    cairo_close_path(cr);
    solid(cr, top, h, shade(c, 0.3), shade(c, -0.25), 2.4);
    // Flaps.
    cairo_move_to(cr, 10, top);
    cairo_line_to(cr, 2, top - 24);
    cairo_line_to(cr, w / 2 - 6, top - 30);
    cairo_line_to(cr, w / 2, top);
    cairo_close_path(cr);
    solid(cr, top - 30, top, shade(c, 0.45), shade(c, 0.05), 2.0);
    cairo_move_to(cr, w - 10, top);
    cairo_line_to(cr, w - 2, top - 24);
    cairo_line_to(cr, w / 2 + 6, top - 30);
    cairo_line_to(cr, w / 2, top);
    cairo_close_path(cr);
    solid(cr, top - 30, top, shade(c, 0.4), shade(c, 0.0), 2.0);
    if (open) {
        // Eggs peeking out of the box.
        EggFace f;
        f.blush = true;
        f.lookY = -0.4;
        // y is where the egg stands, at 54 here and 56 for the second egg. Both lie within the
        // strip from 44 to 56 that is painted next, so the eggs seem to sit behind the box's front
        // edge.
        drawEgg(cr, w / 2 - 22, top + 10, 34, Shell::Plain, f);
        f.lookX = 0.4;
        drawEgg(cr, w / 2 + 22, top + 12, 34, Shell::Green, f);
        cairo_move_to(cr, 10, top);
        cairo_line_to(cr, w - 10, top);
        cairo_line_to(cr, w - 11, top + 12);
        cairo_line_to(cr, 11, top + 12);
        cairo_close_path(cr);
        solid(cr, top, top + 12, shade(c, 0.1), shade(c, -0.1), 2.0);
    }
    // The number disc behind the label (the game writes the number at y 139 from the bottom).
    ellipse(cr, w / 2, h - 139, 22, 18);
    fillVertical(cr, h - 157, h - 121, Rgb{0.2, 0.1, 0.05, 0.45}, Rgb{0.2, 0.1, 0.05, 0.3});
    cairo_new_path(cr);
    // The score band (the game writes the score at y 39 from the bottom).
    roundRect(cr, 22, h - 39 - 13, w - 44, 26, 10);
    fillVertical(cr, h - 52, h - 26, Rgb{0.25, 0.12, 0.05, 0.55}, Rgb{0.25, 0.12, 0.05, 0.4});
    ink(cr, 1.2);
    // Tape across the front.
    cairo_rectangle(cr, w / 2 - 9, top + 12, 18, h - top - 72);
    setColor(cr, Rgb{1, 0.95, 0.8, 0.35});
    cairo_fill(cr);
}

// Paints the instruction sheet with the scene on the left and the steps from x 280. Scene parts
// hang on h - 60 (the ground of the example), lineY and the crate's centre, so they move together
// when one of these changes.
void howToPlay(cairo_t* cr, double w, double h)
{
    sky(cr, w, h, kMorning, 1301, false);
    // The line the covers must stay above (at 176 of 320).
    const double lineY = h - 176;
    for (double x = 4; x < w; x += 14) {
        roundRect(cr, x, lineY - 1.5, 9, 3, 1.5);
        setColor(cr, hex(0xff3a2a));
        cairo_fill(cr);
    }
    // An egg on a row of bricks, below the line.
    for (int i = 0; i < 5; ++i)
        brick(cr, 150 + i * 22, h - 60, 22, 12, hex(0xd8643a), 1310 + static_cast<std::uint64_t>(i));
    EggFace f;
    f.blush = true;
    f.lookY = -0.8;
    f.eyes = EyeShape::Wide;
    f.mouth = MouthShape::Open;
    drawEgg(cr, 205, h - 60, 27, Shell::Plain, f);
    // A crate dragged by a finger above the line, with its drop guide.
    const double bx = 205, by = lineY - 48;
    // The guides sit at the crate's left and right edges, 20 points from its centre, and run down
    // to the top of the bricks. Each dash is 3 long in a step of 6.
    for (double gx : {bx - 20, bx + 20}) {
        for (double y = by + 20; y < h - 60; y += 6) line(cr, gx, y, gx, y + 3, hex(0x30c030, 0.8), 1.2);
    }
    cairo_save(cr);
    cairo_translate(cr, bx - 20, by - 20);
    // The crate is painted in local coordinates from 0 to 40, with the origin moved to its upper
    // left corner. Its centre thus falls on (bx, by).
    cairo_push_group(cr);
    roundRect(cr, 1, 1, 38, 38, 3);
    solid(cr, 1, 39, hex(0xf0c080), hex(0xb87838), 1.5);
    for (int i = 1; i < 3; ++i) line(cr, 3, i * 13.3, 37, i * 13.3, kInk, 0.8);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
    // The finger.
    cairo_save(cr);
    cairo_translate(cr, bx + 16, by + 10);
    // The rotation turns around the point set by the translate above, so the finger pivots near
    // its tip on the crate.
    cairo_rotate(cr, -0.5);
    roundRect(cr, -5, -2, 10, 26, 5);
    solid(cr, -2, 24, hex(0xffe0c8), hex(0xf0b890), 1.4);
    roundRect(cr, -8, 14, 16, 22, 6);
    solid(cr, 14, 36, hex(0xffe0c8), hex(0xf0b890), 1.4);
    cairo_restore(cr);
    // Drag arrows.
    cairo_move_to(cr, bx - 60, by + 6);
    cairo_curve_to(cr, bx - 48, by - 20, bx - 30, by - 28, bx - 26, by - 26);
    setColor(cr, hex(0xffffff));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Steps, written beside the pictures.
    const Rgb top = hex(0xffffff), bottom = hex(0xfff0a0);
    bigText(cr, Face::Latin, 22, "HOW TO PLAY", w / 2, 26, hex(0xfff8c0), hex(0xffb020), 2.4);
    const char* steps[] = {"1  Drag each cover into place", "    above the red line.",  "2  Let go: it drops.",
                           "3  After the last cover",       "    the crow comes: keep", "    the eggs away from",
                           "    its poison drops!"};
    // The steps stand left-aligned from x 280, as large as the widest fits the picture's width.
    constexpr double kStepsX = 280, kStepsMargin = 10, kStepsLargest = 11.5;
    TextPainter& tp = TextPainter::shared();
    double widest = 0;
    for (const char* step : steps) widest = std::max(widest, tp.width(cr, Face::Latin, kStepsLargest, step));
    // Text width grows in proportion to size, so one measurement is enough. With w 480 there are
    // 190 points of room; a widest line of 209 at 11.5 gives 11.5 × 190 / 209, about 10.45.
    const double stepSize = std::min(kStepsLargest, kStepsLargest * (w - kStepsMargin - kStepsX) / widest);
    for (int i = 0; i < 7; ++i) {
        LabelStyle st;
        st.top = top;
        st.bottom = bottom;
        st.outlineWidth = 1.3;
        // label takes the centre of the text, so half of each line's own width is added to make
        // the left edges line up at kStepsX.
        const double tw = tp.width(cr, Face::Latin, stepSize, steps[i]);
        tp.label(cr, Face::Latin, stepSize, steps[i], kStepsX + tw / 2, 54 + i * 13.5, st);
    }
}

void drawCrowSmall(cairo_t* cr, double x, double y)
{
    ellipse(cr, x, y, 14, 8);
    solid(cr, y - 8, y + 8, hex(0x4a5068), hex(0x121318), 1.3);
    ellipse(cr, x + 13, y - 4, 7, 6);
    solid(cr, y - 10, y + 2, hex(0x4a5068), hex(0x121318), 1.3);
    cairo_move_to(cr, x + 18, y - 6);
    cairo_line_to(cr, x + 27, y - 3);
    cairo_line_to(cr, x + 18, y);
    cairo_close_path(cr);
    solid(cr, y - 6, y, hex(0xffd24a), hex(0xe08a10), 1.0);
    cairo_move_to(cr, x - 4, y - 2);
    cairo_curve_to(cr, x - 10, y - 16, x, y - 20, x + 8, y - 18);
    cairo_curve_to(cr, x + 4, y - 10, x + 6, y - 6, x + 4, y - 2);
    cairo_close_path(cr);
    solid(cr, y - 20, y, hex(0x2a2e40), hex(0x0e0f16), 1.2);
    // The three drops fall to the lower right in steps of 7 and 9. They share one gradient range
    // from y + 12 to y + 40, so lower drops come out darker.
    for (int i = 0; i < 3; ++i) {
        ellipse(cr, x + 2 + i * 7, y + 16 + i * 9, 2.6, 3.4);
        solid(cr, y + 12, y + 40, hex(0xd8ff8a), hex(0x3ea81c), 0.9);
    }
}

} // namespace

void registerScenes(ArtRegistry& r)
{
    r.add("gameBg_0.jpg", [](cairo_t* cr, double w, double h) {
        sky(cr, w, h, kMeadow, 1401, true);
        trees(cr, w, h, 1402);
    });
    r.add("gameBg_1.jpg", [](cairo_t* cr, double w, double h) {
        sky(cr, w, h, kDusk, 1411, true);
        trees(cr, w, h, 1412);
    });
    r.add("menuBg.jpg", [](cairo_t* cr, double w, double h) {
        sky(cr, w, h, kMeadow, 1421, false);
        hills(cr, w, h, h * 0.9, 6, hex(0x58a840), 1423);
    });
    r.add("stageBg.jpg", [](cairo_t* cr, double w, double h) { sky(cr, w, h, kMorning, 1431, true); });
    r.add("loadingBg.jpg", [](cairo_t* cr, double w, double h) {
        sky(cr, w, h, kMeadow, 1441, true);
        // title gets 90 as its height instead of h, which keeps it in the top band: letters of
        // size 72, centred at y 45 give or take 3.
        title(cr, w, 90, "OVINDO", Face::Latin);
        EggFace f;
        f.blush = true;
        f.mouth = MouthShape::Grin;
        drawEgg(cr, w / 2 - 30, h * 0.7, 46, Shell::Plain, f);
        f.lookX = -0.5;
        drawEgg(cr, w / 2 + 30, h * 0.7, 46, Shell::Green, f);
        // The trough of the loading bar at (243, 34).
        roundRect(cr, 243 - 156, h - 34 - 12, 312, 24, 12);
        fillVertical(cr, h - 46, h - 22, hex(0x5a3418), hex(0x3a2010));
        ink(cr, 2);
        bigText(cr, Face::Latin, 13, "LOADING...", 243, h - 60, hex(0xffffff), hex(0xfff0b0), 1.4);
    });
    r.add("intro.jpg", [](cairo_t* cr, double w, double h) {
        howToPlay(cr, w, h);
        drawCrowSmall(cr, 40, 56);
    });
    r.add("ovindoBg.png",
          [](cairo_t* cr, double w, double h) { titleBesideEgg(cr, w, h, "OVINDO", Face::Latin, 2, 214); });
    r.add("ovindoTile_cn.png",
          [](cairo_t* cr, double w, double h) { titleBesideEgg(cr, w, h, "蛋蛋保卫战", Face::Cjk, 2, 236); });
    const Rgb boxColors[4] = {hex(0xe8a858), hex(0x58a8e0), hex(0xa8a8b0), hex(0x989ca8)};
    // The first two boxes are drawn open with eggs, the last two closed. c and i are captured by
    // value because both end with each turn of the loop.
    for (int i = 0; i < 4; ++i) {
        const Rgb c = boxColors[i];
        r.add("kep_" + std::to_string(i) + ".png",
              [c, i](cairo_t* cr, double w, double h) { boxPicture(cr, w, h, c, i + 1, i < 2); });
    }
    // Builds a painter for one word. The word is copied into the inner lambda, so the painter does
    // not depend on the argument's lifetime.
    auto more = [](const std::string& word) {
        return [word](cairo_t* cr, double w, double h) {
            boxPicture(cr, w, h, hex(0xc890e0), 5, false);
            bigText(cr, TextPainter::faceFor(word), 26, word, w / 2, h * 0.62, hex(0xffffff), hex(0xffe0a0), 2.2,
                    w - 40);
        };
    };
    r.add("kep_more.png", more("MORE"));
    r.add("kep_more_cn.png", more("更多"));
}

} // namespace resgen
