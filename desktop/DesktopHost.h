#pragma once
// The Linux host: sets up the engine's services for a desktop run (data directory, language,
// random seed, audio, the stand-in ad host, window or headless backend), starts the game through
// its GameEntry and runs the frame loop, playing the script and writing the trace.

#include "desktop/AdsHost.h"
#include "desktop/HostOptions.h"
#include "desktop/ScriptCommand.h"
#include "desktop/Trace.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ov {

class Backend;
class GameEntry;

class DesktopHost final {
public:
    /// Exit code of a run that could not start or could not write what it was asked to.
    static constexpr int kRuntimeError = 1;
    /// Seed of a headless run without --seed, so that it repeats.
    static constexpr uint32_t kHeadlessSeed = 1;
    /// Fixed frame time of a headless run, in seconds.
    static constexpr double kHeadlessFrame = 1.0 / 60.0;
    /// Longest frame time a windowed run passes on (after a stall), in seconds.
    static constexpr double kMaxFrameTime = 0.25;

    DesktopHost(HostOptions options, std::vector<ScriptCommand> script);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    /// Runs the game behind `entry` until it ends; returns the process exit code.
    int run(std::unique_ptr<GameEntry> entry);
    /// Game time of the run so far, in seconds.
    double now() const { return now_; }

private:
    bool setUp();
    void loop();
    void tearDown();
    /// Carries out one script command; false for quit.
    bool execute(const ScriptCommand& command);
    void deliverAdResults();

    HostOptions options_;
    std::vector<ScriptCommand> script_;
    std::unique_ptr<GameEntry> entry_;
    std::unique_ptr<Backend> backend_;
    Trace trace_;
    AdsHost ads_;
    double now_ = 0;
    uint64_t frames_ = 0;
    bool failed_ = false;
    bool logSinkInstalled_ = false;
};

} // namespace ov
