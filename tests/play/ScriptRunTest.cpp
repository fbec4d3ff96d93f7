// Whole runs of the desktop host, headless: a script wins or loses level 1, and the trace and the
// settings dump tell what happened.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What one finished host process left behind. The vectors trace and times run in parallel:
// times[i] belongs to trace[i], so both must grow together. An exitCode of -1 means that no normal
// exit was seen.
struct HostRun {
    int exitCode = -1;
    std::vector<std::string> trace; ///< "<kind> <detail>" per line, times left out
    std::vector<double> times;      ///< the time of each trace line, seconds
    std::map<std::string, std::string> settings;
};

// A file that cannot be opened gives an empty list, so a host that wrote no trace shows up as
// searches that find nothing rather than as an error here.
std::vector<std::string> readLines(const fs::path& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// Runs `ovindo --headless --play BOX STAGE --script SCRIPT` in a fresh data folder, which holds
/// `storedSettings` as its settings file when they are given; screenshots go to `shots` when it is
/// given. With `keptData` the run uses that data folder as it is and leaves it for the next run;
/// `options` are further command-line options.
HostRun play(int box, int stage, const std::string& script, const std::string& shots = "",
             const std::string& storedSettings = "", const fs::path& keptData = {}, const std::string& options = "")
{
    // Process id, level and script name keep the folders of different runs apart. Repeating the
    // same run in one process, as the language loops do, reuses the name, which works because runs
    // follow one another and the folder is emptied first.
    const fs::path dir = fs::temp_directory_path()
                         / ("ovindo-script-" + std::to_string(::getpid()) + "-" + std::to_string(box) + "-"
                            + std::to_string(stage) + "-" + script);
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    // A kept data folder is given by the caller and lies outside dir, so removing dir at the end
    // does not touch it.
    const fs::path data = keptData.empty() ? dir / "data" : keptData;
    fs::create_directories(data);
    // The temporary stream is closed at the end of this statement, so the settings are on disk
    // before the host starts.
    if (!storedSettings.empty()) std::ofstream(data / "settings.txt") << storedSettings;
    const fs::path trace = dir / "trace.txt";
    const fs::path dump = dir / "settings.txt";
    std::ostringstream command;
    // The fixed seed gives each run the same random choices, on which comparing the traces of two
    // runs depends. The paths are quoted because they may contain spaces.
    command << '"' << OVINDO_HOST << "\" --headless --seed 7 --data-dir \"" << data.string() << "\" --play " << box
            << ' ' << stage << " --script \"" << OVINDO_PLAY_SCRIPTS << '/' << script << "\" --trace \""
            << trace.string() << "\" --dump-settings \"" << dump.string() << "\"";
    if (!shots.empty()) command << " --shots \"" << shots << '"';
    if (!options.empty()) command << ' ' << options;
    command << " > \"" << (dir / "out.txt").string() << "\" 2>&1";
    HostRun run;
    const int status = std::system(command.str().c_str());
    // system() returns a wait status, not the exit code itself. If the command did not exit
    // normally, the result is -1, which fails the tests' check for 0.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    for (const std::string& line : readLines(trace)) {
        // Splitting at the first space turns "8.000 effect click.mp3" into the detail "effect
        // click.mp3" and the time 8.0, as atof stops reading at the space. A line without a space
        // is kept whole, so the two vectors stay the same length.
        const size_t space = line.find(' ');
        run.trace.push_back(space == std::string::npos ? line : line.substr(space + 1));
        run.times.push_back(std::atof(line.c_str()));
    }
    for (const std::string& line : readLines(dump)) {
        // Splitting at the first equals sign leaves later ones in the value: "STAGEINFOS_COUNT=2"
        // becomes the key STAGEINFOS_COUNT with the value "2". If a key occurs twice, the last one
        // wins.
        const size_t equals = line.find('=');
        if (equals != std::string::npos) run.settings[line.substr(0, equals)] = line.substr(equals + 1);
    }
    fs::remove_all(dir);
    return run;
}

