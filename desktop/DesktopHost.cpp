/*
 * Runs a game from setup to teardown on the desktop. start() calls setUp(), which fills the
 * engine's shared services (log, random, settings, audio, native calls, director) and the window
 * or headless backend, many with callbacks that capture this host. frame() turns display time into
 * whole steps of game time, and step() plays the script commands and ad answers that are due
 * before it updates the game. tearDown() takes the callbacks out again, so the host must not go
 * away without it; the destructor sees to that when finish() was not called.
 */
#include "desktop/DesktopHost.h"

#include "assets/FileUtils.h"
#include "backend/Backend.h"
#include "backend/headless/HeadlessBackend.h"
#include "backend/sdl/SdlWindowBackend.h"
#include "core/Escape.h"
#include "core/FrameTime.h"
#include "core/Log.h"
#include "core/Random.h"
#include "desktop/EntryInput.h"
#include "desktop/ResourceCheck.h"
#include "desktop/SceneName.h"
#include "desktop/Script.h"
#include "desktop/StopSignals.h"
#include "desktop/WindowMemory.h"
#include "entry/GameEntry.h"
#include "platform/AudioEngine.h"
#include "platform/DesktopNativeBackend.h"
#include "platform/Device.h"
#include "platform/NativeInterface.h"
#include "platform/RecordingAudioBackend.h"
#include "platform/SettingsStore.h"
#include "platform/WindowControl.h"
#include "platform/sdl/SdlMixerAudioBackend.h"
#include "runtime/Director.h"
#include "runtime/Event.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace ov {

namespace {

/// Script times and frame times are compared with this slack, in seconds.
constexpr double kTimeEpsilon = 1e-6;
/// A frame that took less than this share of the interval did not wait for vsync.
constexpr double kNoVsyncShare = 0.5;

// A variable set to an empty string counts as not set, so `DISPLAY=` is the same as no DISPLAY.
bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && value[0] != '\0';
}

/// False when nothing in the environment points at a display. (SDL would otherwise fall back on
/// its invisible offscreen driver and "open" a window nobody sees.) SDL_VIDEODRIVER names a
/// driver on purpose, e.g. kmsdrm on a bare console.
bool displayInEnvironment(std::string& reason)
{
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("SDL_VIDEODRIVER")) return true;
    reason = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
}

void printError(const std::string& message) { std::fprintf(stderr, "ovindo: %s\n", message.c_str()); }

} // namespace

// ads_ reads options_.ads, not the parameter, which has been moved from by then. This relies on
// options_ being declared before ads_.
DesktopHost::DesktopHost(HostOptions options, std::vector<ScriptCommand> script)
    : options_(std::move(options)), script_(std::move(script)), ads_(options_.ads)
{}

DesktopHost::~DesktopHost() { tearDown(); }

// finish() runs even when start() failed: its tearDown() then finds nothing left to undo, and
// failed_ supplies the exit code.
int DesktopHost::run(std::unique_ptr<GameEntry> entry)
{
    if (start(std::move(entry))) {
        while (frame()) waitForNextFrame();
    }
    return finish();
}

bool DesktopHost::start(std::unique_ptr<GameEntry> entry)
{
    entry_ = std::move(entry);
    // setUp() can fail halfway, so whatever it had installed by then is taken down here.
    if (!entry_ || !setUp()) {
        failed_ = true;
        tearDown();
        return false;
    }
    GameLaunchOptions launch;
    launch.playBox = options_.playBox;
    launch.playStage = options_.playStage;
    launch.canQuit = options_.canQuit;
    entry_->start(launch);
    // Taken after the game's own start, so that its loading time does not count as elapsed time in
    // the first window frame.
    lastFrame_ = std::chrono::steady_clock::now();
    running_ = true;
    return true;
}

int DesktopHost::finish()
{
    running_ = false;
    tearDown();
    // failed_ is read after tearDown(), which can still set it when the settings dump or the trace
    // cannot be written.
    return failed_ ? kRuntimeError : 0;
}

