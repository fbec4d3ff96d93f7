#pragma once
// How the desktop host drives the game: the same callbacks, in the same order, that the app's
// host side delivers through the game's native entry points on a device.
//
// The game library provides `ov::createGameEntry()` (CMake target `ovindo_game`); the host's loop
// knows only this interface, so its tests drive it with entries of their own.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ov {

/// Where the game should open (from the host's command line).
struct GameLaunchOptions {
    /// Box to start in (0 or 1), or -1 to start normally (the main menu).
    int playBox = -1;
    /// Stage to start in (1 to 20) when playBox is set.
    int playStage = -1;
    /// False when the host cannot end (a browser page): Back on the main menu then does nothing.
    bool canQuit = true;
};

class GameEntry {
public:
    virtual ~GameEntry() = default;

    /// The start hook followed by "the display exists": the game sets up the director (design
    /// size, search path, content scale, frame interval) and runs its first scene.
    virtual void start(const GameLaunchOptions& options) = 0;
    /// One frame of game time, `dt` seconds (the host keeps the clock: it runs the game in
    /// fixed frames of ov::kFrameInterval, however fast the display goes).
    virtual void update(float dt) = 0;
    /// The scene drawn as it stands, once a display frame.
    virtual void draw() = 0;
    /// A finger touched the screen at (x, y) in design points.
    virtual void touchDown(int id, float x, float y) = 0;
    /// A finger moved to (x, y) in design points.
    virtual void touchMove(int id, float x, float y) = 0;
    /// A finger left the screen at (x, y) in design points.
    virtual void touchUp(int id, float x, float y) = 0;
    /// A touch was taken away (the window lost the focus while pressed) at (x, y).
    virtual void touchCancel(int id, float x, float y) = 0;
    /// A key was pressed (6 = Back).
    virtual void keyPressed(int keyCode) = 0;
    /// A key was released (6 = Back).
    virtual void keyReleased(int keyCode) = 0;
    /// A key went down / up, by the desktop's name for it ("Escape", "Return", "Left"); keys the
    /// game has no use for are ignored.
    virtual void keyDown(const std::string& name) = 0;
    virtual void keyUp(const std::string& name) = 0;
    /// A game-controller button went down / up, by its short name ("a", "start", "dpleft").
    virtual void padButtonDown(const std::string& name) = 0;
    virtual void padButtonUp(const std::string& name) = 0;
    /// A game-controller axis ("leftx", "lefty", ...) moved to `value` (sticks -1…1).
    virtual void padAxis(const std::string& name, float value) = 0;
    /// The app went to the background.
    virtual void pause() = 0;
    /// The app came back to the foreground.
    virtual void resume() = 0;
    /// The host reports a rewarded-video result (1 watched, 0 failed, -1 no ad).
    virtual void nativeVideoCompleted(int code) = 0;
    /// The host switches the game's audio (1 resumes, any other value pauses).
    virtual void nativeSoundStatusChange(int status) = 0;
    /// True once the game asked to end (the director's end()).
    virtual bool hasEnded() const = 0;
    /// Receives what the game reports of a level's course, whatever the sound switches say: kind
    /// "cover" with "KIND X Y" when a cover piece is dropped, kind "outcome" with "won" or "lost".
    using ReportObserver = std::function<void(const std::string& kind, const std::string& detail)>;
    /// Installs `observer` for every report from now on; an empty function removes it. The
    /// default ignores it (a game without reports).
    virtual void setReportObserver(ReportObserver observer) { static_cast<void>(observer); }
    /// Files the game cannot show its first screen without, relative to a resource root; the host
    /// checks them before it opens a window. None by default.
    virtual std::vector<std::string> requiredResources() const { return {}; }
};

/// The game's entry, made by the game library.
std::unique_ptr<GameEntry> createGameEntry();

} // namespace ov
