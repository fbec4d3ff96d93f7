#pragma once
// What the box and stage selections read of the stored stage records of one box: how many there
// are (a box's stage k is open once it holds k records) and each stage's best score. Records that
// name a stage the game lacks are passed over, and a box never counts more records than it has
// stages; either is logged once per reading, and every other record is kept as it is. The same
// reading decides which boxes are open.

#include "shape/GameShape.h"

#include <array>

namespace menus {

class StageProgress final {
public:
    /// Reads the records of `box` (-1: of every box) from the progress store.
    static StageProgress read(int box);
    /// Whether the player may enter `box`, given `boxBefore`, the reading of box `box` - 1: the
    /// first box always, a later one of the game once every stage of the box before it is open
    /// (so box selection and stage selection agree on what is open); boxes the game lacks never.
    static bool boxIsOpen(int box, const StageProgress& boxBefore);

    /// Records read that name a stage of the game, at most kStagesPerBox for one box.
    int recordCount() const { return records_; }
    /// Whether `stage` (1 to 20) is open: stage 1 always; stage k once the box holds k records,
    /// or when the stage has a record of its own.
    bool isOpen(int stage) const;
    /// Whether every stage of the box is open by isOpen's rule.
    bool allOpen() const;
    /// Whether `stage` has a record.
    bool hasRecord(int stage) const;
    /// The best score stored for `stage`; 0 when it has no record.
    int score(int stage) const;

private:
    static constexpr int kNoRecord = -1;
    int records_ = 0;
    std::array<int, shape::kStagesPerBox> scores_{};
};

} // namespace menus
