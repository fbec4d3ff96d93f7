#pragma once
// The player's progress between runs: the last box and stage, the sound and music switches and one
// record per opened stage with its best score. Every datum is one key of the settings store; a stage
// record is three keys sharing a record index ("STAGEINFOS_STAGE_3", "STAGEINFOS_SCORE_3",
// "STAGEINFOS_BOXID_3"). Nothing is cached: every query reads the keys anew.

#include "core/Value.h"

namespace ov {
class SettingsStore;
}

class TvSqlGame final {
public:
    /// The one store; the first call writes the first-run values when they are missing.
    static TvSqlGame* sharedManager();

    /// Box, stage, sound and music as decimal texts, in this order; empty when any key is missing.
    ov::Array* queryGameInfo() const;
    /// One pair (stage text, score text) per record of `box` (-1: every box), in record order;
    /// records missing their stage or score are left out.
    ov::Array* queryStageInfo(int box) const;
    /// Sum of the scores of the records of `box` (-1: every box).
    int getTotalScore(int box) const;
    /// Score of the first record of (`box`, `stage`) (box -1: any box); 0 when there is none.
    int getBestScore(int box, int stage) const;
    /// Writes box, stage, sound and music (-1 keeps the stored value) and flushes; returns true.
    bool upGameInfo(int box, int stage, int sound, int music);
    /// Adds the record of (current box, `stage`) or raises its score to `score`; flushes. True when
    /// a record was added or raised, false when the stored score is not below `score` (or the
    /// store is full, see kMaxStageRecords).
    bool upStageInfo(int stage, int score);

    /// The first-run initialisation that creation runs: writes the first-run game info when
    /// "GAMEINFOS_INIT" is not true and a count of 0 when there is none, then flushes. On an
    /// initialised store it changes nothing (tests run it again on a fresh store).
    void writeFirstRunValues();

    /// Most records a stored count is trusted for. The game writes at most 2 × 20; a hand-edited
    /// count beyond this is read as this many, which keeps every walk short. A store this full
    /// takes no new record (upStageInfo logs and returns false) rather than overwrite one.
    static constexpr int kMaxStageRecords = 4096;

    TvSqlGame(const TvSqlGame&) = delete;
    TvSqlGame& operator=(const TvSqlGame&) = delete;

private:
    TvSqlGame();
    /// The number of stage records, read with default 0 and kept within [0, kMaxStageRecords].
    int stageRecordCount() const;
    static ov::SettingsStore& settings();
};