/// Index of the first trace line at or after `from` that starts with `prefix`, or -1.
int find(const HostRun& run, const std::string& prefix, int from = 0)
{
    // A `from` of -1 turns into the largest size_t, so the loop does not run and the result is -1
    // again. Searches can therefore be chained without checks in between: once one event is
    // missing, those searched for after it are reported missing too.
    for (size_t i = static_cast<size_t>(from); i < run.trace.size(); ++i) {
        if (run.trace[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
    }
    return -1;
}

// Counts by prefix, so "effect " takes in every sound effect, while "effect win_" takes in just
// the names that begin with win_.
int count(const HostRun& run, const std::string& prefix)
{
    int n = 0;
    for (const std::string& line : run.trace) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

/// "<t> <line>" with t to the millisecond, for comparing events with their times.
std::string timed(double seconds, const std::string& line)
{
    char at[32];
    // Subtracting the pause can leave a time a hair below a rounding boundary. The tiny addition
    // lifts it back, so equal events print the same text on both sides of a comparison.
    std::snprintf(at, sizeof at, "%.3f ", seconds + 1e-9);
    return at + line;
}

} // namespace

TEST(PlayScript, WinningLevelOneStoresTheScoreAndOpensStageTwo)
{
    const HostRun run = play(0, 1, "win_level1.txt");
    ASSERT_EQ(run.exitCode, 0);
    const int opened = find(run, "scene CoverScene");
    ASSERT_GE(opened, 0);
    // Each search starts at the line found before it, so the checks below prove the order as well
    // as the presence: release, rain, win, next scene, ad request. The second scene cannot be
    // mistaken for the first, as its search begins at the win.
    const int released = find(run, "effect release.mp3", opened);
    const int rain = find(run, "effect cloud_3.mp3", released);
    const int win = find(run, "effect win_", rain);
    const int next = find(run, "scene CoverScene", win);
    const int ad = find(run, "host showInterstitial", next);
    EXPECT_GE(released, 0);
    EXPECT_GE(rain, 0);
    EXPECT_GE(win, 0);
    EXPECT_GE(next, 0);
    EXPECT_GE(ad, 0);
    EXPECT_EQ(count(run, "effect lose_0.mp3"), 0);
    // The opening of stage 1 and the change to stage 2, with no restart in between.
    EXPECT_EQ(count(run, "scene "), 2);

    // Winning leaves two records: stage 1 with its score, and the newly opened stage 2 with a
    // score of 0.
    EXPECT_EQ(run.settings.at("STAGEINFOS_COUNT"), "2");
    EXPECT_EQ(run.settings.at("STAGEINFOS_STAGE_0"), "1");
    EXPECT_EQ(run.settings.at("STAGEINFOS_BOXID_0"), "0");
    const int score = std::stoi(run.settings.at("STAGEINFOS_SCORE_0"));
    // 1002 falling one point every 8 frames from the end of the story until the rain, 3 s later.
    EXPECT_GT(score, 1002 - 3 * 60 / 8 - 2);
    // The divisions are whole-number ones: 180 / 8 is 22 and 120 / 8 is 15. The score must
    // therefore be above 978 and below 987, so 979 to 986 pass.
    EXPECT_LT(score, 1002 - 2 * 60 / 8);
    EXPECT_EQ(run.settings.at("STAGEINFOS_STAGE_1"), "2");
    EXPECT_EQ(run.settings.at("STAGEINFOS_SCORE_1"), "0");
    EXPECT_EQ(run.settings.at("STAGEINFOS_BOXID_1"), "0");
}

TEST(PlayScript, ALevelOpenedStraightAwayKeepsTheStoredSwitchesOff)
{
    // The number in the closing line matches the five entries above it, as the 2 does in the
    // bubble texts further down; keep it in step when an entry is added.
    const std::string switchedOff = "ovindo-settings 1\n"
                                    "bool GAMEINFOS_INIT=true\n"
                                    "int GAMEINFOS_BOXID=0\n"
                                    "int GAMEINFOS_STAGE=1\n"
                                    "int GAMEINFOS_ISSOUND=0\n"
                                    "int GAMEINFOS_ISMUSIC=0\n"
                                    "end 5\n";
    const HostRun run = play(0, 1, "win_level1.txt", "", switchedOff);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_GE(find(run, "scene CoverScene"), 0);
    EXPECT_EQ(count(run, "effect "), 0) << "a stored \"sound off\" silences every effect";
    EXPECT_EQ(count(run, "music bg_"), 0) << "a stored \"music off\" plays no stage music";
    // What the tools judge by is told all the same: the wooden box dropped 30 points above the
    // finger, the win when the crow has left, before the next level opens.
    const int cover = find(run, "cover wood-box 240.0 280.0");
    const int won = find(run, "outcome won", cover);
    EXPECT_GE(cover, 0);
    EXPECT_GE(won, 0);
    EXPECT_GE(find(run, "scene CoverScene", won), 0);
    EXPECT_EQ(count(run, "outcome lost"), 0);
    EXPECT_EQ(run.settings.at("GAMEINFOS_ISSOUND"), "0");
    EXPECT_EQ(run.settings.at("GAMEINFOS_ISMUSIC"), "0");
}

TEST(PlayScript, LosingLevelOneStartsItAgainAndStoresNothing)
{
    const HostRun run = play(0, 1, "lose_level1.txt");
    ASSERT_EQ(run.exitCode, 0);
    const int lost = find(run, "effect lose_0.mp3");
    ASSERT_GE(lost, 0);
    EXPECT_GE(find(run, "log GameOver+++++++++++++", lost), 0);
    // The inner search supplies the starting point, so the loss counts only if it follows an egg
    // being hit. Without a hit the inner -1 makes the outer search fail as well.
    EXPECT_GE(find(run, "outcome lost", find(run, "egg hit")), 0);
    EXPECT_EQ(count(run, "outcome won"), 0);
    EXPECT_GE(find(run, "scene CoverScene", lost), 0);
    EXPECT_EQ(count(run, "effect win_"), 0);
    EXPECT_EQ(count(run, "host showInterstitial"), 0);
    // Looked up with find() so that a missing key fails the assertion below, where at() would
    // throw.
    const auto records = run.settings.find("STAGEINFOS_COUNT");
    ASSERT_NE(records, run.settings.end());
    EXPECT_EQ(records->second, "0");
}

TEST(PlayScript, ShotsOfTheNineLevelsOpenAndDuringTheCrowsFlight)
{
    const int levels[][2] = {{0, 1}, {0, 3}, {0, 5}, {0, 14}, {0, 17}, {1, 3}, {1, 8}, {1, 9}, {1, 12}};
    for (const auto& level : levels) {
        // Levels are numbered across boxes with 20 to a box: box 1 stage 12 gives "level32", box 0
        // stage 17 gives "level17".
        const std::string name = "level" + std::to_string(level[0] * 20 + level[1]);
        const fs::path dir = fs::path(OVINDO_PLAY_SHOTS) / name;
        // Pictures of an earlier run are removed, so the size check below can pass only on files
        // written by this run.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Level 1 opens with its story, whose pages are tapped through first.
        const bool story = level[0] == 0 && level[1] == 1;
        const HostRun run = play(level[0], level[1], story ? "shots_level1.txt" : "shots.txt", dir.string());
        EXPECT_EQ(run.exitCode, 0) << name;
        for (const char* shot : {"open.png", "crow.png"})
            EXPECT_GT(fs::exists(dir / shot) ? fs::file_size(dir / shot) : 0, 0u) << name << " " << shot;
        // The crow is on its way: the rain has begun, and the level has not started again.
        EXPECT_GE(find(run, "effect cloud_3.mp3"), 0) << name;
        EXPECT_EQ(count(run, "scene "), 1) << name;
    }
}

// Plays the same level twice, once straight through and once with a pause from 8 s to 11 s, and
// requires that the second trace be the first one shifted by 3 s.
TEST(PlayScript, APauseDuringTheCrowsFlightHoldsTheLevelAndItGoesOnWhereItStopped)
{
    const HostRun straight = play(0, 1, "win_level1.txt");
    const HostRun paused = play(0, 1, "pause_level1.txt");
    ASSERT_EQ(straight.exitCode, 0);
    ASSERT_EQ(paused.exitCode, 0);
    constexpr double kPausedAt = 8.0;
    constexpr double kPause = 3.0;
    constexpr double kFrame = 1.0 / 60;
    // While the menu is open nothing happens but its own click.
    std::vector<std::string> duringPause;
    for (size_t i = 0; i < paused.trace.size(); ++i) {
        // The window includes 8 s and excludes 11 s, and the loop below takes over at exactly 11
        // s, so no line is counted twice or lost between them.
        if (paused.times[i] >= kPausedAt && paused.times[i] < kPausedAt + kPause)
            duringPause.push_back(paused.trace[i]);
    }
    EXPECT_EQ(duringPause, std::vector<std::string>{"effect click.mp3"});
    // Afterwards the level goes on as it would have without the pause, 3 s later: the same events
    // (the back button's click aside) at the same times plus the pause.
    std::vector<std::string> after, expected;
    for (size_t i = 0; i < paused.trace.size(); ++i) {
        if (paused.times[i] >= kPausedAt + kPause && paused.trace[i] != "effect click.mp3" && paused.trace[i] != "end")
            after.push_back(timed(paused.times[i] - kPause, paused.trace[i]));
    }
    for (size_t i = 0; i < straight.trace.size(); ++i) {
        // The upper limit lies one frame before 22 s, which is 25 s on the paused clock. The list
        // "after" has no such limit, so the paused run must trace nothing beyond that point except
        // a click or "end".
        if (straight.times[i] >= kPausedAt && straight.times[i] < 22.0 - kFrame && straight.trace[i] != "end")
            expected.push_back(timed(straight.times[i], straight.trace[i]));
    }
    EXPECT_EQ(after, expected);
    const int won = find(paused, "effect win_");
    const int wonStraight = find(straight, "effect win_");
    ASSERT_GE(won, 0);
    ASSERT_GE(wonStraight, 0);
    // Half a frame of tolerance, about 8 ms, absorbs rounding in the trace but not a win that
    // comes a whole frame early or late.
    EXPECT_NEAR(paused.times[static_cast<size_t>(won)] - straight.times[static_cast<size_t>(wonStraight)], kPause,
                kFrame / 2);
    // The score falls with time, so equal scores show that the countdown stood still during the
    // pause.
    EXPECT_EQ(paused.settings.at("STAGEINFOS_SCORE_0"), straight.settings.at("STAGEINFOS_SCORE_0"));
}

TEST(PlayScript, TheSoundSwitchedOffInThePauseMenuStaysOffAtTheNextStart)
{
    const fs::path data = fs::temp_directory_path() / ("ovindo-script-kept-" + std::to_string(::getpid()));
    fs::remove_all(data);
    // Both runs share this data folder, so the second one starts from the settings the first one
    // stored.
    const HostRun first = play(0, 3, "sound_off.txt", "", "", data);
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.settings.at("GAMEINFOS_ISSOUND"), "0");
    EXPECT_EQ(count(first, "effect "), 1) << "the click that opened the menu";
    const HostRun second = play(0, 3, "pause_and_back.txt", "", "", data);
    // Removed before the checks of the second run, because a failing ASSERT_EQ leaves the test at
    // once.
    fs::remove_all(data);
    ASSERT_EQ(second.exitCode, 0);
    EXPECT_EQ(count(second, "effect "), 0);
    EXPECT_EQ(second.settings.at("GAMEINFOS_ISSOUND"), "0");
}

TEST(PlayScript, ABubbleWinsALevelWhoseCoverIsThrownAside)
{
    const HostRun run = play(0, 1, "bubble_level1.txt");
    ASSERT_EQ(run.exitCode, 0);
    const int used = find(run, "effect bringProp.wav");
    ASSERT_GE(used, 0);
    // Rain and win are both searched for from the moment the bubble is used, independently of each
    // other; their own order is not checked.
    EXPECT_GE(find(run, "effect cloud_3.mp3", used), 0);
    EXPECT_GE(find(run, "effect win_", used), 0);
    EXPECT_EQ(count(run, "effect lose_0.mp3"), 0);
    EXPECT_EQ(count(run, "effect sound11.mp3"), 1) << "the second press uses nothing";
    EXPECT_EQ(run.settings.at("AntivirusBubbleCount"), "1") << "two at the first start, one used";
    EXPECT_EQ(run.settings.at("STAGEINFOS_STAGE_1"), "2");
}

TEST(PlayScript, WithoutBubblesAWatchedVideoGrantsOneThatIsUsedAtOnce)
{
    const std::string noBubbles = "ovindo-settings 1\n"
                                  "bool FirstInitGame=true\n"
                                  "int AntivirusBubbleCount=0\n"
                                  "end 2\n";
    const HostRun run = play(0, 1, "video_level1.txt", "", noBubbles, {}, "--ads complete");
    ASSERT_EQ(run.exitCode, 0);
    const int asked = find(run, "host showVideo");
    ASSERT_GE(asked, 0);
    const int used = find(run, "effect bringProp.wav", asked);
    ASSERT_GE(used, 0);
    // The video takes 2 s; the dialog holds the level meanwhile.
    EXPECT_NEAR(run.times[static_cast<size_t>(used)] - run.times[static_cast<size_t>(asked)], 2.0, 0.05);
    EXPECT_GE(find(run, "effect orangeJump.mp3", used), 0);
    EXPECT_GE(find(run, "effect win_", used), 0);
    EXPECT_EQ(count(run, "effect lose_0.mp3"), 0);
    // The run starts with 0 bubbles, the video adds 1 and its immediate use takes it away, so 0 is
    // stored again.
    EXPECT_EQ(run.settings.at("AntivirusBubbleCount"), "0");
}

TEST(PlayScript, ShotsOfEveryOverlayInEnglishAndChinese)
{
    const std::string noBubbles = "ovindo-settings 1\n"
                                  "bool FirstInitGame=true\n"
                                  "int AntivirusBubbleCount=0\n"
                                  "end 2\n";
    struct Run {
        int box, stage;
        const char* script;
        std::vector<const char*> shots;
        bool usesBubble; ///< a bubble wraps the eggs on the way
    };
    const Run runs[] = {
        {0, 1, "story_shots.txt", {"story_1", "story_2", "story_3"}, false},
        {0,
         3,
         "overlay_shots.txt",
         {"pause", "question", "dialog", "toast_0", "toast_-1", "toast_5", "toast_1", "shielded"},
         true},
        {1, 3, "bubble_shots.txt", {"bubbles_growing", "bubbles"}, true},
    };
    for (const char* lang : {"en", "zh"}) {
        for (const Run& r : runs) {
            // The scripts of one language write into the same folder, so shot names have to differ
            // between scripts.
            const fs::path dir = fs::path(OVINDO_PLAY_SHOTS) / (std::string("overlays-") + lang);
            fs::create_directories(dir);
            const HostRun run = play(r.box, r.stage, r.script, dir.string(),
                                     r.box == 0 && r.stage == 3 ? noBubbles : "", {}, std::string("--lang ") + lang);
            // A failed run ends the whole test here, while a missing picture below is reported and
            // the loop goes on.
            ASSERT_EQ(run.exitCode, 0) << lang << " " << r.script;
            for (const char* shot : r.shots) {
                const fs::path file = dir / (std::string(shot) + ".png");
                EXPECT_GT(fs::exists(file) ? fs::file_size(file) : 0, 0u) << lang << " " << shot;
            }
            EXPECT_EQ(count(run, "effect bringProp.wav"), r.usesBubble ? 1 : 0) << lang << " " << r.script;
        }
    }
}

TEST(PlayScript, ShotsOfTheBannersAndTheHintInEnglishAndChinese)
{
    struct Run {
        int box, stage;
        const char* script;
        std::vector<const char*> shots;
        // An empty list, as for the hint script, checks no events.
        std::vector<const char*> events; ///< trace lines in this order
    };
    const Run runs[] = {
        {0, 3, "banner_won.txt", {"won_growing", "won", "won_late"}, {"outcome won", "scene CoverScene"}},
        {0, 3, "banner_hit.txt", {"lost_hit", "lost_hit_late"}, {"egg hit", "outcome lost"}},
        {1, 12, "banner_fallen.txt", {"lost_fallen"}, {"egg fallen", "outcome lost"}},
        {1, 12, "banner_blast.txt", {"lost_blast"}, {"effect bomb.mp3", "egg hit"}},
        {0, 3, "hint_shots.txt", {"hint_menu", "hint_ghost", "hint_fading", "hint_gone"}, {}},
    };
    for (const char* lang : {"en", "zh"}) {
        for (const Run& r : runs) {
            const fs::path dir = fs::path(OVINDO_PLAY_SHOTS) / (std::string("banners-") + lang);
            fs::create_directories(dir);
            const HostRun run = play(r.box, r.stage, r.script, dir.string(), "", {}, std::string("--lang ") + lang);
            ASSERT_EQ(run.exitCode, 0) << lang << " " << r.script;
            for (const char* shot : r.shots) {
                const fs::path file = dir / (std::string(shot) + ".png");
                EXPECT_GT(fs::exists(file) ? fs::file_size(file) : 0, 0u) << lang << " " << shot;
            }
            int at = 0;
            for (const char* event : r.events) {
                at = find(run, event, at);
                EXPECT_GE(at, 0) << lang << " " << r.script << ": no " << event;
                // After a missing event the search starts again at the first line. Passing on -1
                // would make every later event count as missing too.
                at = std::max(at, 0);
            }
            // The build tree's host reads the packaged solutions.
            EXPECT_EQ(count(run, "log hint:"), 0) << lang << " " << r.script;
        }
    }
}

TEST(PlayScript, WithoutAnAdHostTheOfferWaitsForItsCloseButtonAndThePlayGoesOn)
{
    const std::string noBubbles = "ovindo-settings 1\n"
                                  "bool FirstInitGame=true\n"
                                  "int AntivirusBubbleCount=0\n"
                                  "end 2\n";
    const HostRun run = play(0, 1, "video_absent.txt", "", noBubbles, {}, "--ads absent");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(count(run, "host showVideo"), 0);
    const int released = find(run, "effect release.mp3");
    ASSERT_GE(released, 0) << "the level takes its cover after the offer is closed";
    // The release has to come later than 6 s into the run; an earlier one would mean that the open
    // offer had not held the level.
    EXPECT_GT(run.times[static_cast<size_t>(released)], 6.0);
    EXPECT_EQ(count(run, "effect bringProp.wav"), 0);
    EXPECT_EQ(run.settings.at("AntivirusBubbleCount"), "0");
}
