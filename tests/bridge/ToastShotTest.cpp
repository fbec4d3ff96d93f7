// The toast of a video result as a player sees it: whole headless runs of the desktop host, read
// back from their screenshots.

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

/// The toast's green panel ("Reward Granted"); it is drawn at 230 of 255 over what lies behind,
/// so each channel may stray a tenth of the range.
constexpr uint32_t kGrantedPanel = 0x28B450FF;
constexpr int kBlendTolerance = 26;
/// A pixel of the panel clear of its text: the point (110, 225) of the 480 × 320 design area in
/// the 2× screenshot, y down.
constexpr int kPanelX = 220;
constexpr int kPanelY = 190;

struct ToastCase {
    const char* name;
    const char* options; ///< how the run starts
    const char* script;
};

[[maybe_unused]] void PrintTo(const ToastCase& c, std::ostream* os) { *os << c.name; }

class ToastShot : public ::testing::TestWithParam<ToastCase> {};

TEST_P(ToastShot, ShowsTheGrantedToast)
{
    const ToastCase& c = GetParam();
    ov::test::ScratchDir scratch;
    const std::string command = std::string("\"") + OVINDO_HOST + "\" --headless --seed 7 --ads silent " + c.options
                                + " --data-dir \"" + scratch.path("data") + "\" --script \"" + OVINDO_BRIDGE_SCRIPTS
                                + "/" + c.script + "\" --shots \"" + scratch.dir() + "\" > \"" + scratch.path("out.txt")
                                + "\" 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    const ov::test::Picture shot = ov::test::Picture::load(scratch.path("toast.png"));
    ASSERT_GT(shot.width(), 0) << "no screenshot";
    EXPECT_TRUE(ov::test::near(shot.at(kPanelX, kPanelY), kGrantedPanel, kBlendTolerance))
        << std::hex << shot.at(kPanelX, kPanelY);
}

INSTANTIATE_TEST_SUITE_P(Bridge, ToastShot,
                         ::testing::Values(ToastCase{"over_the_pause_menu", "--play 0 3", "toast_pause.txt"},
                                           ToastCase{"after_a_fade", "", "toast_fade.txt"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
