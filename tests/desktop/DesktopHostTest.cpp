// The host loop in-process: which game entry calls arrive at which game time, when a headless
// run stops, and what the stand-in ad host answers.

#include "desktop/DesktopHost.h"
#include "desktop/Script.h"
#include "entry/GameEntry.h"
#include "platform/AudioEngine.h"
#include "platform/NativeInterface.h"
#include "platform/RecordingAudioBackend.h"
#include "runtime/Director.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

/// A game entry that writes down every call as "<t> call", with the host's game time.
class RecordingEntry final : public ov::GameEntry {
public:
    // Keeps references only: the host must outlive the entry, and the list belongs to the fixture,
    // so it can be read after the run has destroyed the entry.
    RecordingEntry(const ov::DesktopHost& host, std::vector<std::string>& calls) : host_(host), calls_(calls) {}

    void start(const ov::GameLaunchOptions& options) override
    {
        note("start " + std::to_string(options.playBox) + " " + std::to_string(options.playStage));
    }
    void draw() override {}
    void update(float) override
    {
        // Counted before anything else, so `frames` is the number of updates begun so far and
        // calls that come before the first update are noted with @0.
        ++frames;
        constexpr int kFramesPerSound = 60;
        if (!soundEverySecond || frames % kFramesPerSound != 0) return;
        ov::AudioEngine::play2d("loop.mp3", true);
        ov::AudioEngine::stopAll();
        // With another kind of backend the cast gives null and the count stays at 0. With a
        // recording one, the largest record seen is kept, so a list that is emptied later would
        // still show.
        if (auto* recorder = dynamic_cast<ov::RecordingAudioBackend*>(ov::AudioEngine::getBackend()))
            *mostCallsKept = std::max(*mostCallsKept, recorder->calls().size());
    }
    void touchDown(int, float x, float y) override { note("down " + point(x, y)); }
    void touchMove(int, float x, float y) override { note("move " + point(x, y)); }
    void touchUp(int, float x, float y) override
    {
        // Noted before the request, so the tap stands ahead of whatever answer it brings.
        note("up " + point(x, y));
        // A tap asks the host for a rewarded video, as the game's video button does.
        ov::NativeInterface::getInstance()->callStaticVoidMethod("ads/AdsMgr", "showVideo", "()V");
    }
    void touchCancel(int, float x, float y) override { note("cancel " + point(x, y)); }
    // The `back` command arrives here by key code, while named keys arrive through keyDown. Both
    // are noted as "keydown", told apart by the number or name that follows.
    void keyPressed(int key) override { note("keydown " + std::to_string(key)); }
    void keyReleased(int key) override { note("keyup " + std::to_string(key)); }
    void keyDown(const std::string& name) override { note("keydown " + name); }
    void keyUp(const std::string& name) override { note("keyup " + name); }
    void padButtonDown(const std::string& name) override { note("paddown " + name); }
    void padButtonUp(const std::string& name) override { note("padup " + name); }
    void padAxis(const std::string& name, float value) override
    {
        char text[64];
        // %g drops trailing zeros, so the expected texts read "-0.5" and "1".
        std::snprintf(text, sizeof text, "axis %s %g", name.c_str(), double(value));
        note(text);
    }
    void pause() override
    {
        note("pause");
        // The Director is shared and outlives the run, so a test that stays paused would leave it
        // stopped for the next one; TearDown starts it again.
        ov::Director::getInstance()->stopAnimation();
    }
    void resume() override
    {
        note("resume");
        ov::Director::getInstance()->startAnimation();
    }
    void nativeVideoCompleted(int code) override { note("video " + std::to_string(code)); }
    void nativeSoundStatusChange(int status) override { note("sound " + std::to_string(status)); }
    // The entry does not end by itself, so these runs stop on quit, on the frame limit or after
    // the last command of the script.
    bool hasEnded() const override { return false; }
    std::vector<std::string> requiredResources() const override { return required; }

    int frames = 0;
    bool soundEverySecond = false;
    size_t* mostCallsKept = nullptr; ///< the test's own count: the entry dies with the run
    std::vector<std::string> required;

private:
    static std::string point(float x, float y)
    {
        char text[64];
        std::snprintf(text, sizeof text, "%g %g", x, y);
        return text;
    }
    // Writes the host's clock and the update count side by side, such as "0.500 down 1 2 @30". The
    // two part ways while the game is paused: a resume at 1.5 s can still carry @30.
    void note(const std::string& call)
    {
        char time[32];
        std::snprintf(time, sizeof time, "%.3f ", host_.now());
        calls_.push_back(time + call + " @" + std::to_string(frames));
    }

    const ov::DesktopHost& host_;
    std::vector<std::string>& calls_;
};