bool DesktopHost::setUp()
{
    // The display, the resources and the output paths are checked before any shared service is
    // touched.
    if (!options_.headless) {
        std::string reason;
        if (!displayInEnvironment(reason) || !SdlWindowBackend::displayAvailable(&reason)) {
            printError("no display to open a window on (" + reason + "); use --headless to run without one");
            return false;
        }
    }
    std::string missing;
    // Only the error text matters; the root that was found is dropped. An empty `missing` means
    // one root has every required file, or nothing is required.
    ResourceCheck::findPackage(FileUtils::getInstance()->getResourceRoots(), entry_->requiredResources(), missing);
    if (!missing.empty()) {
        printError(missing);
        return false;
    }
    // The trace asks for the time through this callback and so gets game time, not wall time.
    if (!options_.traceFile.empty() && !trace_.open(options_.traceFile, [this] { return now_; })) {
        printError("cannot write the trace to '" + escapedBytes(options_.traceFile) + "'");
        return false;
    }
    if (!options_.shotsDir.empty()) {
        std::error_code error;
        // The result of the creation is not looked at: the test below decides, so a folder that
        // already exists will do.
        std::filesystem::create_directories(options_.shotsDir, error);
        if (!std::filesystem::is_directory(options_.shotsDir, error)) {
            printError("cannot use '" + escapedBytes(options_.shotsDir) + "' for --shots");
            return false;
        }
    }

    // Every log line goes to stderr and, as `log TEXT`, into the trace.
    setLogSink([this](const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
        trace_.write("log", line);
    });
    // Besides removing the sink, tearDown() uses this flag to decide on the settings dump: a run
    // that failed before this point writes none.
    logSinkInstalled_ = true;

    if (options_.seed) {
        Random::seed(*options_.seed);
    } else if (options_.headless) {
        Random::seed(kHeadlessSeed);
    } else {
        // The cast keeps the low 32 bits of the clock's count, the ones that change fastest.
        Random::seed(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    }
    if (!options_.lang.empty()) Device::setLanguageOverride(*Device::languageFromCode(options_.lang));

    const std::string dataDir = options_.dataDir.empty() ? SettingsStore::defaultDirectory() : options_.dataDir;
    // Only a directory held by another run stops the start. When open() fails for another reason,
    // the run goes on.
    if (!SettingsStore::getInstance()->open(dataDir) && SettingsStore::getInstance()->inUseElsewhere()) {
        printError("the data directory '" + escapedBytes(dataDir)
                   + "' is in use by another ovindo; close that one first, or give this one another --data-dir");
        return false;
    }

    // Audio: the mixer in a window (a silent recorder when there is no sound device), the
    // recorder headless; either way the trace sees what sounded. The recorder keeps no calls:
    // a long session must run in flat memory.
    std::unique_ptr<AudioBackend> audio;
    if (!options_.headless) {
        auto mixer = std::make_unique<SdlMixerAudioBackend>();
        if (mixer->open()) audio = std::move(mixer);
    }
    if (!audio) {
        audio = std::make_unique<RecordingAudioBackend>(
            [](const std::string& file) { return FileUtils::getInstance()->isFileExist(file); },
            RecordingAudioBackend::CallLog::None);
    }
    AudioEngine::setBackend(std::move(audio));
    AudioEngine::setObserver([this](AudioEngine::Event event, const std::string& file) {
        switch (event) {
        case AudioEngine::Event::PlayOnce: trace_.write("effect", file); break;
        case AudioEngine::Event::PlayLoop: trace_.write("music", file); break;
        case AudioEngine::Event::StopAll: trace_.write("stopall"); break;
        // Named so that the switch covers them, but they leave no line in the trace.
        case AudioEngine::Event::PauseAll:
        case AudioEngine::Event::ResumeAll: break;
        }
    });

    auto native = std::make_unique<DesktopNativeBackend>();
    // Has to come before the move into NativeInterface below, since `native` is null after it.
    ads_.install(*native, [this](const std::string& method, const std::string& argument) {
        trace_.write("host", argument.empty() ? method : method + " " + argument);
    });
    NativeInterface::getInstance()->setBackend(std::move(native));

    if (options_.headless) {
        stopSignals_ = std::make_unique<StopSignals>();
        backend_ = std::make_unique<HeadlessBackend>();
    } else {
        SdlWindowBackend::Options windowOptions = WindowMemory::restore(options_);
        if (!options_.resizableWindow) {
            // A canvas the page fits to its tab: its own size, never a stored size, place or
            // fullscreen (a page's fullscreen is the browser's, asked for by the page).
            windowOptions.width = options_.windowWidth;
            windowOptions.height = options_.windowHeight;
            windowOptions.x.reset();
            windowOptions.y.reset();
            windowOptions.fullscreen = false;
            windowOptions.resizable = false;
        }
        auto window = std::make_unique<SdlWindowBackend>(windowOptions);
        // Taken before the move, which leaves `window` null. The pointer is good only while
        // backend_ holds the window, so wherever backend_ is reset, window_ is cleared too.
        window_ = window.get();
        backend_ = std::move(window);
    }
    if (!backend_->install()) {
        printError(options_.headless ? "cannot start the headless renderer"
                                     : "cannot open the window; use --headless to run without one");
        // With both pointers cleared, tearDown() neither remembers a window that did not open nor
        // uninstalls a backend that was not installed.
        backend_.reset();
        window_ = nullptr;
        return false;
    }
    if (window_) {
        // The options screen switches the window through these.
        WindowControl::install({[this](bool on) { window_->setFullscreen(on); },
                                [this] { return window_->isFullscreen(); },
                                [this](bool keep) { window_->setKeepShape(keep); }});
    }
    // EntryInput keeps a reference to *entry_, so tearDown() drops input_ before entry_.
    input_ = std::make_unique<EntryInput>(*entry_);
    backend_->setInputSink(input_.get());
    backend_->setBackgroundCallback([this] { entry_->pause(); });
    backend_->setForegroundCallback([this] { entry_->resume(); });

    // Set before start() starts the game, so the game's first scene can be traced as well.
    Director::getInstance()->setSceneChangeObserver(
        [this](Scene* scene) { trace_.write("scene", SceneName::of(scene)); });
    entry_->setReportObserver(
        [this](const std::string& kind, const std::string& detail) { trace_.write(kind, detail); });
    return true;
}

bool DesktopHost::execute(const ScriptCommand& command)
{
    using Kind = ScriptCommand::Kind;
    // Script touches share one id, so a down, its moves and its up belong to the same finger.
    constexpr int kTouchId = 0;
    switch (command.kind) {
    // Down and up arrive with no game update between them. A press that should last needs separate
    // `down` and `up` commands at different times.
    case Kind::Tap:
        entry_->touchDown(kTouchId, command.x, command.y);
        entry_->touchUp(kTouchId, command.x, command.y);
        break;
    case Kind::Down: entry_->touchDown(kTouchId, command.x, command.y); break;
    case Kind::Move: entry_->touchMove(kTouchId, command.x, command.y); break;
    case Kind::Up: entry_->touchUp(kTouchId, command.x, command.y); break;
    case Kind::Back:
        entry_->keyPressed(static_cast<int>(KeyCode::Back));
        entry_->keyReleased(static_cast<int>(KeyCode::Back));
        break;
    case Kind::Key:
        if (isFullscreenKey(command.name)) {
            backend_->toggleFullscreen(); // the host's own key, as in the window
            break;
        }
        entry_->keyDown(command.name);
        entry_->keyUp(command.name);
        break;
    case Kind::KeyDown:
        if (isFullscreenKey(command.name)) {
            backend_->toggleFullscreen();
            break;
        }
        entry_->keyDown(command.name);
        break;
    case Kind::KeyUp: entry_->keyUp(command.name); break;
    case Kind::Pad:
        entry_->padButtonDown(command.name);
        entry_->padButtonUp(command.name);
        break;
    case Kind::PadDown: entry_->padButtonDown(command.name); break;
    case Kind::PadUp: entry_->padButtonUp(command.name); break;
    case Kind::Axis: entry_->padAxis(command.name, command.axisValue); break;
    case Kind::Video: entry_->nativeVideoCompleted(command.value); break;
    case Kind::SoundStatus: entry_->nativeSoundStatusChange(command.value); break;
    case Kind::Background: entry_->pause(); break;
    case Kind::Foreground: entry_->resume(); break;
    case Kind::Shot: {
        // Names from the script parser hold no '/', so the picture lands directly in the folder:
        // shots folder `out` and name `menu` give `out/menu.png`.
        const std::string path = options_.shotsDir + "/" + command.name + ".png";
        if (!backend_->saveScreenshot(path)) {
            printError("cannot write the screenshot '" + escapedBytes(path) + "'");
            // A failed screenshot does not stop the run, it only changes the exit code.
            failed_ = true;
        }
        break;
    }
    case Kind::Quit: return false;
    }
    return true;
}

// Answers due by now_ reach the game through the same call as the script's `video` command.
void DesktopHost::deliverAdResults()
{
    ads_.deliverDue(now_, [this](int code) { entry_->nativeVideoCompleted(code); });
}

bool DesktopHost::frame()
{
    if (!running_) return false;
    // Set back to true only on the last lines, so an early return below ends the run for good: the
    // next call returns false at once.
    running_ = false; // until this frame gets through
    if ((stopSignals_ && StopSignals::requested()) || !backend_->pumpEvents()) return false;

    // The display's frame brings game frames: headless, the virtual clock's share (exactly, in
    // whole numbers: display frame k has run k * 60 / hz game frames); in the window, the wall
    // clock's time through the fixed-step clock.
    Director* director = Director::getInstance();
    int steps = 0;
    if (options_.headless) {
        ++displayFrames_;
        // Multiplying before dividing and subtracting the frames already run keeps rounding from
        // piling up. At 60 game frames a second and --hz 144, display frames 1 and 2 bring no step
        // and frame 3 brings 180 / 144 = 1. With --hz 30 each display frame brings 2. hz must not
        // be zero.
        steps = static_cast<int>(displayFrames_ * kFramesPerSecond / static_cast<uint64_t>(options_.hz) - frames_);
    } else {
        const auto start = std::chrono::steady_clock::now();
        const double elapsed = std::chrono::duration<double>(start - lastFrame_).count();
        // Set before the steps run, so waitForNextFrame() counts the game's own work as part of
        // the frame.
        lastFrame_ = start;
        // When the director asks for a reset, the measured time is dropped, however long it was,
        // and the clock starts over with exactly one frame interval.
        if (director->takeClockReset()) {
            clock_.reset();
            steps = clock_.advance(kFrameInterval);
        } else {
            steps = clock_.advance(elapsed);
        }
    }
    for (int i = 0; i < steps; ++i) {
        // When a step ends the run, the remaining steps and the picture are skipped.
        if (!step()) return false;
    }

    backend_->beginFrame();
    // While the animation is stopped the backend still gets its begin and end, but the game draws
    // nothing between them.
    if (director->isAnimating()) entry_->draw();
    backend_->endFrame();
    if (entry_->hasEnded()) return false;
    running_ = true;
    return true;
}

bool DesktopHost::step()
{
    // A command below can lead the game to call the ad host, so the ad host is told the time
    // first.
    ads_.setTime(now_);
    // Commands due at the same time run in script order within one step. The slack covers
    // rounding: at 60 frames a second a command at 0.5 s runs when frames_ is 30, even if now_
    // comes out a hair below 0.5. One at 0.51 s waits for frames_ = 31, about 0.517 s.
    while (next_ < script_.size() && script_[next_].time <= now_ + kTimeEpsilon) {
        // The headless end test below wants one game frame after the last command, so that its
        // effect is updated and drawn. The counter starts at zero, so an empty script also runs
        // one frame.
        framesSinceLastCommand_ = 0;
        if (!execute(script_[next_++])) return false;
    }
    if (entry_->hasEnded()) return false;
    deliverAdResults();
    // Tested after the commands, so those due at the very end still run: with --frames 60, a
    // command at 1.0 s is carried out, and then the run ends without a 61st update.
    if (options_.frames && frames_ >= *options_.frames) return false;
    // Headless without --frames: the run ends one frame after the script's last command.
    if (options_.headless && !options_.frames && next_ == script_.size() && framesSinceLastCommand_ >= 1) return false;

    ++frames_;
    ++framesSinceLastCommand_;
    // Worked out from the whole frame count instead of adding up intervals, so rounding errors do
    // not grow over a long run.
    now_ = static_cast<double>(frames_) * kFrameInterval;
    ads_.setTime(now_);
    // While the frame loop is stopped (background) the clock runs on and the game stands still.
    if (Director::getInstance()->isAnimating()) entry_->update(kFrameDelta);
    return !entry_->hasEnded();
}

void DesktopHost::waitForNextFrame()
{
    // Headless time is counted, not measured, so such a run goes as fast as it can.
    if (options_.headless) return;
    // Without vsync (no compositor, a virtual display) keep to the frame interval.
    using SteadyClock = std::chrono::steady_clock;
    const double interval = Director::getInstance()->getAnimationInterval();
    const double spent = std::chrono::duration<double>(SteadyClock::now() - lastFrame_).count();
    // With an interval of 16 ms, a frame that took 3 ms sleeps until 16 ms after its start. One
    // that took 10 ms is past the 8 ms mark and is taken to have waited for vsync.
    if (spent < interval * kNoVsyncShare) {
        std::this_thread::sleep_until(
            lastFrame_ + std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(interval)));
    }
}

