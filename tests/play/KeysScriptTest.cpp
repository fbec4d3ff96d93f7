// Whole headless runs played by keys and by a game controller only, from the first screen or
// straight into a level; the trace tells what happened.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct HostRun {
    int exitCode = -1;
    std::vector<std::string> trace; ///< "<kind> <detail>" per line, times left out
    std::string output;
    std::string shot; ///< the bytes of shots/shot.png, when the script took it
};

/// Runs the host headless with `script` (its text) and `options` in a fresh data folder, which
/// holds `stored` as its settings file when given; a shot the script takes is read back into
/// HostRun::shot.
HostRun runScript(const std::string& name, const std::string& script, const std::string& options = "",
                  const std::string& stored = "")
{
    const fs::path dir = fs::temp_directory_path() / ("ovindo-keys-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    std::ofstream(dir / "script.txt") << script;
    if (!stored.empty()) std::ofstream(dir / "data" / "settings.txt") << stored;
    const std::string command = std::string("\"") + OVINDO_HOST + "\" --headless --seed 7 --data-dir \""
                                + (dir / "data").string() + "\" --script \"" + (dir / "script.txt").string()
                                + "\" --trace \"" + (dir / "trace.txt").string() + "\" --shots \""
                                + (dir / "shots").string() + "\" " + options + " > \""
                                + (dir / "out.txt").string() + "\" 2>&1";
    HostRun run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream trace(dir / "trace.txt");
    for (std::string line; std::getline(trace, line);) {
        const size_t space = line.find(' ');
        run.trace.push_back(space == std::string::npos ? line : line.substr(space + 1));
    }
    std::ifstream out(dir / "out.txt");
    run.output.assign(std::istreambuf_iterator<char>(out), std::istreambuf_iterator<char>());
    std::ifstream shot(dir / "shots" / "shot.png", std::ios::binary);
    run.shot.assign(std::istreambuf_iterator<char>(shot), std::istreambuf_iterator<char>());
    fs::remove_all(dir);
    return run;
}

std::vector<std::string> scenes(const HostRun& run)
{
    std::vector<std::string> found;
    for (const std::string& line : run.trace) {
        if (line.rfind("scene ", 0) == 0) found.push_back(line.substr(6));
    }
    return found;
}

bool has(const HostRun& run, const std::string& prefix)
{
    for (const std::string& line : run.trace) {
        if (line.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

/// From the first screen into level 1 and its win: the menu's play button, box 1, stage 1, the
/// how-to-play picture's enter button and the three story pages all by the go-on key; the piece
/// moved 40 points right and dropped. `go` and `right` name the keys or buttons.
std::string levelOneFromTheMenu(const std::string& go, const std::string& right)
{
    std::string script;
    for (const char* at : {"6.0", "8.0", "10.0", "12.0", "14.0", "15.0", "16.0"}) script += std::string(at) + " " + go + "\n";
    for (const char* at : {"17.5", "17.6", "17.7", "17.8"}) script += std::string(at) + " " + right + "\n";
    return script + "18.5 " + go + "\n40 quit\n";
}

} // namespace

TEST(KeysScript, LevelOneIsWonFromTheFirstScreenWithKeysOnlyAndWithTheControllerOnly)
{
    struct Case {
        const char* name;
        const char* go;
        const char* right;
    };
    const Case cases[] = {{"keys", "key Return", "key Right"}, {"pad", "pad a", "pad dpright"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HostRun run = runScript(c.name, levelOneFromTheMenu(c.go, c.right));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::vector<std::string> expected{"MenuScene", "AllStageScene", "StageScene", "Intro", "CoverScene",
                                                "CoverScene"};
        EXPECT_EQ(scenes(run), expected);
        EXPECT_TRUE(has(run, "effect release.mp3"));
        EXPECT_TRUE(has(run, "host showInterstitial")); // asked for right after the win's move on
        EXPECT_FALSE(has(run, "log GameOver"));
    }
}

TEST(KeysScript, LevelThreeIsWonWithThePieceTenPointsRightAndLostTwentyPointsRight)
{
    struct Case {
        const char* name;
        const char* moves;
        bool won;
    };
    const Case cases[] = {
        {"right_once", "1.5 key Right\n", true},
        {"right_twice", "1.5 key Right\n1.6 key Right\n", false},
        // Shift makes each press 2 points: five of them are one plain press.
        {"fine", "1.4 keydown Left Shift\n1.5 key Right\n1.6 key Right\n1.7 key Right\n1.8 key Right\n"
                 "1.9 key Right\n2.0 keyup Left Shift\n",
         true},
        {"shoulder", "1.4 paddown leftshoulder\n1.5 pad dpright\n1.6 pad dpright\n1.7 pad dpright\n"
                     "1.8 pad dpright\n1.9 pad dpright\n2.0 padup leftshoulder\n",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HostRun run = runScript(c.name, std::string(c.moves) + "2.2 key Return\n20 quit\n", "--play 0 3");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(has(run, "effect release.mp3"));
        EXPECT_EQ(has(run, "log GameOver"), !c.won);
        EXPECT_EQ(has(run, "host showInterstitial"), c.won);
    }
}

TEST(KeysScript, TheStickAndAHeldKeyMoveThePieceOnAndStopWhereTheyAreLetGo)
{
    // Held 0.3 s and more, an arrow or the stick at full tilt moves the piece 200 points a second:
    // both of these end far off the level's winning place, to the left, and lose it.
    struct Case {
        const char* name;
        const char* moves;
    };
    const Case cases[] = {
        {"held", "1.2 keydown Left\n2.2 keyup Left\n"},
        {"stick", "1.2 axis leftx -1\n1.7 axis leftx 0\n"},
        // The controller unplugged (the host's last word is the stick at rest): the piece stays.
        {"unplugged", "1.2 axis leftx -1\n1.7 axis leftx 0\n1.8 axis lefty 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HostRun run = runScript(c.name, std::string(c.moves) + "2.5 key Return\n20 quit\n", "--play 0 3");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(has(run, "effect release.mp3"));
        EXPECT_TRUE(has(run, "log GameOver"));
    }
}

TEST(KeysScript, PAndStartOpenThePauseMenuAndCloseItAgain)
{
    struct Case {
        const char* name;
        const char* open;
        const char* close;
    };
    const Case cases[] = {
        {"p", "key P", "key P"}, {"start", "pad start", "pad start"}, {"escape", "key Escape", "pad b"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened at 1.5 s, closed at 4 s: the piece, offered 0.7 s in, is dropped at 4.5 s and wins.
        const std::string script = std::string("1.5 ") + c.open + "\n4.0 " + c.close + "\n4.5 key Return\n30 quit\n";
        const HostRun run = runScript(c.name, script, "--play 0 3");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        int clicks = 0;
        for (const std::string& line : run.trace) clicks += line == "effect click.mp3" ? 1 : 0;
        EXPECT_EQ(clicks, 2); // one opening, one closing
        EXPECT_TRUE(has(run, "host showInterstitial"));
    }
}

TEST(KeysScript, BackWithTheMenusOfferOpenClosesItAndTheGameRunsOn)
{
    // The bubble button by keys (down from play), the offer opened, Back closes it; Return then
    // presses the play button again.
    const HostRun run = runScript("offer", "5.5 key Down\n5.6 key Return\n6.5 key Escape\n7.0 key Up\n7.5 pad a\n9 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(scenes(run), (std::vector<std::string>{"MenuScene", "AllStageScene"}));
}

TEST(KeysScript, AnUnknownKeyOrButtonIsABadScriptLine)
{
    for (const char* line : {"1 key Hyper", "1 pad z", "1 axis leftz 0.5"}) {
        SCOPED_TRACE(line);
        const HostRun run = runScript("bad", std::string("0.5 tap 10 10\n") + line + "\n");
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.output.find("line 2"), std::string::npos) << run.output;
    }
}

TEST(KeysScript, StoredOptionsHoldFromTheNextStart)
{
    auto settings = [](const std::string& lines, int count) {
        return "ovindo-settings 1\n" + lines + "end " + std::to_string(count) + "\n";
    };
    const std::string menuShot = "5.6 shot shot\n";
    // A stored Chinese language gives the very menu that --lang zh gives; --lang still wins.
    const HostRun named = runScript("lang_named", menuShot, "--lang zh");
    const HostRun stored = runScript("lang_stored", menuShot, "", settings("int OPTIONS_LANGUAGE=2\n", 1));
    const HostRun english = runScript("lang_en", menuShot, "--lang en");
    const HostRun overridden = runScript("lang_over", menuShot, "--lang en", settings("int OPTIONS_LANGUAGE=2\n", 1));
    ASSERT_FALSE(named.shot.empty());
    EXPECT_TRUE(stored.shot == named.shot);
    EXPECT_FALSE(english.shot == named.shot);
    EXPECT_TRUE(overridden.shot == english.shot);

    // Effects at 0 %: the play button's click and every other effect stay silent; the music plays.
    const std::string play = "6.0 key Return\n7.5 quit\n";
    const HostRun silent = runScript("silent", play, "", settings("int OPTIONS_EFFECT_VOLUME=0\n", 1));
    ASSERT_EQ(silent.exitCode, 0) << silent.output;
    EXPECT_EQ(scenes(silent), (std::vector<std::string>{"MenuScene", "AllStageScene"}));
    EXPECT_FALSE(has(silent, "effect "));
    EXPECT_TRUE(has(silent, "music menuBg.mp3"));
    // Out of range, the stored volume is the default: the click sounds.
    const HostRun damaged = runScript("damaged", play, "", settings("int OPTIONS_EFFECT_VOLUME=250\n", 1));
    EXPECT_TRUE(has(damaged, "effect click.mp3"));
}
