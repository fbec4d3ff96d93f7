#include "menus/StageProgress.h"

#include "core/Log.h"
#include "core/Value.h"
#include "store/TvSqlGame.h"

#include <algorithm>

namespace menus {

namespace {

/// A record pair lists the stage, then the score.
enum PairField { kPairStage, kPairScore, kPairFieldCount };

int intAt(const ov::Array& list, int index)
{
    const auto* text = dynamic_cast<const ov::String*>(list.objectAt(index));
    return text ? text->intValue() : -1;
}

} // namespace

StageProgress StageProgress::read(int box)
{
    StageProgress progress;
    progress.scores_.fill(kNoRecord);
    const ov::Array* pairs = TvSqlGame::sharedManager()->queryStageInfo(box);
    const int count = pairs ? static_cast<int>(pairs->count()) : 0;
    int foreign = 0;
    int read = 0;
    for (int i = 0; i < count; ++i) {
        const auto* pair = dynamic_cast<const ov::Array*>(pairs->objectAt(i));
        const int stage = pair && pair->count() == kPairFieldCount ? intAt(*pair, kPairStage) : -1;
        if (!shape::isStage(0, stage)) {
            ++foreign;
            continue;
        }
        ++read;
        int& best = progress.scores_[stage - shape::kFirstStage];
        // The first record of a stage is the one the game keeps up to date.
        if (best == kNoRecord) best = std::max(intAt(*pair, kPairScore), 0);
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
