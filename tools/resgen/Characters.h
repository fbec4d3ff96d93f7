#pragma once
// The characters' drawing, shared by the atlas frames and the larger menu pictures.

#include "Draw.h"

#include <cairo.h>

namespace resgen {

enum class EyeShape { Open, Closed, Happy, Wide, Squint, Cross, Teary };
enum class MouthShape { Smile, Grin, Open, Flat, Frown, Wavy, Cry, Hum };
enum class Brows { None, Worried, Raised, Sad };

/// One expression of an egg; the fields are the animation's knobs.
struct EggFace {
    EyeShape eyes = EyeShape::Open;
    double lookX = 0, lookY = 0; ///< Pupil offset, -1..1.
    double eyeOpen = 1;          ///< 0 closed .. 1 open (lids come down).
    MouthShape mouth = MouthShape::Smile;
    double mouthOpen = 0.5; ///< 0..1.
    Brows brows = Brows::None;
    double tears = 0;  ///< 0..1 tear length.
    int tearPhase = 0; ///< Alternates the tear drops of a sob.
    bool sweat = false;
    bool blush = false;
    bool hands = false; ///< Praying hands.
    bool sparkle = false;
    double dx = 0, dy = 0; ///< Body shift, points.
    double squash = 0;     ///< Positive flattens the egg.
    double pale = 0;       ///< 0..1 towards a sick grey-violet.
};

/// The two shell colours.
enum class Shell { Plain, Green };

/// Draws an egg `width` points wide standing with its bottom at (cx, bottom).
void drawEgg(cairo_t* cr, double cx, double bottom, double width, Shell shell, const EggFace& face);
/// The antivirus bubble, a translucent sphere of radius r.
void drawBubble(cairo_t* cr, double cx, double cy, double r);
/// The smiling sun disc.
void drawSun(cairo_t* cr, double cx, double cy, double r);
/// A drop of the crow's poison rain filling w × h, its point up.
void drawDrop(cairo_t* cr, double w, double h);
/// A fluffy cloud filling w × h.
void drawCloud(cairo_t* cr, double x, double y, double w, double h);

} // namespace resgen
