#pragma once
// The numbers that tie sprites and bodies together: the pixel-to-metre ratio, the clockwise
// rotation factor, and the node tags and z-orders every piece is added with. The tag is the
// piece's kind as far as the play scene is concerned; it decides contacts and removals by it.

// PTM_RATIO, the rotation factor and the egg colour codes are the game's shape.
#include "shape/GameShape.h"

// --- node tags ---------------------------------------------------------------------------------
/// A node that was given no tag (turf, outline props, car and rope parts).
constexpr int TAG_NONE = -1;
/// A live poison drop: an egg it comes close to is lost.
constexpr int TAG_DROP = 10;
/// A drop 3.2 s after it was made: the step removes its body and plays the splash.
constexpr int TAG_DROP_SPENT = 11;
/// A blast particle 0.01 s after it was made: the step removes it.
constexpr int TAG_BLAST_SPENT = 12;
/// An egg.
constexpr int TAG_EGG = 15;
/// An egg already hit by a drop.
constexpr int TAG_EGG_HIT = 16;
/// A wooden box.
constexpr int TAG_WOOD_BOX = 17;
/// A barrel.
constexpr int TAG_BARREL = 18;
/// A drum.
constexpr int TAG_DRUM = 19;
/// A brick block.
constexpr int TAG_BLOCK = 20;
/// A wheel.
constexpr int TAG_WHEEL = 21;
/// A batten (plank).
constexpr int TAG_BATTEN = 22;
/// A tyre.
constexpr int TAG_TYRE = 23;
/// A 7-shaped piece.
constexpr int TAG_SEVEN = 24;
/// A triangle or right-angled triangle.
constexpr int TAG_TRIANGLE = 25;
/// The turning cross of a rood joint.
constexpr int TAG_ROOD_JOINT = 26;
/// The turning bar of a rota joint.
constexpr int TAG_ROTA_JOINT = 27;
/// The swinging scoop of a move joint (the step pushes it when it stops).
constexpr int TAG_MOVE_JOINT = 28;
/// The tipping post of a sinker joint.
constexpr int TAG_SINKER_JOINT = 29;
/// A barrel with a static body.
constexpr int TAG_FIXED_BARREL = 30;
/// Corner code of a right-angled triangle with its right angle at the top right
/// (also the side code of the left outline prop "img-8L.png").
constexpr int TAG_TRIPOD_LEFT = 31;
/// Corner code of a right-angled triangle with its right angle at the top left.
constexpr int TAG_TRIPOD_RIGHT = 32;
/// A lift box moving up and down.
constexpr int TAG_LIFT_VERTICAL = 33;
/// A ball.
constexpr int TAG_BALL = 34;
/// A lift box moving left and right.
constexpr int TAG_LIFT_HORIZONTAL = 35;
/// The bomb.
constexpr int TAG_BOMB = 36;
/// An invisible blast particle.
constexpr int TAG_BLAST = 37;
/// The turning arm of a switch joint.
constexpr int TAG_SWITCH_JOINT = 38;

// --- z-orders on the play layer ----------------------------------------------------------------
/// Blast particles, below everything.
constexpr int Z_BLAST = -2;
/// Drops, wheels, tyres and the rope picture.
constexpr int Z_DROP = -1;
/// Wheels and gear wheels.
constexpr int Z_WHEEL = -1;
/// Tyres.
constexpr int Z_TYRE = -1;
/// The rope picture, parent of the rope segments.
constexpr int Z_ROPE = -1;
/// Bricks, battens, boxes, barrels, triangles, machines, scenery.
constexpr int Z_PIECE = 0;
/// The end piece hanging on a rope.
constexpr int Z_ROPE_END = 1;
/// Eggs and bombs, in front of the structure.
constexpr int Z_CHARACTER = 10;
