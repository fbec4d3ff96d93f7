// The pause menu's hint: the ghost of the next piece where the level's solution drops it, for 3 s,
// reached by the keyboard focus; no ghost past the solution's covers or without a readable
// solution; and the solution's cover taps as the hint reads them.

#include "PlayFixture.h"
#include "tests/TestName.h"

#include "play/CoverScene.h"
#include "play/PlayConstants.h"
#include "play/SolutionTaps.h"

#include "assets/FileUtils.h"
#include "runtime/Director.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>

namespace fs = std::filesystem;

TEST(SolutionTaps, ReadsTheCoverTapsAfterTheOpeningAndRefusesBrokenLines)
{
    struct Case {
        const char* name;
        const char* text;
        // How many taps at the start belong to the story and are left out of the result. With 3
        // and four taps in the text, just the fourth, (279, 235), remains; with 3 and a single
        // tap, the result is empty but still valid.
        int opening;
        bool ok;
        std::vector<ov::Vec2> taps;
        // The message counts the text's lines from 1 and is empty when reading succeeds.
        const char* error;
    };
    const Case cases[] = {
        {"a committed solution",
         "# found\n\n2.19 tap 251 170\n3.86 tap 218.5 234\n20.00 quit\n",
         0,
         true,
         {{251, 170}, {218.5f, 234}},
         ""},
        {"the story's taps first",
         "1.00 tap 342 70\n2.00 tap 342 70\n3.00 tap 342 70\n4.92 tap 279 235\n",
         3,
         true,
         {{279, 235}},
         ""},
        {"other commands pass", "1.0 back\n2.0 key Return\n3.0 tap 10 20\n", 0, true, {{10, 20}}, ""},
        {"only the opening", "1.00 tap 342 70\n", 3, true, {}, ""},
        {"a tap without its y", "1.0 tap 10 20\n2.0 tap 30\n", 0, false, {}, "line 2: a tap needs two numbers"},
        {"a tap with a word", "1.0 tap 10 y\n", 0, false, {}, "line 1: a tap needs two numbers"},
        {"a tap with more", "1.0 tap 10 20 30\n", 0, false, {}, "line 1: a tap needs two numbers"},
        {"no time", "tap 10 20\n", 0, false, {}, "line 1: no time before the command"},
        {"a time alone", "1.5\n", 0, false, {}, "line 1: a time without a command"},
    };
    for (const Case& c : cases) {
        // Starts with a stray tap to prove that the reader replaces the vector and does not append
        // to it. That holds on failure too: "a tap without its y" has a good first tap, yet
        // nothing may be left.
        std::vector<ov::Vec2> taps{{1, 1}};
        std::string error;
        EXPECT_EQ(play::readCoverTaps(c.text, c.opening, &taps, &error), c.ok) << c.name;
        EXPECT_EQ(taps, c.taps) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
    // The stage is padded to two digits, and tests that write a solution build its path with the
    // same function.
    EXPECT_EQ(play::solutionFile(1, 7), "solutions/1-07.script");
}

namespace {

/// The solutions as the build packages them beside the program (a root of the other hint tests).
const std::string kPackagedSolutions = OVINDO_SOLUTIONS_ROOT;
/// The wooden box's picture, in points.
const ov::Size kWoodBox(110, 76);

/// The play scene with a resource root of its own that holds the solutions a test writes.
class Hint : public PlayFixture {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        root_ = fs::temp_directory_path() / ("ovindo-hint-test-" + std::to_string(::getpid()));
        // An earlier run that was cut short may have left a folder under the same id, and its
        // solutions would be found by the "no solution" case.
        fs::remove_all(root_);
        fs::create_directories(root_ / "solutions");
        // Only the solutions a case writes: the build's packaged ones are out of sight meanwhile.
        const auto& roots = ov::FileUtils::getInstance()->getResourceRoots();
        // Remembered so that TearDown() puts the packaged root back only if it was there before.
        hidPackaged_ = std::find(roots.begin(), roots.end(), kPackagedSolutions) != roots.end();
        ov::FileUtils::getInstance()->removeResourceRoot(kPackagedSolutions);
        ov::FileUtils::getInstance()->addResourceRoot(root_.string());
        // Lookups made under the old roots may be cached, and would otherwise still lead to the
        // packaged solutions or to files of an earlier test.
        ov::FileUtils::getInstance()->purgeCachedEntries();
    }
    void TearDown() override
    {
        // Removed both with and without the closing slash, so it goes in whichever of the two
        // forms the list holds it.
        ov::FileUtils::getInstance()->removeResourceRoot(root_.string() + "/");
        ov::FileUtils::getInstance()->removeResourceRoot(root_.string());
        if (hidPackaged_) ov::FileUtils::getInstance()->addResourceRoot(kPackagedSolutions);
        ov::FileUtils::getInstance()->purgeCachedEntries();
        // Deleted after the root is unregistered and the cache emptied, so no lookup is left
        // pointing into a missing folder.
        fs::remove_all(root_);
        PlayFixture::TearDown();
    }
    void writeSolution(int box, int stage, const std::string& text)
    {
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before the scene looks for it. Call this before asking for the hint.
        std::ofstream(root_ / play::solutionFile(box, stage)) << text;
    }
    /// The ghost on the scene, or none.
    ov::Node* ghost() const { return scene->getChildByTag(kTagHintGhost); }
    /// Opens the pause menu and presses its hint button.
    void askForAHint()
    {
        // Calls the menu handlers directly, without going through taps. The frame in between lets
        // the pause menu open before its hint is asked for.
        scene->goToPauseMenu(nullptr);
        frames(1);
        scene->showHint(nullptr);
    }
    // Looks for a part of a logged line, so a case need not repeat the whole message.
    bool logged(const std::string& part) const
    {
        const auto& lines = logLines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    fs::path root_;
    bool hidPackaged_ = false;
};

} // namespace

namespace {

// The solution is written as a script for the stage, and the ghost is then compared in size and
// place with the last two fields.
struct GhostCase {
    const char* name;
    int box, stage;
    const char* solution;
    int placedFirst; ///< covers tapped far to the side before the hint
    bool offered;    ///< the hint comes once the next piece is offered (else between two)
    ov::Size size;   ///< the ghost's picture's size
    ov::Vec2 at;     ///< where it stands
};

[[maybe_unused]] void PrintTo(const GhostCase& c, std::ostream* os) { *os << c.name; }

class GhostTest : public Hint, public ::testing::WithParamInterface<GhostCase> {};

TEST_P(GhostTest, TheGhostStandsWhereTheSolutionDropsTheNextPieceForThreeSeconds)
{
    const GhostCase& c = GetParam();
    writeSolution(c.box, c.stage, c.solution);
    open(c.box, c.stage);
    // Only this stage has the story in front. Its script holds the story's three taps as well,
    // which the hint has to skip.
    if (c.box == 0 && c.stage == 1) tapThroughStory();
    seconds(1.2);
    for (int i = 0; i < c.placedFirst; ++i) {
        // At x = 20 the placed piece lands far to the left, away from the spots where the ghost is
        // expected.
        tap({20, 250});
        // The next piece comes 0.6 s after a drop, so a second is enough to have it on offer.
        // Without the wait the hint is asked for between two pieces and must already show the
        // coming one.
        if (c.offered) seconds(1.0);
    }
    askForAHint();
    ASSERT_NE(ghost(), nullptr);
    EXPECT_EQ(ghost()->getContentSize(), c.size);
    EXPECT_NEAR(ghost()->getPositionX(), c.at.x, 1e-3);
    EXPECT_NEAR(ghost()->getPositionY(), c.at.y, 1e-3);
    // The ghost is translucent, which sets it apart from a real piece.
    EXPECT_LT(ghost()->getOpacity(), 255);
    EXPECT_FALSE(ov::Director::getInstance()->isPaused()) << "the hint closes the pause menu";
    EXPECT_EQ(scene->openOverlayKind(), CoverScene::OverlayKind::None);
    // The two waits bracket the limit: still there after 2.9 s, gone after 3.1 s. The time passes
    // only because the hint has let the director run again.
    seconds(2.9);
    EXPECT_NE(ghost(), nullptr);
    seconds(0.2);
    EXPECT_EQ(ghost(), nullptr) << "gone after 3 s";
}

// The expected places follow the rules for a real drop. A tap at y = 270 gives 300; one at 100
// would give 130 and is raised to the line, 176 + 38 = 214; one at x = 520 is brought back to the
// screen's edge at 480.
const GhostCase kGhostCases[] = {
    {"30 points above the tap", 0, 3, "2.19 tap 251 270\n", 0, true, kWoodBox, {251, 300}},
    {"on the line below it", 0, 3, "2.19 tap 100 100\n", 0, true, kWoodBox, {100, 176 + 38}},
    {"the finger kept on the screen", 0, 3, "2.19 tap 520 270\n", 0, true, kWoodBox, {480, 300}},
    {"the second piece, not yet offered", 0, 2, "1 tap 50 250\n2 tap 300 250\n", 1, false, kWoodBox, {300, 280}},
    {"after the story's taps",
     0,
     1,
     "1 tap 342 70\n2 tap 342 70\n3 tap 342 70\n4.9 tap 279 235\n",
     0,
     true,
     kWoodBox,
     {279, 265}},
};

INSTANTIATE_TEST_SUITE_P(Hint, GhostTest, ::testing::ValuesIn(kGhostCases),
                         [](const ::testing::TestParamInfo<GhostCase>& info) {
                             // The words of the name hold commas and spaces, so they are turned
                             // into a valid test name.
                             return testname::fromWords(info.param.name);
                         });

} // namespace

namespace {

// Two kinds of row share this table: a solution that has simply run out, which is silent, and one
// that is missing or damaged, which is logged.
struct NoGhostCase {
    const char* name;
    const char* solution; ///< none: no file
    int stage;
    int placedFirst;
    const char* logLine; ///< part of the line logged ("" for none)
};

[[maybe_unused]] void PrintTo(const NoGhostCase& c, std::ostream* os) { *os << c.name; }

class NoGhostTest : public Hint, public ::testing::WithParamInterface<NoGhostCase> {};

TEST_P(NoGhostTest, NoGhostWithoutASolutionTapForTheNextPiece)
{
    const NoGhostCase& c = GetParam();
    // With a null solution no file is written, and as the packaged ones are hidden the lookup
    // finds nothing.
    if (c.solution) writeSolution(0, c.stage, c.solution);
    open(0, c.stage);
    seconds(1.2);
    for (int i = 0; i < c.placedFirst; ++i) {
        tap({20, 250});
        seconds(1.0);
    }
    askForAHint();
    EXPECT_EQ(ghost(), nullptr);
    // An empty text means that nothing may be logged: running out of solution taps is an ordinary
    // end and not an error.
    if (*c.logLine)
        EXPECT_TRUE(logged(c.logLine)) << c.logLine;
    else
        EXPECT_FALSE(logged("hint:"));
    // The pause menu closes even when there is nothing to show, so the button does not leave the
    // player stuck in it.
    EXPECT_EQ(scene->openOverlayKind(), CoverScene::OverlayKind::None);
}

// In the first row one of stage 2's two pieces is placed and the script's one tap is used up. In
// the second, stage 3's single piece is down, so there is nothing left to hint at.
const NoGhostCase kNoGhostCases[] = {
    {"the solution has fewer covers", "2 tap 300 250\n", 2, 1, ""},
    {"every piece is placed", "2.19 tap 251 170\n", 3, 1, ""},
    {"no solution", nullptr, 3, 0, "hint: no solution solutions/0-03.script"},
    {"a damaged solution", "2.19 tap 251\n", 3, 0,
     "hint: the solution solutions/0-03.script is damaged (line 1: a tap needs"},
};

INSTANTIATE_TEST_SUITE_P(Hint, NoGhostTest, ::testing::ValuesIn(kNoGhostCases),
                         [](const ::testing::TestParamInfo<NoGhostCase>& info) {
                             return testname::fromWords(info.param.name);
                         });

} // namespace

TEST_F(Hint, PlacingThePieceTakesItsGhostAway)
{
    writeSolution(0, 3, "2.19 tap 251 170\n");
    open(0, 3);
    seconds(1.2);
    askForAHint();
    ASSERT_NE(ghost(), nullptr);
    tap({251, 170});
    // Checked right after the tap, long before the 3 s are over, so it is the placing that removes
    // the ghost and not its timer.
    EXPECT_EQ(ghost(), nullptr);
}

TEST_F(Hint, TheKeyboardFocusReachesTheHintButton)
{
    writeSolution(0, 3, "2.19 tap 251 170\n");
    open(0, 3);
    seconds(1.2);
    // Sends press and release together, so a key counts as one full stroke and is not still held
    // when the next one comes.
    auto press = [](ov::KeyCode key) {
        ov::Director::getInstance()->keyPressed(key);
        ov::Director::getInstance()->keyReleased(key);
    };
    press(ov::KeyCode::Pause);
    frames(1);
    // The Up key only makes sense with the pause menu open, so the test stops here if the Pause
    // key did not open it.
    ASSERT_EQ(scene->openOverlayKind(), CoverScene::OverlayKind::PauseMenu);
    press(ov::KeyCode::Up); // from the back button, the one straight above it
    press(ov::KeyCode::Enter);
    frames(1);
    EXPECT_EQ(scene->openOverlayKind(), CoverScene::OverlayKind::None);
    // The ghost proves that Enter hit the hint button. A closed menu alone would also be seen
    // after another button that resumes play.
    EXPECT_NE(ghost(), nullptr);
}
