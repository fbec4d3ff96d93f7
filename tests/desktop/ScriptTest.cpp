/*
 * Exercises the parser that turns a timed text script into a list of commands. Each test hands a
 * whole script to Script::parse, which gives back either the commands or an empty optional with
 * the reason in the caller's error string. The good scripts pin down kinds, values, names, times
 * and line numbers; the bad ones pin down the wording, and so also which complaint a line gets
 * when it could earn several. The tests share no state, so their order does not matter.
 */
#include "desktop/Script.h"

#include <gtest/gtest.h>

#include <iterator>

using ov::Script;
using ov::ScriptCommand;

namespace {

// The sample mixes every command with the looser forms a script may use: exponents, negative
// coordinates, a trailing comment, uneven blanks and a carriage return before the line end.
TEST(Script, ReadsEveryCommand)
{
    const std::string text = "# a run\n"
                             "\n"
                             "0 tap 240 160\n"
                             "0.5 down 10.5 -2   # a comment after a command\n"
                             "0.5 move 1e2 20\n"
                             "1 up 100 20\r\n"
                             "  2   back\n"
                             "2.25 video -1\n"
                             "3 soundstatus 0\n"
                             "3 background\n"
                             "4 foreground\n"
                             "5 shot menu_en-1.x\n"
                             "6 quit\n";
    std::string error;
    auto commands = Script::parse(text, error);
    // These two checks have to abort the test: going on would dereference an empty optional or
    // index past the end of a shorter list.
    ASSERT_TRUE(commands.has_value()) << error;
    ASSERT_EQ(commands->size(), 11u);
    const auto& c = *commands;
    EXPECT_EQ(c[0].kind, ScriptCommand::Kind::Tap);
    EXPECT_FLOAT_EQ(c[0].x, 240);
    EXPECT_FLOAT_EQ(c[0].y, 160);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].kind, ScriptCommand::Kind::Down);
    EXPECT_FLOAT_EQ(c[1].x, 10.5f);
    EXPECT_FLOAT_EQ(c[1].y, -2);
    EXPECT_FLOAT_EQ(c[2].x, 100);
    EXPECT_EQ(c[3].kind, ScriptCommand::Kind::Up);
    EXPECT_EQ(c[4].kind, ScriptCommand::Kind::Back);
    EXPECT_DOUBLE_EQ(c[4].time, 2);
    EXPECT_EQ(c[5].kind, ScriptCommand::Kind::Video);
    EXPECT_EQ(c[5].value, -1);
    EXPECT_DOUBLE_EQ(c[5].time, 2.25);
    EXPECT_EQ(c[6].kind, ScriptCommand::Kind::SoundStatus);
    EXPECT_EQ(c[6].value, 0);
    EXPECT_EQ(c[7].kind, ScriptCommand::Kind::Background);
    EXPECT_EQ(c[8].kind, ScriptCommand::Kind::Foreground);
    EXPECT_EQ(c[9].kind, ScriptCommand::Kind::Shot);
    EXPECT_EQ(c[9].name, "menu_en-1.x");
    EXPECT_EQ(c[10].kind, ScriptCommand::Kind::Quit);
    EXPECT_EQ(c[10].line, 13);
}

TEST(Script, ReadsKeysAndControllerByName)
{
    std::string error;
    // Several commands share a time, which is allowed; only going back is an error. A name of
    // several words runs to the end of its line, with the blanks between words reduced to one.
    auto commands = Script::parse("0 key Escape\n1 keydown Keypad   Enter\n1 keyup left\n2 pad a\n2 paddown dpleft\n"
                                  "2 padup START\n3 axis leftx -0.25\n3 axis lefty 1\n4 keydown Left Shift\n4 key P\n"
                                  "4 key r\n5 key F11\n",
                                  error);
    ASSERT_TRUE(commands.has_value()) << error;
    struct Expected {
        ScriptCommand::Kind kind;
        const char* name;
        float value;
    };
    // Names are expected as the script spells them: START and left are matched without being
    // rewritten to another case.
    const Expected expected[] = {
        {ScriptCommand::Kind::Key, "Escape", 0},
        {ScriptCommand::Kind::KeyDown, "Keypad Enter", 0},
        {ScriptCommand::Kind::KeyUp, "left", 0},
        {ScriptCommand::Kind::Pad, "a", 0},
        {ScriptCommand::Kind::PadDown, "dpleft", 0},
        {ScriptCommand::Kind::PadUp, "START", 0},
        {ScriptCommand::Kind::Axis, "leftx", -0.25f},
        {ScriptCommand::Kind::Axis, "lefty", 1},
        {ScriptCommand::Kind::KeyDown, "Left Shift", 0},
        {ScriptCommand::Kind::Key, "P", 0},
        {ScriptCommand::Kind::Key, "r", 0},
        {ScriptCommand::Kind::Key, "F11", 0}, // the host's own
    };
    ASSERT_EQ(commands->size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ((*commands)[i].kind, expected[i].kind) << i;
        EXPECT_EQ((*commands)[i].name, expected[i].name) << i;
        // Checked for the rows without an axis too, so a key or pad command must leave axisValue
        // at 0.
        EXPECT_FLOAT_EQ((*commands)[i].axisValue, expected[i].value) << i;
    }
}

// A script without commands is a success with an empty list, not an empty optional.
TEST(Script, EmptyAndCommentOnlyScriptsHaveNoCommands)
{
    std::string error;
    EXPECT_TRUE(Script::parse("", error)->empty());
    EXPECT_TRUE(Script::parse("# nothing\n   \n\t# more\n", error)->empty());
}

