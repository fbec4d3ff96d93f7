// The progress store against a fresh settings store per case: each case plays a few operations
// from a fresh installation and compares one observation, written as text.

#include "store/TvSqlGame.h"
#include "core/Log.h"
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Gives the cases direct access to the stored keys, to look at them or damage them without going
// through TvSqlGame.
ov::SettingsStore& settings() { return *ov::SettingsStore::getInstance(); }

/// "box stage sound music" from the game record (the switches as 1 or 0), "" without one.
std::string texts(const std::optional<GameRecord>& record)
{
    // No record gives "", which the cases print as "[]" to make it visible.
    if (!record) return "";
    return std::to_string(record->box) + " " + std::to_string(record->stage) + " " + (record->soundOn ? "1" : "0")
           + " " + (record->musicOn ? "1" : "0");
}

/// "stage:score stage:score" from queryStageInfo.
std::string pairs(const std::vector<StageRecord>& records)
{
    std::string out;
    for (size_t i = 0; i < records.size(); ++i)
        out += (i ? " " : "") + std::to_string(records[i].stage) + ":" + std::to_string(records[i].score);
    return out;
}

std::string yes(bool b) { return b ? "true" : "false"; }

// The raw keys of record i as "stage/score/box", read past TvSqlGame. -99 is the default for a
// missing key, chosen apart from -1, which a case below expects as a stored value.
std::string record(int i)
{
    const std::string n = std::to_string(i);
    return std::to_string(settings().getIntegerForKey("STAGEINFOS_STAGE_" + n, -99)) + "/"
           + std::to_string(settings().getIntegerForKey("STAGEINFOS_SCORE_" + n, -99)) + "/"
           + std::to_string(settings().getIntegerForKey("STAGEINFOS_BOXID_" + n, -99));
}

std::string count() { return std::to_string(settings().getIntegerForKey("STAGEINFOS_COUNT", -99)); }

/// Two records, then `damage` to their count, then a third record: the first two must stay.
std::function<std::string(TvSqlGame&)> afterDamagedCount(std::function<void()> damage)
{
    // The returned function runs long after this one has ended, so damage is captured by value.
    return [damage](TvSqlGame& s) {
        s.upStageInfo(0, 2, 10);
        s.upStageInfo(0, 3, 20);
        damage();
        // Taken between the damage and the next write: the listing must already show both records
        // whatever the count says.
        const std::string listed = pairs(s.queryStageInfo(-1));
        int logged = 0;
        // The sink is in place only around the third write, so lines logged by the listing above
        // are not counted. It holds a reference to the local logged and must be taken out again
        // before the function returns.
        ov::LogSink previous = ov::setLogSink([&logged](const std::string& line) {
            // The line must also say that it goes on from 2, the number of records really present.
            if (line.find("record count") != std::string::npos && line.find("counting 2") != std::string::npos)
                ++logged;
        });
        s.upStageInfo(0, 4, 30);
        ov::setLogSink(previous);
        return listed + " | " + record(0) + " " + record(1) + " " + record(2) + " count " + count() + " logged "
               + std::to_string(logged);
    };
}

// One row of the table: run plays the operations and returns what it saw as text, which must equal
// expected. The name becomes part of the gtest name, so it has to be unique and made of letters
// and digits.
struct StoreCase {
    const char* name;
    /// What happens after a fresh installation (may edit the settings by hand first).
    std::function<std::string(TvSqlGame&)> run;
    std::string expected;
};

/// gtest names a case by its name rather than by its bytes.
void PrintTo(const StoreCase& c, std::ostream* out) { *out << c.name; }

/// Every case starts from a fresh installation.
template <class Case> class FreshStore : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        // clear() must come first: writeFirstRunValues leaves a store that is already initialised
        // as it is, so values of the previous case would survive. The manager itself is one object
        // shared by all cases.
        settings().clear();
        TvSqlGame::sharedManager()->writeFirstRunValues();
    }
};

using TvSqlGameTest = FreshStore<StoreCase>;

TEST_P(TvSqlGameTest, Case) { EXPECT_EQ(GetParam().run(*TvSqlGame::sharedManager()), GetParam().expected); }

