/*
 * Keeps the player's progress as separate keys of the settings store and answers queries by
 * reading them back one by one. Stage records are three parallel keys per index; the walks over
 * them take their length from recordsPresent, which looks at the keys themselves, while the stored
 * count is merely kept in step. Methods that write change the keys in memory and flush at the end,
 * so raiseRecord and repairRecordCount leave the flush to their callers. Creating the one instance
 * fills in the first-run values before a query can run.
 */
#include "store/TvSqlGame.h"

#include "core/Log.h"
#include "platform/SettingsStore.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

const char* const kInitKey = "GAMEINFOS_INIT";
const char* const kBoxKey = "GAMEINFOS_BOXID";
const char* const kStageKey = "GAMEINFOS_STAGE";
const char* const kSoundKey = "GAMEINFOS_ISSOUND";
const char* const kMusicKey = "GAMEINFOS_ISMUSIC";
const char* const kCountKey = "STAGEINFOS_COUNT";
const char* const kRecordStageKey = "STAGEINFOS_STAGE_";
const char* const kRecordScoreKey = "STAGEINFOS_SCORE_";
const char* const kRecordBoxKey = "STAGEINFOS_BOXID_";

/// Read default that stands for "no such key".
constexpr int kMissing = -1;
constexpr int kAny = TvSqlGame::kAny;

constexpr int kFirstBox = 0;
constexpr int kFirstStage = 1;
constexpr int kSwitchOn = 1;
/// Fallback of stage, sound and music when the game info is incomplete.
constexpr int kIncompleteFallback = 1;

std::string recordKey(const char* prefix, int index) { return prefix + std::to_string(index); }

/// The four game-info values as stored, kMissing where a key is absent.
struct StoredGameInfo {
    int box;
    int stage;
    int sound;
    int music;

    bool complete() const { return box != kMissing && stage != kMissing && sound != kMissing && music != kMissing; }
};

StoredGameInfo readGameInfo(ov::SettingsStore& store)
{
    return {store.getIntegerForKey(kBoxKey, kMissing), store.getIntegerForKey(kStageKey, kMissing),
            store.getIntegerForKey(kSoundKey, kMissing), store.getIntegerForKey(kMusicKey, kMissing)};
}

// A record without a box key reads as -1, so it matches only when every box is wanted; asking for
// box 0 passes it over.
bool boxMatches(int wanted, int recordBox) { return wanted == kAny || wanted == recordBox; }

/// One past the highest record index of any of the record keys present; 0 without records.
int recordsPresent(const ov::SettingsStore& store, int limit)
{
    int present = 0;
    for (const char* prefix : {kRecordStageKey, kRecordScoreKey, kRecordBoxKey}) {
        const std::string head = prefix;
        // Entries are ordered by key, so the keys sharing a prefix lie together: the walk starts
        // at the first of them and stops at the first key with another prefix.
        for (auto it = store.entries().lower_bound(head); it != store.entries().end(); ++it) {
            const std::string& key = it->first;
            if (key.compare(0, head.size(), head) != 0) break;
            const std::string tail = key.substr(head.size());
            // Only a tail that recordKey could have written counts as an index: "03" would be
            // looked up as "3", so it is no record. At most nine digits keep the number within an
            // int, so std::stoi cannot throw.
            if (tail.empty() || tail.size() > 9 || tail.find_first_not_of("0123456789") != std::string::npos
                || (tail.size() > 1 && tail[0] == '0'))
                continue;
            const int index = std::stoi(tail);
            // Keys sort as text, with 10 before 2, so the last one met need not be the highest and
            // a maximum is taken. Indexes 0 and 2 alone give 3; queries then pass over the gap at
            // 1 because its keys are missing.
            if (index < limit) present = std::max(present, index + 1);
        }
    }
    return present;
}

} // namespace

ov::SettingsStore& TvSqlGame::settings() { return *ov::SettingsStore::getInstance(); }

TvSqlGame* TvSqlGame::sharedManager()
{
    static TvSqlGame instance;
    return &instance;
}

TvSqlGame::TvSqlGame() { writeFirstRunValues(); }

void TvSqlGame::writeFirstRunValues()
{
    ov::SettingsStore& store = settings();
    if (!store.getBoolForKey(kInitKey, false)) {
        store.setIntegerForKey(kBoxKey, kFirstBox);
        store.setIntegerForKey(kStageKey, kFirstStage);
        store.setIntegerForKey(kSoundKey, kSwitchOn);
        store.setIntegerForKey(kMusicKey, kSwitchOn);
        // Set after the four values and held in memory with them until the flush below; later runs
        // find it true and leave the player's values alone.
        store.setBoolForKey(kInitKey, true);
    }
    repairRecordCount();
    store.flush();
}

int TvSqlGame::stageRecordCount() const { return recordsPresent(settings(), kMaxStageRecords); }

void TvSqlGame::repairRecordCount()
{
    ov::SettingsStore& store = settings();
    const int count = stageRecordCount();
    const int stored = store.getIntegerForKey(kCountKey, kMissing);
    // Two reads with different defaults tell a real number from none: a key without one yields -1
    // and then 0, while a stored -1 yields -1 twice.
    const bool isNumber = store.getIntegerForKey(kCountKey, 0) == stored;
    if (isNumber && stored == count) return;
    if (isNumber) {
        // A new store has neither the key nor records and gets its count of 0 without a log line.
        ov::log("progress store: record count %d does not match the records; counting %d", stored, count);
    } else if (store.hasKey(kCountKey) || count > 0) {
        ov::log("progress store: record count is missing or not a number; counting %d", count);
    }
    store.setIntegerForKey(kCountKey, count);
}

