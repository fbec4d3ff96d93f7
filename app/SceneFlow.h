#pragma once
// The one place that knows the whole scene graph: which scene follows which, through which fade,
// in which colour and for how long. Scenes ask it for every change instead of building
// transitions themselves. Every change replaces the running scene; there is no scene stack.
//
// The scenes themselves are plugged in as factories keyed by SceneId, registered at start-up.
// A change to a scene that has no factory, or whose factory makes none, logs one line and leaves
// the running scene in place; each change says whether it was asked of the director.

#include "app/SceneId.h"
#include "core/Color.h"

#include <functional>

namespace ov {
class Scene;
}

class SceneFlow final {
public:
    /// Makes a new scene (autoreleased), or nullptr when it cannot be built.
    using Factory = std::function<ov::Scene*()>;

    /// The usual fade between scenes, in seconds.
    static constexpr float kFadeSeconds = 0.8f;
    /// The shorter fade out of the credits, in seconds.
    static constexpr float kCreditsFadeSeconds = 0.5f;
    /// The fade colour of an ordinary change.
    static constexpr ov::Color3B kFadeColor = ov::Color3B::white();
    /// The fade colour of the restart after a lost level.
    static constexpr ov::Color3B kLossFadeColor = ov::Color3B::orange();

    /// Registers (or replaces) the factory of `id`.
    static void registerScene(SceneId id, Factory factory);
    /// True when `id` has a factory.
    static bool hasScene(SceneId id);
    /// Drops every factory (tests).
    static void clearScenes();
    /// Which scene the launch opens: the main menu unless the host asked for another.
    static void setFirstScene(SceneId id);
    static SceneId getFirstScene();
    /// Whether Back on the main menu ends the game. A browser page cannot close its tab, so its
    /// host turns this off and Back there does nothing; on by default.
    static void setBackQuits(bool quits);
    static bool backQuits();

    /// Launch: the first scene (normally the main menu) through a 0.8 s white fade.
    static bool runFirstScene();
    /// Main menu through a 0.8 s white fade (from the box selection and the how-to-play picture).
    static bool toMainMenu();
    /// Box selection through a 0.8 s white fade (from the main menu and the stage selection).
    static bool toBoxSelection();
    /// Stage selection of the current box through a 0.8 s white fade (from the box selection,
    /// the pause menu's Levels, and a won stage 20).
    static bool toStageSelection();
    /// A new play scene for the current box and stage through a 0.8 s white fade (a tapped stage,
    /// the how-to-play go-on button, a won level, the reset button and Restart).
    static bool toPlay();
    /// A new play scene for the same level through a 0.8 s orange fade, after a lost level.
    static bool restartAfterLoss();
    /// How-to-play picture through a 0.8 s white fade (on the way into box 0 stage 1).
    static bool toHowToPlay();
    /// Credits through a 0.8 s white fade (the main menu's About).
    static bool toCredits();
    /// How-to-play picture out of the credits, 0.5 s white fade.
    static bool creditsToHowToPlay();
    /// Main menu out of the credits, 0.5 s white fade.
    static bool creditsToMainMenu();
    /// Options through a 0.8 s white fade (the main menu's options button).
    static bool toOptions();
    /// Main menu out of the options, 0.5 s white fade (as out of the credits beside them).
    static bool optionsToMainMenu();

    SceneFlow() = delete;

private:
    /// Builds `id` and replaces the running scene (runs it when none runs yet) through a fade;
    /// false when it cannot be built.
    static bool change(SceneId id, float seconds, ov::Color3B color);
};
