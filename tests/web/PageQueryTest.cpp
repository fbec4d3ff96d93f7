// The page's query parameters: each one the host knows becomes its option, and one out of range
// or unreadable is left out with a notice naming it, the others still taken.

#include "web/PageQuery.h"

#include <gtest/gtest.h>

namespace {

TEST(PageQueryTest, ParametersBecomeTheHostsOptions)
{
    const ov::PageQuery query =
        ov::readPageQuery({"seed=42", "lang=zh", "play=1,3", "ads=complete", "trace=1", "dump=1",
                           "script=/tmp/page-script.txt", "data=memfs"});
    EXPECT_TRUE(query.notices.empty());
    const ov::HostOptions& options = query.options;
    // Fatal on purpose: the next line dereferences the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(options.seed.has_value());
    EXPECT_EQ(*options.seed, 42u);
    EXPECT_EQ(options.lang, "zh");
    EXPECT_EQ(options.playBox, 1);
    EXPECT_EQ(options.playStage, 3);
    EXPECT_EQ(options.ads, ov::AdsMode::Complete);
    // A switch turned on becomes a file name: trace=1 gives "-", and dump=1 gives kDumpFile.
    EXPECT_EQ(options.traceFile, "-");
    EXPECT_EQ(options.dumpSettingsFile, ov::PageQuery::kDumpFile);
    EXPECT_EQ(options.scriptFile, "/tmp/page-script.txt");
    EXPECT_EQ(options.dataDir, ov::PageQuery::kDataDirectory);
    // None of the eight parameters names this directory, so it has to be filled in without being
    // asked for.
    EXPECT_EQ(options.shotsDir, ov::PageQuery::kShotsDirectory);
}

TEST(PageQueryTest, ABadParameterIsLeftOutWithANoticeAndTheRestHold)
{
    struct Case {
        const char* parameter;
        // Searched for anywhere in the notice. The last case expects the escape byte spelled out
        // as the four characters \x1B, not passed on raw.
        const char* noticeNames; // what the notice must repeat
    };
    const Case cases[] = {
        {"play=9,99", "play=9,99"},   {"play=0,21", "play=0,21"},  {"play=1", "play=1"},
        {"play=0,3,4", "play=0,3,4"}, {"seed=abc", "seed=abc"},    {"seed=-1", "seed=-1"},
        {"seed=99999999999", "seed"}, {"lang=fr", "lang=fr"},      {"ads=maybe", "ads=maybe"},
        {"trace=yes", "trace=yes"},   {"dump=2", "dump=2"},        {"colour=red", "colour=red"},
        {"seed", "seed"},             {"lang=\x1b[31m", "lang=\\x1B[31m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        // The bad parameter sits between two good ones: seed=7 must survive it, and lang=en must
        // still be read after it.
        const ov::PageQuery query = ov::readPageQuery({"seed=7", c.parameter, "lang=en"});
        ASSERT_EQ(query.notices.size(), 1u);
        EXPECT_NE(query.notices[0].find(c.noticeNames), std::string::npos) << query.notices[0];
        // The game's first screen, with the good parameters still in force.
        EXPECT_EQ(query.options.playBox, -1);
        EXPECT_EQ(query.options.lang, "en");
        ASSERT_TRUE(query.options.seed.has_value());
        // rfind with position 0 matches only at the start. Cases that begin with "seed" repeat the
        // first parameter's key, so for them only the presence of a seed is checked; "play=1" goes
        // on to compare 7.
        if (std::string(c.parameter).rfind("seed", 0) != 0) {
            EXPECT_EQ(*query.options.seed, 7u);
        }
    }
}

// Zero is a valid value, unlike trace=yes or dump=2: it gives no notice, and off shows as an empty
// file name.
TEST(PageQueryTest, ZeroTurnsTraceAndDumpOff)
{
    const ov::PageQuery query = ov::readPageQuery({"trace=0", "dump=0"});
    EXPECT_TRUE(query.notices.empty());
    EXPECT_TRUE(query.options.traceFile.empty());
    EXPECT_TRUE(query.options.dumpSettingsFile.empty());
}

} // namespace