std::optional<GameRecord> TvSqlGame::queryGameInfo() const
{
    const StoredGameInfo info = readGameInfo(settings());
    if (!info.complete()) return std::nullopt;
    return GameRecord{info.box, info.stage, info.sound != 0, info.music != 0};
}

std::vector<StageRecord> TvSqlGame::queryStageInfo(int box) const
{
    ov::SettingsStore& store = settings();
    std::vector<StageRecord> records;
    const int count = stageRecordCount();
    for (int i = 0; i < count; ++i) {
        const int stage = store.getIntegerForKey(recordKey(kRecordStageKey, i), kMissing);
        const int score = store.getIntegerForKey(recordKey(kRecordScoreKey, i), kMissing);
        const int recordBox = store.getIntegerForKey(recordKey(kRecordBoxKey, i), kMissing);
        if (!boxMatches(box, recordBox) || stage == kMissing || score == kMissing) continue;
        records.push_back({stage, score});
    }
    return records;
}

int TvSqlGame::getTotalScore(int box) const
{
    ov::SettingsStore& store = settings();
    const int count = stageRecordCount();
    // Summed in 64 bits so that hand-edited huge scores cannot overflow; the total saturates.
    long long total = 0;
    for (int i = 0; i < count; ++i) {
        // A missing score adds 0 here; the default kMissing would take 1 off the total.
        const int score = store.getIntegerForKey(recordKey(kRecordScoreKey, i), 0);
        const int recordBox = store.getIntegerForKey(recordKey(kRecordBoxKey, i), kMissing);
        if (boxMatches(box, recordBox)) total += score;
    }
    return static_cast<int>(
        std::clamp<long long>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int TvSqlGame::getBestScore(int box, int stage) const
{
    ov::SettingsStore& store = settings();
    const int count = stageRecordCount();
    for (int i = 0; i < count; ++i) {
        const int recordStage = store.getIntegerForKey(recordKey(kRecordStageKey, i), kMissing);
        const int recordBox = store.getIntegerForKey(recordKey(kRecordBoxKey, i), kMissing);
        // With kAny, two boxes may both have this stage number; the lower record index wins, even
        // if its score is the smaller.
        if (recordStage == stage && boxMatches(box, recordBox))
            return store.getIntegerForKey(recordKey(kRecordScoreKey, i), 0);
    }
    return 0;
}

bool TvSqlGame::upGameInfo(int box, int stage, int sound, int music)
{
    ov::SettingsStore& store = settings();
    const StoredGameInfo stored = readGameInfo(store);
    // Used when any of the four keys is missing: stage, sound and music passed as kAny then become
    // 1, even if that one key is present.
    StoredGameInfo fallback{box, kIncompleteFallback, kIncompleteFallback, kIncompleteFallback};
    if (stored.complete()) {
        fallback = stored;
        if (box == kAny) box = stored.box;
    }
    if (stage == kAny) stage = fallback.stage;
    if (sound == kAny) sound = fallback.sound;
    if (music == kAny) music = fallback.music;
    store.setIntegerForKey(kBoxKey, box);
    store.setIntegerForKey(kStageKey, stage);
    store.setIntegerForKey(kSoundKey, sound);
    store.setIntegerForKey(kMusicKey, music);
    store.flush();
    return true;
}

bool TvSqlGame::upStageInfo(int box, int stage, int score)
{
    const bool changed = raiseRecord(box, stage, score);
    settings().flush();
    return changed;
}

void TvSqlGame::saveWin(int box, int stage, int score, int nextStage)
{
    if (score >= 1) raiseRecord(box, stage, score);
    // Score 0 only opens the stage: a record already there, say with 500, is not below 0 and keeps
    // its score.
    if (nextStage != 0) raiseRecord(box, nextStage, 0);
    settings().flush();
}

bool TvSqlGame::raiseRecord(int box, int stage, int score)
{
    ov::SettingsStore& store = settings();
    repairRecordCount();
    const int count = stageRecordCount();
    for (int i = 0; i < count; ++i) {
        const int recordStage = store.getIntegerForKey(recordKey(kRecordStageKey, i), kMissing);
        const int recordBox = store.getIntegerForKey(recordKey(kRecordBoxKey, i), kMissing);
        if (recordStage != stage || recordBox != box) continue;
        const bool raised = store.getIntegerForKey(recordKey(kRecordScoreKey, i), 0) < score;
        if (raised) store.setIntegerForKey(recordKey(kRecordScoreKey, i), score);
        return raised;
    }
    // recordsPresent passes over indexes from the limit up, so the count can equal the limit but
    // not exceed it.
    if (count == kMaxStageRecords) {
        ov::log("progress store: no room for a record of stage %d", stage);
        return false;
    }
    // The new record goes one past the last index with any key present, so gaps and partly missing
    // records stay as they are. With records 0 and 2 it becomes record 3 and the count 4.
    store.setIntegerForKey(recordKey(kRecordStageKey, count), stage);
    store.setIntegerForKey(recordKey(kRecordScoreKey, count), score);
    store.setIntegerForKey(recordKey(kRecordBoxKey, count), box);
    store.setIntegerForKey(kCountKey, count + 1);
    return true;
}
