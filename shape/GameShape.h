#pragma once
// The game's shape, written once: two boxes of 20 stages (levels 1 to 40), the egg colour codes,
// and the units that tie the physics world to the screen. Every game folder may include it; it
// includes nothing of the game.

#include "core/Math.h"

namespace shape {

/// Number of boxes (0 and 1).
constexpr int kBoxCount = 2;
/// Stages in each box, numbered from kFirstStage.
constexpr int kStagesPerBox = 20;
/// The first stage of a box.
constexpr int kFirstStage = 1;
/// Number of levels, 1 to kLevelCount.
constexpr int kLevelCount = kBoxCount * kStagesPerBox;

/// Whether `box` and `stage` name a stage of the game.
constexpr bool isStage(int box, int stage)
{
    return box >= 0 && box < kBoxCount && stage >= kFirstStage && stage < kFirstStage + kStagesPerBox;
}

/// The level (1 to 40) of `stage` in `box`: stage k of box 0 is level k, of box 1 level 20 + k.
/// 0 for any other box or stage.
constexpr int levelNumber(int box, int stage) { return isStage(box, stage) ? box * kStagesPerBox + stage : 0; }

/// The box of `level` (1 to 40).
constexpr int boxOfLevel(int level) { return (level - 1) / kStagesPerBox; }
/// The stage of `level` (1 to 40) within its box.
constexpr int stageOfLevel(int level) { return (level - 1) % kStagesPerBox + kFirstStage; }

} // namespace shape

/// Colour code of the plain egg; every other code is the green egg.
constexpr int EGG_COLOR_PLAIN = 39;
/// Colour code the levels use for the green egg.
constexpr int EGG_COLOR_GREEN = 40;

/// Design points per physics metre: body position × PTM_RATIO is the sprite's position.
constexpr float PTM_RATIO = 32.0f;
/// Body angle (radians, counter-clockwise) × this factor is the sprite's rotation (degrees, clockwise).
constexpr float kRadiansToClockwiseDegrees = -ov::radiansToDegrees(1.0f);
