/*
 * Turns the stored records of a box into a count and one score per stage, from which every
 * question about open stages and boxes is answered without going back to the store.
 */
#include "menus/StageProgress.h"

#include "core/Log.h"
#include "store/TvSqlGame.h"

#include <algorithm>

namespace menus {

StageProgress StageProgress::read(int box)
{
    StageProgress progress;
    // The array starts as zeros, which would read as records with score 0, so each place is first
    // marked as having none.
    progress.scores_.fill(kNoRecord);
    int foreign = 0;
    int read = 0;
    for (const StageRecord& record : TvSqlGame::sharedManager()->queryStageInfo(box)) {
        if (!shape::isStage(0, record.stage)) {
            ++foreign;
            continue;
        }
        ++read;
        int& best = progress.scores_[record.stage - shape::kFirstStage];
        // The first record of a stage is the one the game keeps up to date.
        if (best == kNoRecord) best = std::max(record.score, 0);
    }
    if (foreign > 0) ov::log("stage records: %d of box %d name no stage of the game; passed over", foreign, box);
    const int most = box < 0 ? shape::kLevelCount : shape::kStagesPerBox;
    if (read > most) {
        ov::log("stage records: box %d holds %d records for its %d stages; counted as %d", box, read, most, most);
        read = most;
    }
    progress.records_ = read;
    return progress;
}

bool StageProgress::hasRecord(int stage) const
{
    return shape::isStage(0, stage) && scores_[stage - shape::kFirstStage] != kNoRecord;
}

bool StageProgress::isOpen(int stage) const
{
    if (!shape::isStage(0, stage)) return false;
    // With three records stages 1 to 3 are open, whichever stages those records name; stage 7 is
    // open too if one of them is its own.
    return stage == shape::kFirstStage || stage <= records_ || hasRecord(stage);
}

bool StageProgress::allOpen() const
{
    for (int stage = shape::kFirstStage; stage < shape::kFirstStage + shape::kStagesPerBox; ++stage)
        if (!isOpen(stage)) return false;
    return true;
}

bool StageProgress::boxIsOpen(int box, const StageProgress& boxBefore)
{
    if (box == 0) return true;
    return box > 0 && box < shape::kBoxCount && boxBefore.allOpen();
}

int StageProgress::score(int stage) const { return hasRecord(stage) ? scores_[stage - shape::kFirstStage] : 0; }

} // namespace menus
