#pragma once
// The materials of the level pieces: wood with grain, bricks with mortar, metal, rubber, turf.

#include "Draw.h"

#include <cairo.h>

namespace resgen {

/// A wooden board filling the rectangle, with grain running along its long side.
void woodBoard(cairo_t* cr, double x, double y, double w, double h, const Rgb& base, std::uint64_t seed,
               double radius = 1.5);
/// A brick with mortar edges and a little texture.
void brick(cairo_t* cr, double x, double y, double w, double h, const Rgb& base, std::uint64_t seed);
/// Grey rock/stone scenery: a polygon path already set is filled as stone and outlined.
void stoneFill(cairo_t* cr, double y0, double y1, std::uint64_t seed);
/// A strip of turf: grass blades on top of soil, filling the rectangle.
void turf(cairo_t* cr, double x, double y, double w, double h, std::uint64_t seed);
/// Metal fill for the current path.
void metalFill(cairo_t* cr, double y0, double y1, const Rgb& base);

} // namespace resgen