// Arguments are in the order box, stage, score for upStageInfo and box, stage, sound, music for
// upGameInfo. A box of -1 asks a query for all boxes, and -1 in upGameInfo leaves that value
// alone. upStageInfo returns true when it changed or added a record.
const StoreCase kCases[] = {
    {"FreshGameInfo", [](TvSqlGame& s) { return texts(s.queryGameInfo()); }, "0 1 1 1"},
    {"FreshHasNoRecords",
     [](TvSqlGame& s) {
         return "[" + pairs(s.queryStageInfo(-1)) + "] " + std::to_string(s.getTotalScore(-1)) + " "
                + std::to_string(s.getBestScore(0, 1)) + " count " + count();
     },
     "[] 0 0 count 0"},
    {"NewScoreAppendsRecordAtEnd",
     [](TvSqlGame& s) {
         // Stage 7 takes index 0, so stage 3 must land at index 1 although its number is lower:
         // records keep the order of writing.
         s.upStageInfo(0, 7, 0);
         const bool added = s.upStageInfo(0, 3, 500);
         return yes(added) + " count " + count() + " " + record(1);
     },
     "true count 2 3/500/0"},
    {"LowerScoreKeptHigherRaised",
     [](TvSqlGame& s) {
         s.upStageInfo(0, 3, 500);
         // A lower score must return false and leave 500 in place; 600 then raises the same
         // record, so the count stays 1.
         const bool lower = s.upStageInfo(0, 3, 400);
         const int kept = s.getBestScore(0, 3);
         const bool higher = s.upStageInfo(0, 3, 600);
         return yes(lower) + " " + std::to_string(kept) + " " + yes(higher) + " " + std::to_string(s.getBestScore(0, 3))
                + " count " + count();
     },
     "false 500 true 600 count 1"},
    {"EqualScoreIsNoChange",
     [](TvSqlGame& s) {
         s.upStageInfo(0, 3, 500);
         return yes(s.upStageInfo(0, 3, 500));
     },
     "false"},
    {"OpeningScoredStageChangesNothing",
     [](TvSqlGame& s) {
         s.upStageInfo(0, 4, 300);
         // Opening a stage is a write with score 0, which must not wipe the 300 already earned.
         const bool changed = s.upStageInfo(0, 4, 0);
         return yes(changed) + " " + record(0) + " count " + count();
     },
     "false 4/300/0 count 1"},
    {"OpeningNewStageWritesScoreZero",
     [](TvSqlGame& s) {
         const bool added = s.upStageInfo(0, 4, 0);
         // With no record yet, the same write does add one, and a score of 0 is listed like any
         // other.
         return yes(added) + " " + pairs(s.queryStageInfo(0));
     },
     "true 4:0"},
    {"SameStageInTwoBoxesIsTwoRecords",
     [](TvSqlGame& s) {
         s.upStageInfo(0, 5, 100);
         // A record is identified by box and stage together, so stage 5 of box 1 does not touch
         // stage 5 of box 0.
         const bool added = s.upStageInfo(1, 5, 200);
         return yes(added) + " count " + count() + " " + std::to_string(s.getBestScore(0, 5)) + " "
                + std::to_string(s.getBestScore(1, 5));
     },
     "true count 2 100 200"},
    {"ListingOfOneBoxTotalOfAll",
     [](TvSqlGame& s) {
         // Totals: box 0 has 10, box 1 has 20 + 0, and both together 30.
         s.upStageInfo(0, 2, 10);
         s.upStageInfo(1, 3, 20);
         s.upStageInfo(1, 4, 0);
         return pairs(s.queryStageInfo(1)) + " | " + pairs(s.queryStageInfo(-1)) + " | "
                + std::to_string(s.getTotalScore(0)) + " " + std::to_string(s.getTotalScore(1)) + " "
                + std::to_string(s.getTotalScore(-1));
     },
     "3:20 4:0 | 2:10 3:20 4:0 | 10 20 30"},
    {"BestScoreOfAnyBoxIsFirstInRecordOrder",
     [](TvSqlGame& s) {
         s.upStageInfo(1, 6, 70);
         s.upStageInfo(0, 6, 90);
         // Gives 70, the first record of stage 6, and not the higher 90 that was written after it.
         return std::to_string(s.getBestScore(-1, 6));
     },
     "70"},
    {"SoundOffKeepsTheRest",
     [](TvSqlGame& s) {
         s.upGameInfo(1, 12, -1, -1);
         // Only the sound is given; box 1, stage 12 and the music switch must come through
         // unchanged.
         s.upGameInfo(-1, -1, 0, -1);
         return texts(s.queryGameInfo());
     },
     "1 12 0 1"},
    {"IncompleteGameInfoWritesBoxAsGivenAndStageOne",
     [](TvSqlGame& s) {
         s.upGameInfo(1, 9, 0, 0);
         // Without this key the game record is no longer complete, so there are no old values to
         // keep. The next write then stores the box as given (-1), stage 1 and music on, and
         // queryGameInfo still reports no record.
         settings().removeKey("GAMEINFOS_ISMUSIC");
         const bool done = s.upGameInfo(-1, -1, 0, -1);
         return yes(done) + " [" + texts(s.queryGameInfo()) + "] "
                + std::to_string(settings().getIntegerForKey("GAMEINFOS_BOXID", -99)) + " "
                + std::to_string(settings().getIntegerForKey("GAMEINFOS_STAGE", -99)) + " "
                + std::to_string(settings().getIntegerForKey("GAMEINFOS_ISMUSIC", -99));
     },
     "true [] -1 1 1"},
    {"FirstRunKeepsAnInitialisedStore",
     [](TvSqlGame& s) {
         s.upGameInfo(1, 7, 0, 0);
         s.upStageInfo(0, 2, 5);
         // A second first-run call on a store in use must change neither the game record nor the
         // count.
         s.writeFirstRunValues();
         return texts(s.queryGameInfo()) + " count " + count();
     },
     "1 7 0 0 count 1"},
    {"RecordWithoutScoreIsLeftOut",
     [](TvSqlGame& s) {
         s.upStageInfo(0, 2, 10);
         s.upStageInfo(0, 3, 20);
         // Record 0 keeps its stage and box but has no score. It drops out of the listing and the
         // total, and its best score reads as 0, while record 1 behind it is still found.
         settings().removeKey("STAGEINFOS_SCORE_0");
         return pairs(s.queryStageInfo(-1)) + " " + std::to_string(s.getTotalScore(-1)) + " "
                + std::to_string(s.getBestScore(0, 2));
     },
     "3:20 20 0"},
    {"HandEditedNegativeCountReadsAsNoRecords",
     [](TvSqlGame& s) {
         // No records exist here, so the negative count has nothing to recover: the new record
         // goes to index 0 and the count becomes 1.
         settings().setIntegerForKey("STAGEINFOS_COUNT", -7);
         const std::string listed = "[" + pairs(s.queryStageInfo(-1)) + "]";
         const bool added = s.upStageInfo(0, 2, 10);
         return listed + " " + yes(added) + " " + record(0) + " count " + count();
     },
     "[] true 2/10/0 count 1"},
    {"NegativeCountIsRecoveredFromTheRecords",
     afterDamagedCount([] { settings().setIntegerForKey("STAGEINFOS_COUNT", -5); }),
     "2:10 3:20 | 2/10/0 3/20/0 4/30/0 count 3 logged 1"},
    {"MissingCountIsRecoveredFromTheRecords", afterDamagedCount([] { settings().removeKey("STAGEINFOS_COUNT"); }),
     "2:10 3:20 | 2/10/0 3/20/0 4/30/0 count 3 logged 1"},
    {"TextCountIsRecoveredFromTheRecords",
     afterDamagedCount([] { settings().setStringForKey("STAGEINFOS_COUNT", "two"); }),
     "2:10 3:20 | 2/10/0 3/20/0 4/30/0 count 3 logged 1"},
    {"TooSmallCountIsRecoveredFromTheRecords",
     afterDamagedCount([] { settings().setIntegerForKey("STAGEINFOS_COUNT", 1); }),
     "2:10 3:20 | 2/10/0 3/20/0 4/30/0 count 3 logged 1"},
    {"HandEditedHugeCountIsRecountedFromTheRecords",
     [](TvSqlGame& s) {
         s.upStageInfo(0, 2, 10);
         // One record is present under a count of INT_MAX. Raising it must find the record, and
         // adding the next must put it at index 1 and set the count to 2.
         settings().setIntegerForKey("STAGEINFOS_COUNT", INT_MAX);
         const bool raised = s.upStageInfo(0, 2, 20);
         const bool added = s.upStageInfo(0, 3, 10);
         return yes(raised) + " " + yes(added) + " count " + count() + " " + pairs(s.queryStageInfo(0));
     },
     "true true count 2 2:20 3:10"},
    {"RecordsAtTheHighestIndexFillTheStore",
     [](TvSqlGame& s) {
         // A single record is planted at the last usable index. The count follows the highest
         // index in use and not the number of records, so it becomes 4096, which also ties this
         // case to the value of kMaxStageRecords.
         const std::string last = std::to_string(TvSqlGame::kMaxStageRecords - 1);
         settings().setIntegerForKey("STAGEINFOS_STAGE_" + last, 2);
         settings().setIntegerForKey("STAGEINFOS_SCORE_" + last, 10);
         settings().setIntegerForKey("STAGEINFOS_BOXID_" + last, 0);
         // One index past the limit: this stage must not show up in the listing.
         settings().setIntegerForKey("STAGEINFOS_STAGE_" + std::to_string(TvSqlGame::kMaxStageRecords), 3);
         // Raising the existing record still works in a full store; only adding is refused,
         // because no index is left after the last one.
         const bool raised = s.upStageInfo(0, 2, 20);
         const bool added = s.upStageInfo(0, 4, 10);
         return yes(raised) + " " + yes(added) + " count " + count() + " " + pairs(s.queryStageInfo(0));
     },
     "true false count 4096 2:20"},
    {"HandEditedScoreOfWrongTypeIsMissing",
     [](TvSqlGame& s) {
         s.upStageInfo(0, 2, 10);
         // Text where a number belongs counts as a missing score, so the whole record is left out.
         settings().setStringForKey("STAGEINFOS_SCORE_0", "lots");
         return "[" + pairs(s.queryStageInfo(-1)) + "] " + std::to_string(s.getTotalScore(-1));
     },
     "[] 0"},
    {"HandEditedHugeScoresSaturateTheTotal",
     [](TvSqlGame& s) {
         // The sum of the two would overflow an int; the total must stop at INT_MAX instead.
         s.upStageInfo(0, 2, INT_MAX);
         s.upStageInfo(0, 3, INT_MAX);
         return std::to_string(s.getTotalScore(-1));
     },
     std::to_string(INT_MAX)},
    {"HandEditedBoxOfWrongTypeBreaksGameInfo",
     [](TvSqlGame& s) {
         // One unreadable field is enough for the whole game record to count as missing.
         settings().setStringForKey("GAMEINFOS_BOXID", "one");
         return "[" + texts(s.queryGameInfo()) + "]";
     },
     "[]"},
};