// Tests set options_ and required_ first, then call run() and compare calls_ and trace(). calls_
// grows from one run to the next, so a test with several runs clears it in between, while the
// trace file is written anew by each run that traces.
class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the folder's name over the X's, so this has to be an array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/ovindo-loop-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        options_.headless = true;
        options_.dataDir = (dir_ / "data").string();
        options_.traceFile = (dir_ / "trace.txt").string();
    }
    void TearDown() override
    {
        ov::Director::getInstance()->startAnimation();
        fs::remove_all(dir_);
    }

    /// Runs the host on `scriptText`; returns the exit code.
    int run(const std::string& scriptText, bool soundEverySecond = false)
    {
        std::string error;
        auto script = ov::Script::parse(scriptText, error);
        EXPECT_TRUE(script.has_value()) << error;
        ov::DesktopHost host(options_, *script);
        auto entry = std::make_unique<RecordingEntry>(host, calls_);
        // The entry moves into the host below, so it is set up through this pointer before the run
        // and not touched after it.
        RecordingEntry* recorder = entry.get();
        recorder->frames = 0;
        recorder->soundEverySecond = soundEverySecond;
        mostCallsKept_ = 0;
        recorder->mostCallsKept = &mostCallsKept_;
        recorder->required = required_;
        int code = host.run(std::move(entry));
        frames_ = host.now();
        return code;
    }
    // A missing file gives an empty list, so back() on the result needs a run that wrote its
    // trace.
    std::vector<std::string> trace() const
    {
        std::ifstream in(dir_ / "trace.txt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    fs::path dir_;
    ov::HostOptions options_;
    std::vector<std::string> calls_;
    std::vector<std::string> required_;
    double frames_ = 0;
    size_t mostCallsKept_ = 0;
};

// A long session runs in flat memory: the host's silent audio backend keeps no record of the
// sounds it was asked for.
TEST_F(DesktopHostTest, TheSilentAudioBackendKeepsNoCalls)
{
    // 600 frames are ten seconds, so the entry plays and stops a sound ten times.
    options_.frames = 600;
    options_.traceFile.clear();
    EXPECT_EQ(run("", true), 0);
    EXPECT_EQ(mostCallsKept_, 0u);
}

TEST_F(DesktopHostTest, CommandsArriveBeforeTheFrameAtTheirTime)
{
    ASSERT_EQ(run("0 tap 10 20\n0.5 down 1 2\n0.5 move 3 4\n1 up 5 6\n1 back\n1.25 soundstatus 0\n1.5 video 5\n"), 0);
    // The count after @ is the time multiplied by 60: 1.25 s is @75. `back` comes as a press and a
    // release of key 6 within the same frame.
    const std::vector<std::string> expected{
        "0.000 start -1 -1 @0", "0.000 down 10 20 @0", "0.000 up 10 20 @0",
        "0.000 video -1 @0", // the default stand-in has no ad: it answers once the tap is handled
        "0.500 down 1 2 @30",   "0.500 move 3 4 @30",  "1.000 up 5 6 @60",  "1.000 keydown 6 @60",
        "1.000 keyup 6 @60",    "1.000 video -1 @60",  "1.250 sound 0 @75", "1.500 video 5 @90",
    };
    EXPECT_EQ(calls_, expected);
    // The last command falls on frame 90, and one frame more gives 91 / 60 = 1.517 s.
    EXPECT_EQ(trace().back(), "1.517 end") << "headless, one frame after the last command";
}

// Whatever the headless clock's rate, the game gets its frames of 1/60 s and every command
// arrives at the same game frame; the run ends at the same game time.
TEST_F(DesktopHostTest, EveryRateRunsTheSameGameFrames)
{
    const std::string script = "0 tap 10 20\n0.5 down 1 2\n1.25 soundstatus 0\n1.5 video 5\n1.5 background\n"
                               "2 foreground\n2.1 back\n";
    ASSERT_EQ(run(script), 0);
    const std::vector<std::string> at60 = calls_;
    const std::vector<std::string> trace60 = trace();
    // At 1 Hz a single step of the clock spans 60 game frames with commands in the middle of it,
    // and at 1000 Hz a game frame takes more than 16 steps. Both must give the same calls as 60
    // Hz.
    for (int hz : {1, 24, 30, 75, 120, 144, 240, 1000}) {
        SCOPED_TRACE(std::to_string(hz) + " Hz");
        calls_.clear();
        options_.hz = hz;
        ASSERT_EQ(run(script), 0);
        EXPECT_EQ(calls_, at60);
        EXPECT_EQ(trace(), trace60);
    }
}

TEST_F(DesktopHostTest, KeysAndControllerArriveByName)
{
    // The name is the rest of the line, spaces included, and arrives in the case it was written
    // in. `key` and `pad` become a press and a release in one frame.
    ASSERT_EQ(run("0 key Escape\n0.5 keydown Keypad Enter\n0.5 keyup keypad enter\n1 pad a\n1 paddown dpleft\n"
                  "1.5 padup dpleft\n2 axis leftx -0.5\n2 axis lefty 1\n"),
              0);
    const std::vector<std::string> expected{
        "0.000 start -1 -1 @0",
        "0.000 keydown Escape @0",
        "0.000 keyup Escape @0",
        "0.500 keydown Keypad Enter @30",
        "0.500 keyup keypad enter @30",
        "1.000 paddown a @60",
        "1.000 padup a @60",
        "1.000 paddown dpleft @60",
        "1.500 padup dpleft @90",
        "2.000 axis leftx -0.5 @120",
        "2.000 axis lefty 1 @120",
    };
    EXPECT_EQ(calls_, expected);
}

TEST_F(DesktopHostTest, WatchedVideoIsReportedTwoSecondsAfterTheRequest)
{
    options_.ads = ov::AdsMode::Complete;
    // Without a limit the run would end one frame after the tap, long before the video does. 200
    // frames last 3.333 s, past the result at 2.5 s.
    options_.frames = 200;
    ASSERT_EQ(run("0.5 tap 1 1\n"), 0);
    // Start, down, up and the video's result; stopping here on a wrong count protects the index
    // below.
    ASSERT_EQ(calls_.size(), 4u);
    EXPECT_EQ(calls_[3], "2.500 video 1 @150");
    std::vector<std::string> traced = trace();
    EXPECT_NE(std::find(traced.begin(), traced.end(), "0.500 host showVideo"), traced.end());
    EXPECT_EQ(traced.back(), "3.333 end") << "--frames 200 keeps the run going";
}

TEST_F(DesktopHostTest, SilentAndAbsentHostsNeverAnswer)
{
    for (ov::AdsMode mode : {ov::AdsMode::Silent, ov::AdsMode::Absent}) {
        SCOPED_TRACE(static_cast<int>(mode));
        calls_.clear();
        options_.ads = mode;
        // Five seconds, well beyond the two that a watched video takes to report.
        options_.frames = 300;
        ASSERT_EQ(run("0 tap 1 1\n"), 0);
        EXPECT_EQ(calls_.size(), 3u) << "start, down, up and nothing after";
        std::vector<std::string> traced = trace();
        const bool called = std::find(traced.begin(), traced.end(), "0.000 host showVideo") != traced.end();
        // The entry sees no difference between the two modes, but the trace does: the call reaches
        // the silent host and is written down, while the absent one has no method to receive it.
        EXPECT_EQ(called, mode == ov::AdsMode::Silent);
    }
}

TEST_F(DesktopHostTest, BackgroundStopsTheFramesButNotTheClock)
{
    ASSERT_EQ(run("0.5 background\n1.5 foreground\n2 quit\n"), 0);
    // Pause and resume are a second apart, yet both carry @30, so no update ran between them. quit
    // ends the run at its own time, without a further frame.
    const std::vector<std::string> expected{"0.000 start -1 -1 @0", "0.500 pause @30", "1.500 resume @30"};
    EXPECT_EQ(calls_, expected);
    EXPECT_EQ(trace().back(), "2.000 end");
}

TEST_F(DesktopHostTest, FramesLimitAndQuitEndTheRun)
{
    options_.frames = 10;
    ASSERT_EQ(run("5 tap 1 1\n"), 0);
    EXPECT_EQ(calls_.size(), 1u) << "the tap at 5 s never comes";
    // 10 / 60 = 0.167 s: the limit ends the run though a command is still waiting.
    EXPECT_EQ(trace().back(), "0.167 end");

    calls_.clear();
    // The old limit would stop the second run at 0.167 s, before its quit at 0.25 s.
    options_.frames.reset();
    ASSERT_EQ(run("0.25 quit\n9 tap 1 1\n"), 0);
    EXPECT_EQ(calls_.size(), 1u);
    EXPECT_EQ(trace().back(), "0.250 end");
}

TEST_F(DesktopHostTest, MissingResourcesStopTheRunBeforeTheGameStarts)
{
    required_ = {"iPhoneHD/not-packaged.plist"};
    EXPECT_EQ(run("0 tap 1 1\n"), ov::DesktopHost::kRuntimeError);
    // The message is built only when the check fails, and then calls_ has a first element.
    EXPECT_TRUE(calls_.empty()) << calls_.front();
    EXPECT_FALSE(fs::exists(dir_ / "trace.txt")) << "nothing ran, so nothing is traced";
}

TEST_F(DesktopHostTest, LaunchOptionsReachTheGame)
{
    options_.playBox = 1;
    options_.playStage = 7;
    // The start is noted before the first update, so one frame is enough.
    options_.frames = 1;
    ASSERT_EQ(run(""), 0);
    ASSERT_FALSE(calls_.empty());
    EXPECT_EQ(calls_[0], "0.000 start 1 7 @0");
}

} // namespace
