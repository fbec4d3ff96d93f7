#pragma once
// Which level a box and stage stand for: 20 stages in each of the two boxes, levels 1 to 40.

namespace levels {

/// Stages in each box.
constexpr int kStagesPerBox = 20;
/// Number of boxes.
constexpr int kBoxCount = 2;
/// Number of levels, 1 to kLevelCount.
constexpr int kLevelCount = kStagesPerBox * kBoxCount;

/// The level (1 to 40) of `stage` (1 to 20) in `box` (0 or 1): stage k of box 0 is level k, of
/// box 1 level 20 + k. 0 for any other box or stage.
int levelNumber(int box, int stage);

} // namespace levels
