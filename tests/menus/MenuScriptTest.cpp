// The main menu's offer of bubbles in a whole headless run of the desktop host, in English and
// Chinese: the trace, the stored count and the screenshots tell what happened.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> readLines(const fs::path& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// The index of the first line at or after `from` whose text after the time starts with `prefix`, or -1.
int find(const std::vector<std::string>& trace, const std::string& prefix, int from = 0)
{
    for (size_t i = static_cast<size_t>(from); i < trace.size(); ++i) {
        const size_t space = trace[i].find(' ');
        if (space != std::string::npos && trace[i].compare(space + 1, prefix.size(), prefix) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

TEST(MenuScript, TheOfferStaysOpenOverAGrantedVideoAndTheCounterRises)
{
    for (const std::string lang : {"en", "zh"}) {
        const fs::path dir = fs::temp_directory_path() / ("ovindo-menu-script-" + std::to_string(::getpid()) + lang);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path shots = fs::path(OVINDO_MENU_SHOTS) / lang;
        fs::create_directories(shots);
        const std::string command =
            std::string("\"") + OVINDO_HOST + "\" --headless --seed 7 --ads silent --lang " + lang + " --data-dir \""
            + (dir / "data").string() + "\" --script \"" + OVINDO_MENU_SCRIPTS + "/menu_video.txt\" --trace \""
            + (dir / "trace.txt").string() + "\" --dump-settings \"" + (dir / "settings.txt").string() + "\" --shots \""
            + shots.string() + "\" > \"" + (dir / "out.txt").string() + "\" 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lang;
        const std::vector<std::string> trace = readLines(dir / "trace.txt");
        const std::vector<std::string> settings = readLines(dir / "settings.txt");
        fs::remove_all(dir);

        const int menu = find(trace, "scene MenuScene");
        ASSERT_GE(menu, 0) << lang;
        const int landed = find(trace, "effect orangeJump.mp3", menu);
        ASSERT_GE(landed, 0) << lang;
        EXPECT_EQ(find(trace, "effect bringProp.wav", landed), landed + 1) << lang;
        // After the grant the offer still answers: its video button asks the host for a video.
        EXPECT_GT(find(trace, "host showVideo", landed), landed) << lang;
        EXPECT_NE(std::find(settings.begin(), settings.end(), "AntivirusBubbleCount=3"), settings.end())
            << lang << ": two at the first start and the one granted";
        for (const char* shot : {"menu_dialog", "menu_flying", "menu_granted", "menu_closed"}) {
            const fs::path file = shots / (std::string(shot) + ".png");
            EXPECT_GT(fs::exists(file) ? fs::file_size(file) : 0, 0u) << lang << " " << shot;
        }
    }
}
