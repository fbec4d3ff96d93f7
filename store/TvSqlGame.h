#pragma once
// The player's progress between runs: the last box and stage, the sound and music switches and one
// record per opened stage with its best score. Every datum is one key of the settings store; a stage
// record is three keys sharing a record index ("STAGEINFOS_STAGE_3", "STAGEINFOS_SCORE_3",
// "STAGEINFOS_BOXID_3"). Nothing is cached: every query reads the keys anew. The store knows
// nothing of the game state: every operation is given the box it is about.

#include <optional>
#include <vector>

namespace ov {
class SettingsStore;
}

/// One stage record as stored: the stage (of its box) and its best score.
struct StageRecord {
    int stage;
    int score;

    bool operator==(const StageRecord& other) const { return stage == other.stage && score == other.score; }
};

/// The stored game record: the box and stage last played and the two switches.
struct GameRecord {
    int box;
    int stage;
    bool soundOn;
    bool musicOn;

    bool operator==(const GameRecord& other) const
    {
        return box == other.box && stage == other.stage && soundOn == other.soundOn && musicOn == other.musicOn;
    }
};

class TvSqlGame final {
public:
    /// Stands for "every box" where a box is asked for, and for "keep the stored value" in
    /// upGameInfo.
    static constexpr int kAny = -1;

    /// The one store; the first call writes the first-run values when they are missing.
    static TvSqlGame* sharedManager();

    /// The stored game record; none when any of its four keys is missing.
    std::optional<GameRecord> queryGameInfo() const;
    /// The records of `box` (kAny: every box), in record order; records missing their stage or
    /// score are left out.
    std::vector<StageRecord> queryStageInfo(int box) const;
    /// Sum of the scores of the records of `box` (kAny: every box).
    int getTotalScore(int box) const;
    /// Score of the first record of (`box`, `stage`) (box kAny: any box); 0 when there is none.
    int getBestScore(int box, int stage) const;
    /// Writes box, stage, sound and music (kAny keeps the stored value; sound and music are 1 for
    /// on, 0 for off) and flushes; returns true.
    bool upGameInfo(int box, int stage, int sound, int music);
    /// Adds the record of (`box`, `stage`) or raises its score to `score`; flushes. True when a
    /// record was added or raised, false when the stored score is not below `score` (or the
    /// store is full, see kMaxStageRecords).
    bool upStageInfo(int box, int stage, int score);
    /// A won stage in one flush: its record of (`box`, `stage`) raised to `score` (when at least
    /// 1) and, when `nextStage` is not 0, the next stage opened with a record of score 0. A crash
    /// leaves either all of it or none of it on disk.
    void saveWin(int box, int stage, int score, int nextStage);

    /// The first-run initialisation that creation runs: writes the first-run game info when
    /// "GAMEINFOS_INIT" is not true and a count of 0 when there is none, then flushes. On an
    /// initialised store it changes nothing (tests run it again on a fresh store).
    void writeFirstRunValues();

    /// The highest record index looked for, plus one. The game writes at most 2 × 20 records;
    /// keys of a higher index (hand-edited) are passed over, which keeps every walk short. A store
    /// whose records reach this index takes no new record (upStageInfo logs and returns false)
    /// rather than overwrite one.
    static constexpr int kMaxStageRecords = 4096;

    TvSqlGame(const TvSqlGame&) = delete;
    TvSqlGame& operator=(const TvSqlGame&) = delete;

private:
    TvSqlGame();
    /// The number of stage records: one past the last record present (any of its three keys),
    /// at most kMaxStageRecords. The stored count is kept equal to it but never trusted over it:
    /// a damaged count, too small or too large, neither hides a record nor stops new ones.
    int stageRecordCount() const;
    /// Writes the record count back when the stored one disagrees with the records present (one
    /// log line); in memory.
    void repairRecordCount();
    /// upStageInfo without the flush: true when a record was added or raised.
    bool raiseRecord(int box, int stage, int score);
    static ov::SettingsStore& settings();
};
