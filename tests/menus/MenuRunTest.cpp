// Whole headless runs of the desktop host from the first screen (no --play), checked through the
// trace and the settings dump: the way into level 1 through every screen, the Back key on every
// screen, and a second visit to the menu without the loading bar.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

class MenuRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/ovindo-menus-run-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    /// Runs the script headless on a fresh data directory (or the one left by the last run when
    /// `keepData`); returns the trace's scene, effect and end lines, each without its time.
    std::vector<std::string> run(const std::string& script, const std::vector<std::string>& extra = {})
    {
        {
            std::ofstream out(dir_ / "script.txt");
            out << script;
        }
        std::string command = "'" + std::string(OVINDO_HOST) + "' --headless --seed 5 --data-dir '"
                              + (dir_ / "data").string() + "' --script '" + (dir_ / "script.txt").string()
                              + "' --trace '" + (dir_ / "trace.txt").string() + "' --dump-settings '"
                              + (dir_ / "settings.txt").string() + "'";
        for (const std::string& e : extra) command += " " + e;
        command += " </dev/null >/dev/null 2>'" + (dir_ / "stderr").string() + "'";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readText(dir_ / "stderr");
        std::vector<std::string> events;
        std::istringstream in(readText(dir_ / "trace.txt"));
        for (std::string line; std::getline(in, line);) {
            const size_t space = line.find(' ');
            const std::string event = line.substr(space + 1);
            if (event.rfind("scene ", 0) == 0 || event.rfind("effect ", 0) == 0 || event == "end")
                events.push_back(event);
        }
        return events;
    }
    std::string settings() const { return readText(dir_ / "settings.txt"); }

    fs::path dir_;
};

TEST_F(MenuRunTest, FromTheFirstScreenThroughEverySelectionIntoLevelOne)
{
    std::vector<std::string> events = run("5.5 tap 240 110\n" // play, once the loading is done
                                          "7 tap 240 160\n"   // box 1
                                          "8.5 tap 65 280\n"  // stage 1
                                          "10 tap 240 160\n"  // the picture: nothing
                                          "10.5 tap 444 32\n" // the enter button
                                          "12 quit\n");
    // (the click of level 1's first story page comes as the level is built, before its scene
    // line; the level's own sounds, as its pieces settle, follow)
    ASSERT_GE(events.size(), 9u);
    events.resize(9);
    EXPECT_EQ(events, (std::vector<std::string>{"scene MenuScene", "effect click.mp3", "scene AllStageScene",
                                                "effect click.mp3", "scene StageScene", "scene Intro",
                                                "effect click.mp3", "scene CoverScene", "effect Au_3.mp3"}));
    EXPECT_NE(settings().find("GAMEINFOS_STAGE=1\n"), std::string::npos);
}

TEST_F(MenuRunTest, TheBackKeyOnEveryScreen)
{
    struct Case {
        const char* what;
        std::string script;
        std::vector<std::string> tail; // the events after the last tap
    };
    const Case cases[] = {
        {"the menu ends the game", "5.5 back\n6 quit\n", {"end"}},
        {"the menu ends the game while it loads", "1 back\n6 quit\n", {"end"}},
        {"the boxes lead to the menu", "5.5 tap 240 110\n7 back\n8 quit\n", {"scene MenuScene", "end"}},
        {"the stages lead to the boxes",
         "5.5 tap 240 110\n7 tap 240 160\n8.5 back\n9.5 quit\n",
         {"effect click.mp3", "scene AllStageScene", "end"}},
        {"the credits lead to the menu",
         "5.5 tap 464 305\n7 back\n8 quit\n",
         {"effect click.mp3", "scene MenuScene", "end"}},
        {"the how-to-play picture does nothing", "5.5 tap 464 305\n7 tap 464 305\n8.5 back\n9.5 quit\n", {"end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_ / "data");
        const std::vector<std::string> events = run(c.script);
        ASSERT_GE(events.size(), c.tail.size());
        const std::vector<std::string> tail(events.end() - static_cast<long>(c.tail.size()), events.end());
        EXPECT_EQ(tail, c.tail);
        if (std::string(c.what).find("ends the game") != std::string::npos) {
            EXPECT_EQ(events.front(), "scene MenuScene");
            EXPECT_EQ(events.size(), 2u) << "nothing between the menu and the end";
        }
    }
}

TEST_F(MenuRunTest, TheSecondVisitToTheMenuShowsNoLoadingBar)
{
    // Credits and back, then play at once: a menu that loaded again would have no play button yet.
    const std::vector<std::string> events = run("5.5 tap 464 305\n"
                                                "7 back\n"
                                                "8 tap 240 110\n"
                                                "9 quit\n");
    EXPECT_EQ(events,
              (std::vector<std::string>{"scene MenuScene", "effect click.mp3", "scene AboutScene", "effect click.mp3",
                                        "scene MenuScene", "effect click.mp3", "scene AllStageScene", "end"}));
}

TEST_F(MenuRunTest, ADamagedStoreStartsAFreshGame)
{
    fs::create_directories(dir_ / "data");
    {
        std::ofstream out(dir_ / "data" / "settings.txt");
        out << "ovindo-settings 1\nint STAGEINFOS_COUNT=garbage\n\x01\x02";
    }
    const std::vector<std::string> events = run("5.5 tap 240 110\n7 tap 240 160\n8.5 tap 65 280\n10 quit\n");
    EXPECT_EQ(events, (std::vector<std::string>{"scene MenuScene", "effect click.mp3", "scene AllStageScene",
                                                "effect click.mp3", "scene StageScene", "scene Intro", "end"}));
    EXPECT_NE(settings().find("GAMEINFOS_BOXID=0\n"), std::string::npos);
}

} // namespace