// Names each test after its row, where gtest would otherwise number them.
INSTANTIATE_TEST_SUITE_P(Store, TvSqlGameTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StoreCase>& info) { return std::string(info.param.name); });

/// A stored record count that disagrees with the records present, in either direction.
struct CountCase {
    // Written over the real count once the records are in place.
    int stored;
    // Must stay below 10, since the records take stages 1 to present and the test then wins stage
    // 10.
    int present;
};

// Shows both numbers in a failure message; no name generator is given below, so the test names are
// only numbers.
void PrintTo(const CountCase& c, std::ostream* out) { *out << "count " << c.stored << ", " << c.present << " records"; }

using RecordCountTest = FreshStore<CountCase>;

// Whatever the stored count says, the records present stay as they are and the next win is saved
// right after them, with the count put right.
TEST_P(RecordCountTest, ANewWinIsSavedAfterTheRecordsPresent)
{
    TvSqlGame& s = *TvSqlGame::sharedManager();
    const CountCase c = GetParam();
    std::string before;
    for (int i = 0; i < c.present; ++i) {
        // Stage and score both follow the index: two records read "1:100 2:101".
        s.upStageInfo(0, i + 1, 100 + i);
        before += (i ? " " : "") + std::to_string(i + 1) + ":" + std::to_string(100 + i);
    }
    // Comes after the records are written, as each added record updates the count itself.
    settings().setIntegerForKey("STAGEINFOS_COUNT", c.stored);
    // Reading alone must already ignore the wrong count, before any write has had a chance to
    // correct it.
    EXPECT_EQ(pairs(s.queryStageInfo(0)), before);

    // Wins stage 10 of box 0 with 500 and opens stage 11, which makes two new records, the second
    // with score 0.
    s.saveWin(0, 10, 500, 11);
    EXPECT_EQ(pairs(s.queryStageInfo(0)), before + " 10:500 11:0");
    EXPECT_EQ(count(), std::to_string(c.present + 2));
    // Indexes start at 0, so c.present is the first free one: with two records the win belongs at
    // index 2, directly behind them.
    EXPECT_EQ(record(c.present), "10/500/0");
}

// Negative counts down to INT_MIN, one too high but below the record limit, one at the limit and
// two beyond it. None matches the records present.
INSTANTIATE_TEST_SUITE_P(Store, RecordCountTest,
                         ::testing::Values(CountCase{-5, 2}, CountCase{INT_MIN, 2}, CountCase{1000, 1},
                                           CountCase{4096, 2}, CountCase{5000, 2}, CountCase{INT_MAX, 2}));

} // namespace