TEST(Script, MalformedLinesAreNamed)
{
    struct Case {
        std::string text;
        const char* expected; ///< the start of the error: the line number, then why
    };
    // The time is judged before the command, so "tap 1 2" fails on its time because "tap" stands
    // in that place. 1e300 is a number and fails only the limit of one day, while nan, inf and
    // hexadecimal do not count as numbers at all.
    const Case cases[] = {
        {"tap 1 2\n", "line 1: the time is not a number"},
        {"x tap 1 2\n", "line 1: the time is not a number"},
        {"-1 tap 1 2\n", "line 1: the time is not a number"},
        {"nan tap 1 2\n", "line 1: the time is not a number"},
        {"inf quit\n", "line 1: the time is not a number"},
        {"0x10 quit\n", "line 1: the time is not a number"},
        {"1\n", "line 1: no command"},
        {"0 tap 1 2\n\n# c\n2 jump\n", "line 4: unknown command 'jump'"},
        {"0 TAP 1 2\n", "line 1: unknown command 'TAP'"},
        {"0 tap 1\n", "line 1: tap needs X and Y"},
        {"0 tap 1 2 3\n", "line 1: tap needs X and Y"},
        {"0 move a b\n", "line 1: X and Y must be numbers"},
        {"0 down 1 nan\n", "line 1: X and Y must be numbers"},
        {"0 tap 279 2222222222222222222222222222222222222222235\n", "line 1: X and Y must be numbers"},
        {"0 back now\n", "line 1: back takes nothing more"},
        {"0 quit 1\n", "line 1: quit takes nothing more"},
        {"0 video\n", "line 1: video needs one value"},
        {"0 video 1.5\n", "line 1: video needs a whole number"},
        {"0 video 99999999999\n", "line 1: video needs a whole number"},
        {"0 soundstatus on\n", "line 1: soundstatus needs a whole number"},
        {"0 shot\n", "line 1: shot needs one value"},
        {"0 shot ../escape\n", "line 1: a shot name"},
        {"0 shot /tmp/x\n", "line 1: a shot name"},
        {"0 shot .hidden\n", "line 1: a shot name"},
        {"0 shot a b\n", "line 1: shot needs one value"},
        {"0 key\n", "line 1: key needs a key's name"},
        {"0 keydown F13\n", "line 1: no key the game knows is called 'F13'"},
        {"0 keyup Keypad  Bogus\n", "line 1: no key the game knows is called 'Keypad Bogus'"},
        {"0 pad\n", "line 1: pad needs a button's name"},
        {"0 paddown a b\n", "line 1: paddown needs a button's name"},
        {"0 padup paddle1\n", "line 1: no controller button is called 'paddle1'"},
        {"0 axis leftx\n", "line 1: axis needs an axis and a value"},
        {"0 axis sideways 0\n", "line 1: no controller axis is called 'sideways'"},
        {"0 axis leftx 1.5\n", "line 1: an axis value is a number from -1 to 1"},
        {"0 axis lefty nan\n", "line 1: an axis value is a number from -1 to 1"},
        {"2 back\n1 back\n", "line 2: the time goes back"},
        {"1e300 quit\n", "line 1: the time is later than a day"},
        {"86400.5 quit\n", "line 1: the time is later than a day"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(Script::parse(c.text, error).has_value());
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test; the rest of the message is free to change.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
    }
}

TEST(Script, ErrorQuotesTheLine)
{
    std::string error;
    EXPECT_FALSE(Script::parse("0 tap 1 2\n  3 fly away  # soon\n", error).has_value());
    // The quoted line has lost its leading blanks and its comment, but the number in front still
    // refers to the original text.
    EXPECT_EQ(error, "line 2: unknown command 'fly': '3 fly away'");
}

TEST(Script, TinyNumbersAreNumbers)
{
    std::string error;
    // 1e-310 and -4e-320 lie below the smallest normal double, about 2.2e-308, where strtod may
    // report a range error although the value is usable. 86400 is exactly one day, the latest time
    // accepted; 86400.5 is refused above.
    auto commands = Script::parse("1e-310 tap 1e-310 -4e-320\n86400 quit\n", error);
    ASSERT_TRUE(commands.has_value()) << error;
    ASSERT_EQ(commands->size(), 2u);
    EXPECT_NEAR((*commands)[0].time, 0.0, 1e-300);
    EXPECT_FLOAT_EQ((*commands)[0].x, 0.0f);
}

// A huge or binary word in a bad line is repeated cut short and escaped, never raw.
TEST(Script, ErrorRepeatsOnlyAShortEscapedPartOfTheLine)
{
    constexpr size_t kWordBytes = 10 * 1000 * 1000;
    std::string error;
    EXPECT_FALSE(Script::parse("0 " + std::string(kWordBytes, 'w') + "\n", error).has_value());
    // The bound covers the whole message, so neither the repeated word nor the quoted line may
    // grow with the ten million bytes of input.
    EXPECT_LT(error.size(), 400u);
    EXPECT_EQ(error.rfind("line 1: unknown command 'www", 0), 0u) << error.substr(0, 100);

    // The bytes include an escape character that could steer a terminal. They come back as \x and
    // two upper-case hex digits, both in the word and in the quoted line.
    EXPECT_FALSE(Script::parse(std::string("0 b\x01\xff\x1b[2J\n"), error).has_value());
    EXPECT_EQ(error, "line 1: unknown command 'b\\x01\\xFF\\x1B[2J': '0 b\\x01\\xFF\\x1B[2J'");
}

} // namespace
