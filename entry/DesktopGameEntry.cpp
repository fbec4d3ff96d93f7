/*
 * Adapts the desktop host's calls to the static HostCallbacks functions, running in-process and
 * keeping no state of its own. start() has to come first: it fills the application slot, applies
 * the launch options and launches, after which input, update() and draw() have something to act
 * on. Report observers go to PlayReport instead, and the list of required files is built here from
 * the atlas names.
 */
#include "entry/DesktopGameEntry.h"

#include "app/GameApplication.h"
#include "app/GameAtlases.h"
#include "app/GameInfo.h"
#include "app/SceneFlow.h"
#include "app/SingletonGameState.h"
#include "core/Log.h"
#include "entry/HostCallbacks.h"
#include "play/PlayReport.h"
#include "shape/GameShape.h"

// The launch options are applied between the start hook and the launch, because launching runs the
// first scene and a choice made later would miss it.
void DesktopGameEntry::start(const ov::GameLaunchOptions& options)
{
    HostCallbacks::start();
    SceneFlow::setBackQuits(options.canQuit);
    // With the default playBox of -1 this block is skipped, so the first scene stays as it was and
    // nothing is logged.
    if (options.playBox >= 0) {
        // Box and stage are checked as a pair before the shared state is touched; a refused pair
        // leaves that state alone and only logs.
        if (shape::isStage(options.playBox, options.playStage)) {
            SingletonGameState* state = SingletonGameState::share();
            state->box = options.playBox;
            state->stage = options.playStage;
            // The level is named by the command line; the stored switches still hold.
            app::restoreSoundSwitches();
            SceneFlow::setFirstScene(SceneId::Play);
        } else {
            ov::log("no box %d stage %d: the game starts at its menu", options.playBox, options.playStage);
        }
    }
    HostCallbacks::launch();
}

void DesktopGameEntry::update(float dt) { HostCallbacks::update(dt); }
void DesktopGameEntry::draw() { HostCallbacks::draw(); }
void DesktopGameEntry::touchDown(int id, float x, float y) { HostCallbacks::touchDown(id, x, y); }
void DesktopGameEntry::touchMove(int id, float x, float y) { HostCallbacks::touchMove(id, x, y); }
void DesktopGameEntry::touchUp(int id, float x, float y) { HostCallbacks::touchUp(id, x, y); }
void DesktopGameEntry::touchCancel(int id, float x, float y) { HostCallbacks::touchCancel(id, x, y); }
void DesktopGameEntry::keyPressed(int keyCode) { HostCallbacks::keyPressed(keyCode); }
void DesktopGameEntry::keyReleased(int keyCode) { HostCallbacks::keyReleased(keyCode); }
void DesktopGameEntry::keyDown(const std::string& name) { HostCallbacks::keyDown(name); }
void DesktopGameEntry::keyUp(const std::string& name) { HostCallbacks::keyUp(name); }
// Down and up share one callback and differ only in the flag.
void DesktopGameEntry::padButtonDown(const std::string& name) { HostCallbacks::padButton(name, true); }
void DesktopGameEntry::padButtonUp(const std::string& name) { HostCallbacks::padButton(name, false); }
void DesktopGameEntry::padAxis(const std::string& name, float value) { HostCallbacks::padAxis(name, value); }
void DesktopGameEntry::pause() { HostCallbacks::pause(); }
void DesktopGameEntry::resume() { HostCallbacks::resume(); }
void DesktopGameEntry::nativeVideoCompleted(int code) { HostCallbacks::videoCompleted(code); }
void DesktopGameEntry::nativeSoundStatusChange(int status) { HostCallbacks::soundStatusChange(status); }
bool DesktopGameEntry::hasEnded() const { return HostCallbacks::hasEnded(); }
void DesktopGameEntry::setReportObserver(ReportObserver observer) { PlayReport::setObserver(std::move(observer)); }

std::vector<std::string> DesktopGameEntry::requiredResources() const
{
    std::vector<std::string> names;
    // Each name gets the resource directory and a slash in front, so a file "a.png" is listed as
    // the directory followed by "/a.png".
    for (const std::string& file : app::gameAtlasFiles())
        names.push_back(std::string(GameApplication::kResourceDirectory) + "/" + file);
    return names;
}

// Defines the factory declared in GameEntry.h; the caller owns the entry and needs only the
// interface.
std::unique_ptr<ov::GameEntry> ov::createGameEntry() { return std::make_unique<DesktopGameEntry>(); }
