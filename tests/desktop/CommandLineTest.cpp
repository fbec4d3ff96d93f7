/*
 * Gives argument lists, without the program's name, to CommandLine::parse and checks both of its
 * outcomes: true with the values stored in HostOptions, or false with a message in `error`. The
 * accepted lists pin the stored values and the defaults. The refused ones pin what the message
 * must quote, how long it may get and how it escapes odd bytes. The usage text is searched for the
 * flags and the script commands.
 */
#include "desktop/CommandLine.h"

#include <gtest/gtest.h>

using ov::AdsMode;
using ov::CommandLine;
using ov::HostOptions;

namespace {

TEST(CommandLine, EveryFlagLandsInTheOptions)
{
    HostOptions options;
    std::string error;
    // Several values sit on the edge of their range: 4294967295 is the largest 32-bit seed, and
    // box 1 and stage 20 are accepted while 2 and 21 are refused further down. --hz is accepted
    // here because --headless is given too.
    ASSERT_TRUE(CommandLine::parse(
        {"--headless",      "--data-dir", "/tmp/d",   "--lang",       "zh",       "--seed",  "4294967295",
         "--play",          "1",          "20",       "--script",     "s.txt",    "--trace", "-",
         "--dump-settings", "out.txt",    "--shots",  "shots",        "--frames", "0",       "--ads",
         "silent",          "--window",   "1280x720", "--fullscreen", "--hz",     "144"},
        options, error))
        << error;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.dataDir, "/tmp/d");
    EXPECT_EQ(options.lang, "zh");
    EXPECT_EQ(options.seed, 4294967295u);
    EXPECT_EQ(options.playBox, 1);
    EXPECT_EQ(options.playStage, 20);
    EXPECT_EQ(options.scriptFile, "s.txt");
    EXPECT_EQ(options.traceFile, "-");
    EXPECT_EQ(options.dumpSettingsFile, "out.txt");
    EXPECT_EQ(options.shotsDir, "shots");
    // A limit of 0 frames is a value of its own and differs from no limit, which leaves the
    // optional empty.
    EXPECT_EQ(options.frames, 0u);
    EXPECT_EQ(options.ads, AdsMode::Silent);
    EXPECT_EQ(options.windowWidth, 1280);
    EXPECT_EQ(options.windowHeight, 720);
    EXPECT_TRUE(options.fullscreen);
    EXPECT_EQ(options.hz, 144);
}

TEST(CommandLine, DefaultsWithoutFlags)
{
    HostOptions options;
    std::string error;
    ASSERT_TRUE(CommandLine::parse({}, options, error));
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.seed.has_value());
    EXPECT_FALSE(options.frames.has_value());
    // -1 means that --play was not given; the game entry then gets -1 at its start as well.
    EXPECT_EQ(options.playBox, -1);
    EXPECT_EQ(options.ads, AdsMode::None);
    EXPECT_EQ(options.windowWidth, 960);
    EXPECT_EQ(options.windowHeight, 640);
    EXPECT_EQ(options.hz, 60);
}

TEST(CommandLine, ErrorsNameTheFlagOrValue)
{
    struct Case {
        std::vector<std::string> arguments;
        const char* named; ///< the error must contain this
    };
    // Where a bare digit could match by chance, the expected text includes the quotes, as in '0'.
    // The last case has a valid rate that is refused for want of --headless, so its message has to
    // say what to add.
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"-x"}, "-x"},
        {{"--seed=3"}, "--seed=3"},
        {{"stray"}, "stray"},
        {{"--lang", "fr"}, "fr"},
        {{"--lang"}, "--lang"},
        {{"--seed", "-1"}, "-1"},
        {{"--seed", "4294967296"}, "4294967296"},
        {{"--seed", "12abc"}, "12abc"},
        {{"--play", "2", "1"}, "2"},
        {{"--play", "0", "0"}, "'0'"},
        {{"--play", "0", "21"}, "21"},
        {{"--play", "0"}, "--play"},
        {{"--frames", "ten"}, "ten"},
        {{"--frames"}, "--frames"},
        {{"--ads", "sometimes"}, "sometimes"},
        {{"--window", "960"}, "960"},
        {{"--window", "0x640"}, "0x640"},
        {{"--window", "960x-1"}, "960x-1"},
        {{"--window", "99999x640"}, "99999x640"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--trace"}, "--trace"},
        {{"--headless", "--script"}, "--script"},
        {{"--headless", "--hz", "0"}, "'0'"},
        {{"--headless", "--hz", "1001"}, "1001"},
        {{"--headless", "--hz", "59.94"}, "59.94"},
        {{"--hz", "75"}, "add --headless"},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const auto& a : c.arguments) joined += a + " ";
        SCOPED_TRACE(joined);
        // Options and error are new for each case, so a message left by an earlier one cannot
        // satisfy the search.
        HostOptions options;
        std::string error;
        EXPECT_FALSE(CommandLine::parse(c.arguments, options, error));
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

TEST(CommandLine, ErrorsRepeatAShortEscapedPartOfTheValue)
{
    HostOptions options;
    std::string error;
    // Ten million characters must still give a message under 200 bytes, which shows the start of
    // the value after its opening quote.
    EXPECT_FALSE(CommandLine::parse({"--lang", std::string(10 * 1000 * 1000, 'x')}, options, error));
    EXPECT_LT(error.size(), 200u);
    EXPECT_NE(error.find("'xxx"), std::string::npos) << error;
    EXPECT_FALSE(CommandLine::parse({"--frames", "1\n\x7f\xc3"}, options, error));
    // The digit stays as it is, while the newline, the delete character and the byte above ASCII
    // each become \x and two capital hex digits. The doubled backslashes here stand for single
    // ones in the message.
    EXPECT_NE(error.find("'1\\x0A\\x7F\\xC3'"), std::string::npos) << error;
}

TEST(CommandLine, UsageListsEveryFlag)
{
    const std::string usage = CommandLine::usage();
    for (const char* flag :
         {"--headless", "--data-dir", "--lang", "--seed", "--play", "--script", "--trace", "--dump-settings", "--shots",
          "--frames", "--hz", "--ads", "--window", "--fullscreen", "--help"}) {
        // The list is kept by hand: a new flag is not checked here until it is added.
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
    }
    for (const char* command : {"<t> key NAME", "keydown NAME", "keyup NAME", "<t> pad BUTTON", "paddown", "padup",
                                "<t> axis AXIS"}) {
        EXPECT_NE(usage.find(command), std::string::npos) << command;
    }
}

} // namespace
