#pragma once
// The Linux host: sets up the engine's services for a desktop run (data directory, language,
// random seed, audio, the stand-in ad host, window or headless backend), starts the game through
// its GameEntry and runs it frame by frame, playing the script and writing the trace. Everything
// that reaches the game (the window's input, the script, the ad host's answers) goes through the
// GameEntry.
//
// run() is the blocking loop: start(), then frame() until it says the run is over, waiting for
// the next frame in between, then finish(). A host with a main loop of its own (a browser) calls
// the three itself.

#include "desktop/AdsHost.h"
#include "desktop/HostOptions.h"
#include "desktop/ScriptCommand.h"
#include "desktop/Trace.h"
#include "runtime/FixedStepClock.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace ov {

class Backend;
class SdlWindowBackend;
class EntryInput;
class GameEntry;
class StopSignals;

class DesktopHost final {
public:
    /// Exit code of a run that could not start or could not write what it was asked to.
    static constexpr int kRuntimeError = 1;
    /// Seed of a headless run without --seed, so that it repeats.
    static constexpr uint32_t kHeadlessSeed = 1;

    DesktopHost(HostOptions options, std::vector<ScriptCommand> script);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    /// Runs the game behind `entry` until it ends; returns the process exit code.
    int run(std::unique_ptr<GameEntry> entry);

    /// Sets the run up and starts the game behind `entry`; false when the run cannot start
    /// (finish() then gives the exit code).
    bool start(std::unique_ptr<GameEntry> entry);
    /// One display frame: the window's input, then the frames of game time the display's frame
    /// brings (none, one or a few; see step()), then the picture. False once the run is over (the
    /// script quit, the game ended, the window was closed, --frames ran out, a headless script
    /// ran out).
    bool frame();
    /// Ends the run (settings flushed and dumped, trace closed, backend removed); returns the
    /// process exit code. Called again, it returns the same code.
    int finish();

    /// Game time of the run so far, in seconds.
    double now() const { return now_; }

private:
    bool setUp();
    /// One frame of game time: the script commands and ad answers due at its start, then the
    /// game's update. False once the run is over.
    bool step();
    /// Waits, in a window without vsync, until the frame interval since the last frame is over.
    void waitForNextFrame();
    void tearDown();
    /// Carries out one script command; false for quit.
    bool execute(const ScriptCommand& command);
    void deliverAdResults();

    HostOptions options_;
    std::vector<ScriptCommand> script_;
    std::unique_ptr<GameEntry> entry_;
    std::unique_ptr<EntryInput> input_;
    /// Headless: SIGTERM and SIGINT end the run cleanly (the window gets that from SDL).
    std::unique_ptr<StopSignals> stopSignals_;
    std::unique_ptr<Backend> backend_;
    /// The window, when the backend is one (the backend itself; not owned here).
    SdlWindowBackend* window_ = nullptr;
    Trace trace_;
    AdsHost ads_;
    /// Game time of the run so far (frames_ frames of game time), in seconds.
    double now_ = 0;
    uint64_t frames_ = 0;
    /// Display frames of a headless run so far.
    uint64_t displayFrames_ = 0;
    /// How the window's frames turn into frames of game time.
    FixedStepClock clock_;
    /// The next script command to carry out.
    size_t next_ = 0;
    uint64_t framesSinceLastCommand_ = 0;
    /// When the last frame started (window runs).
    std::chrono::steady_clock::time_point lastFrame_;
    bool running_ = false;
    bool failed_ = false;
    bool logSinkInstalled_ = false;
};

} // namespace ov
