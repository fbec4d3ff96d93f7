#include "AppIcon.h"

#include "Characters.h"
#include "ImageWriter.h"
#include "Materials.h"

#include <cmath>

namespace resgen {

namespace {

// The tile: a rounded square with a margin, so the icon sits among others of its theme.
constexpr double kMargin = 2;
constexpr double kCorner = 12;
const Rgb kSkyTop = hex(0x7cc4f0);
const Rgb kSkyHorizon = hex(0xffe0a8);
const Rgb kHill = hex(0x6ab850);
// The egg stands on the hill, the plank shelters it, tilted so the drops run off.
constexpr double kEggWidth = 26;
constexpr double kEggBottom = 55;
const Rgb kPlankWood = hex(0xf2c050);
constexpr double kPlankLength = 46;
constexpr double kPlankThickness = 7;
constexpr double kPlankY = 23.5;
constexpr double kPlankTiltDegrees = -7;
// Drops in the art's own proportion (10 × 12 points), drawn smaller here.
constexpr double kDropWidth = 7;
constexpr double kDropHeight = 8.4;

void drop(cairo_t* cr, double x, double y)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, kDropWidth / 10, kDropHeight / 12);
    drawDrop(cr, 10, 12);
    cairo_restore(cr);
}

} // namespace

void AppIcon::draw(cairo_t* cr)
{
    const double inner = kSide - 2 * kMargin;
    roundRect(cr, kMargin, kMargin, inner, inner, kCorner);
    fillVertical(cr, kMargin, kSide * 0.8, kSkyTop, kSkyHorizon);
    cairo_save(cr);
    cairo_clip(cr);
    // The hill, a wide arc across the bottom.
    ellipse(cr, kSide / 2, kSide + 8, kSide * 0.75, 22);
    solid(cr, kSide - 16, kSide, shade(kHill, 0.15), shade(kHill, -0.2), 1.2);
    shadow(cr, kSide / 2 + 1, kEggBottom, kEggWidth * 0.45, 2.2);

    EggFace face;
    face.lookY = -0.7;
    face.mouth = MouthShape::Grin;
    face.blush = true;
    drawEgg(cr, kSide / 2, kEggBottom, kEggWidth, Shell::Plain, face);

    cairo_save(cr);
    cairo_translate(cr, kSide / 2, kPlankY);
    cairo_rotate(cr, kPlankTiltDegrees * M_PI / 180);
    woodBoard(cr, -kPlankLength / 2, -kPlankThickness / 2, kPlankLength, kPlankThickness, kPlankWood, 64, 1.5);
    cairo_restore(cr);

    drop(cr, 14, 6);
    drop(cr, 38, 3);
    drop(cr, 50, 26);
    cairo_restore(cr);

    roundRect(cr, kMargin, kMargin, inner, inner, kCorner);
    ink(cr, 1.6);
}

bool AppIcon::writeAll(const std::string& dir)
{
    bool ok = true;
    for (int size : kSizes) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        cairo_t* cr = cairo_create(s);
        cairo_scale(cr, size / kSide, size / kSide);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
        draw(cr);
        cairo_destroy(cr);
        if (!ImageWriter::png(s, dir + "/ovindo-" + std::to_string(size) + ".png")) ok = false;
        cairo_surface_destroy(s);
    }
    return ok;
}

} // namespace resgen
