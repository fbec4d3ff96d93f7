#pragma once
// Everything the app's host side does to the game, in one place: the Android host reaches these
// through the exported JNI natives, the desktop host calls them in-process through its GameEntry.
// All of them run on the engine's main thread except start(), which runs before the first frame.

#include <string_view>

class HostCallbacks final {
public:
    /// The start hook: registers the game's scenes and puts a new GameApplication in the slot.
    static void start();
    /// The display exists: launches the application in the slot (once per application object).
    static void launch();
    /// One display frame, `dt` seconds after the previous one: the game advances in fixed frames
    /// of game time (none, one or a few, see FixedStepClock), then the scene is drawn once. The
    /// first frame after start() launches. A negative or non-finite `dt` counts as 0. Nothing
    /// happens while the frame loop is stopped; the first frame after it starts again runs one
    /// game frame.
    static void frame(float dt);
    /// For hosts that keep the game's clock themselves: one frame of game time, `dt` seconds
    /// (the first after start() launches; nothing while the frame loop is stopped) ...
    static void update(float dt);
    /// ... and the scene drawn as it stands.
    static void draw();
    /// A finger touched, moved or left the screen at (x, y) in design points; touches with
    /// non-finite coordinates are dropped.
    static void touchDown(int id, float x, float y);
    static void touchMove(int id, float x, float y);
    static void touchUp(int id, float x, float y);
    static void touchCancel(int id, float x, float y);
    /// A key went down or up, in the engine's key codes (6 = Back).
    static void keyPressed(int keyCode);
    static void keyReleased(int keyCode);
    /// A key went down or up, by name ("Escape"); a name without a key code is ignored.
    static void keyDown(std::string_view name);
    static void keyUp(std::string_view name);
    /// A game-controller button went down (`pressed`) or up, by name ("a"); unknown names are
    /// ignored.
    static void padButton(std::string_view name, bool pressed);
    /// A game-controller axis moved, by name ("leftx"); unknown names are ignored.
    static void padAxis(std::string_view name, float value);
    /// The app went to the background / came back.
    static void pause();
    static void resume();
    /// The rewarded-video result: 1 watched, 0 failed, -1 no ad, any other value is passed on.
    static void videoCompleted(int code);
    /// 1 resumes all of the game's audio; any other value pauses all of it.
    static void soundStatusChange(int status);
    /// The host ends the game (the director's end).
    static void exitGame();
    /// True once the director has ended.
    static bool hasEnded();

    /// Sound status that resumes the audio.
    static constexpr int kSoundOn = 1;

    HostCallbacks() = delete;
};
