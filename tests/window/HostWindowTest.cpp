// The built `ovindo` in a window on the X display: it runs its frames, exits 0, and what it draws
// there is the picture of a headless run of the same level and seed, stretched to the window.

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace ov::test {
namespace {

/// The headless picture's size.
constexpr int kHeadlessWidth = 960;
constexpr int kHeadlessHeight = 640;
/// Cells across and down in which the two pictures' mean colours are compared.
constexpr int kCellsAcross = 6;
constexpr int kCellsDown = 4;
/// How far a cell's mean may stray, per channel (0..255): the two renderers filter and round
/// differently, and the window's clock runs on real time, so the falling egg is a frame apart.
constexpr double kCellTolerance = 12;
/// The script: one screenshot a second in, while the egg falls under the first story page.
constexpr const char* kScript = "1.0 shot win\n";
constexpr const char* kSeed = "7";
constexpr const char* kFrames = "120";

/// Shell assignments put before a windowed run of the host (see CMakeLists.txt).
#ifdef OVINDO_WINDOWED_HOST_WITHOUT_LEAK_CHECK
constexpr const char* kWindowedHostEnvironment = "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\"";
#else
constexpr const char* kWindowedHostEnvironment = "";
#endif

/// Runs the host with `arguments` (already quoted as needed) after the shell assignments
/// `environment`; returns its exit code.
int runHost(const std::string& environment, const std::string& arguments, const ScratchDir& scratch)
{
    const std::string command = environment + " '" + OVINDO_HOST + "' " + arguments + " --data-dir '"
                                + scratch.path("data") + "' </dev/null >'" + scratch.path("stdout") + "' 2>'"
                                + scratch.path("stderr") + "'";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HostWindow, TheLevelRunsInAWindowAndFillsIt)
{
    ScratchDir scratch;
    {
        std::ofstream script(scratch.path("script.txt"));
        script << kScript;
    }
    const std::string common = std::string("--play 0 1 --frames ") + kFrames + " --seed " + kSeed + " --script '"
                               + scratch.path("script.txt") + "'";
    ASSERT_EQ(runHost("", "--headless " + common + " --shots '" + scratch.path("headless") + "'", scratch), 0);
    const Picture reference = Picture::load(scratch.path("headless/win.png"));
    ASSERT_EQ(reference.width(), kHeadlessWidth);
    ASSERT_EQ(reference.height(), kHeadlessHeight);

    struct Case {
        int width, height;
    };
    const Case cases[] = {{800, 600}, {300, 100}, {960, 640}};
    for (const Case& c : cases) {
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        SCOPED_TRACE(size);
        const std::string shots = scratch.path("window-" + size);
        ASSERT_EQ(runHost(kWindowedHostEnvironment, common + " --window " + size + " --shots '" + shots + "'", scratch),
                  0);
        const Picture picture = Picture::load(shots + "/win.png");
        ASSERT_EQ(picture.width(), c.width);
        ASSERT_EQ(picture.height(), c.height);
        for (int row = 0; row < kCellsDown; ++row) {
            for (int column = 0; column < kCellsAcross; ++column) {
                for (int channel = 0; channel < 3; ++channel) {
                    double ours =
                        picture.mean(channel, column * c.width / kCellsAcross, row * c.height / kCellsDown,
                                     (column + 1) * c.width / kCellsAcross, (row + 1) * c.height / kCellsDown);
                    double expected = reference.mean(
                        channel, column * kHeadlessWidth / kCellsAcross, row * kHeadlessHeight / kCellsDown,
                        (column + 1) * kHeadlessWidth / kCellsAcross, (row + 1) * kHeadlessHeight / kCellsDown);
                    EXPECT_NEAR(ours, expected, kCellTolerance)
                        << "cell " << column << "," << row << " channel " << channel;
                }
            }
        }
    }
}

/// The lines of the trace file `path`, without the window's note that it has no sound device.
std::vector<std::string> traceLines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (line.find(" log audio: ") == std::string::npos) lines.push_back(line);
    }
    return lines;
}

/// Levels whose solutions lost in a window when the world stepped by the wall clock's time.
struct Replay {
    const char* name;
    int box, stage;
};