void DesktopHost::tearDown()
{
    // Makes a repeated call harmless: start() on failure, finish() and the destructor can all come
    // here in turn.
    if (!entry_ && !backend_ && !logSinkInstalled_ && !trace_.isOpen()) return;

    SettingsStore* settings = SettingsStore::getInstance();
    if (window_) {
        // A page's canvas is not the player's window: nothing of it is remembered.
        if (options_.resizableWindow) WindowMemory::remember(*window_);
        // Replaces the callbacks that use window_ before the window is destroyed below.
        WindowControl::install({});
    }
    if (settings->isDirty()) settings->flush();
    if (!options_.dumpSettingsFile.empty() && logSinkInstalled_) {
        std::ofstream dump(options_.dumpSettingsFile, std::ios::binary | std::ios::trunc);
        dump << settings->dumpSorted();
        // Closed before the test, so that an error that shows only when the buffered bytes are
        // written out counts too. A file that could not be opened fails the same test.
        dump.close();
        if (!dump) {
            printError("cannot write the settings to '" + escapedBytes(options_.dumpSettingsFile) + "'");
            failed_ = true;
        }
    }
    if (entry_) entry_->setReportObserver(nullptr);
    trace_.close();
    // Asked after close(), so that a failure while closing is reported as well.
    if (trace_.hasFailed()) {
        printError("cannot write the trace to '" + escapedBytes(options_.traceFile) + "'");
        failed_ = true;
    }

    if (Director* director = Director::getInstanceIfAlive()) director->setSceneChangeObserver(nullptr);
    // These services outlive the host, and the observer captures it, so both must be emptied
    // before the host goes away.
    AudioEngine::setObserver(nullptr);
    AudioEngine::setBackend(nullptr);
    NativeInterface::getInstance()->setBackend(nullptr);
    if (backend_) {
        // The backend holds a plain pointer to input_, so it lets go of the sink before input_ is
        // destroyed below.
        backend_->setInputSink(nullptr);
        backend_->uninstall();
        backend_.reset();
        window_ = nullptr;
    }
    input_.reset();
    stopSignals_.reset();
    // The sink stays until here so that log lines from the shutdown above still reach stderr.
    if (logSinkInstalled_) {
        setLogSink(nullptr);
        logSinkInstalled_ = false;
    }
    // Goes last, since input_ and the backend's callbacks refer to it.
    entry_.reset();
}

} // namespace ov