class HostWindowReplay : public ::testing::TestWithParam<Replay> {};

// A committed solution replayed in a window, on the wall clock of a virtual display, ends as it
// does headless: the same trace, line for line, so the same win at the same game time.
TEST_P(HostWindowReplay, TheSolutionEndsAsHeadless)
{
    const Replay& replay = GetParam();
    ScratchDir scratch;
    char solution[64];
    std::snprintf(solution, sizeof solution, "/%d-%02d.script", replay.box, replay.stage);
    const std::string common = "--play " + std::to_string(replay.box) + " " + std::to_string(replay.stage) + " --seed "
                               + kSeed + " --script '" + OVINDO_SOLUTIONS + solution + "'";
    ASSERT_EQ(runHost("", "--headless " + common + " --trace '" + scratch.path("headless.txt") + "'", scratch), 0);
    [[maybe_unused]] int removed = std::system(("rm -rf '" + scratch.path("data") + "'").c_str());
    // No sound device: the window's sounds are then recorded as headless ones are, each in the trace.
    ASSERT_EQ(runHost(std::string("SDL_AUDIODRIVER=none ") + kWindowedHostEnvironment,
                      common + " --trace '" + scratch.path("window.txt") + "'", scratch),
              0);
    const std::vector<std::string> headless = traceLines(scratch.path("headless.txt"));
    ASSERT_GT(headless.size(), 10u);
    EXPECT_EQ(traceLines(scratch.path("window.txt")), headless);
}

INSTANTIATE_TEST_SUITE_P(Levels, HostWindowReplay,
                         ::testing::Values(Replay{"Level5", 0, 5}, Replay{"Level14", 0, 14}, Replay{"Level32", 1, 12}),
                         [](const ::testing::TestParamInfo<Replay>& info) { return std::string(info.param.name); });

/// The settings a run left, KEY=VALUE lines as --dump-settings writes them.
std::string dumped(const ScratchDir& scratch)
{
    std::ifstream in(scratch.path("dump.txt"));
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(HostWindow, TheWindowIsRememberedAndRestoredAtTheNextStart)
{
    ScratchDir scratch;
    {
        std::ofstream script(scratch.path("script.txt"));
        script << "0.3 shot first\n";
    }
    const std::string common = "--frames 30 --script '" + scratch.path("script.txt") + "' --dump-settings '"
                               + scratch.path("dump.txt") + "'";
    // A window the player gave another size: it is stored at exit ...
    ASSERT_EQ(runHost(kWindowedHostEnvironment, common + " --window 1000x700 --shots '" + scratch.path("a") + "'",
                      scratch),
              0);
    EXPECT_NE(dumped(scratch).find("WINDOW_WIDTH=1000\n"), std::string::npos) << dumped(scratch);
    EXPECT_NE(dumped(scratch).find("WINDOW_HEIGHT=700\n"), std::string::npos);
    EXPECT_NE(dumped(scratch).find("OPTIONS_FULLSCREEN=false\n"), std::string::npos);
    // ... and the next start opens it so again.
    ASSERT_EQ(runHost(kWindowedHostEnvironment, common + " --shots '" + scratch.path("b") + "'", scratch), 0);
    EXPECT_EQ(Picture::load(scratch.path("b/first.png")).width(), 1000);
    EXPECT_EQ(Picture::load(scratch.path("b/first.png")).height(), 700);

    // A size below 480 x 320 and a place off every display are not restored.
    {
        std::ofstream settings(scratch.path("data") + "/settings.txt", std::ios::trunc);
        settings << "ovindo-settings 1\nint WINDOW_HEIGHT=200\nint WINDOW_WIDTH=300\nint WINDOW_X=90000\n"
                    "int WINDOW_Y=90000\nend 4\n";
    }
    ASSERT_EQ(runHost(kWindowedHostEnvironment, common + " --shots '" + scratch.path("c") + "'", scratch), 0);
    EXPECT_EQ(Picture::load(scratch.path("c/first.png")).width(), 960);
    EXPECT_EQ(dumped(scratch).find("WINDOW_X=90000"), std::string::npos) << "the window opened on the display";
}

} // namespace
} // namespace ov::test
