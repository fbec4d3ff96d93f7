/*
 * Turns each named scene change into the same sequence: look up the factory, build the scene, wrap
 * it in a fade and hand the fade to the director. The named functions differ only in target,
 * duration and colour. The factory table, the first scene and the Back setting are process-wide,
 * so factories have to be registered before the first change is asked for.
 */
#include "app/SceneFlow.h"

#include "core/Log.h"
#include "runtime/Director.h"
#include "runtime/TransitionFade.h"
#include "scene/Scene.h"

#include <map>

namespace {

// Held inside a function so that the table is constructed on first use, even when a registration
// comes from another file's static initialisation.
std::map<SceneId, SceneFlow::Factory>& factories()
{
    static std::map<SceneId, SceneFlow::Factory> table;
    return table;
}

SceneId firstScene = SceneId::MainMenu;
bool backEndsTheGame = true;

const char* nameOf(SceneId id)
{
    switch (id) {
    case SceneId::MainMenu: return "main menu";
    case SceneId::BoxSelection: return "box selection";
    case SceneId::StageSelection: return "stage selection";
    case SceneId::Play: return "play scene";
    case SceneId::HowToPlay: return "how-to-play picture";
    case SceneId::Credits: return "credits";
    case SceneId::Options: return "options";
    }
    return "scene";
}

} // namespace

void SceneFlow::registerScene(SceneId id, Factory factory) { factories()[id] = std::move(factory); }

// An entry holding an empty std::function counts as no scene, because calling it would throw. The
// search uses find, so asking never adds an entry.
bool SceneFlow::hasScene(SceneId id)
{
    auto found = factories().find(id);
    return found != factories().end() && found->second;
}

void SceneFlow::clearScenes() { factories().clear(); }

// Only remembers the choice; whether that scene has a factory is looked up when the launch runs.
void SceneFlow::setFirstScene(SceneId id) { firstScene = id; }

SceneId SceneFlow::getFirstScene() { return firstScene; }

void SceneFlow::setBackQuits(bool quits) { backEndsTheGame = quits; }

bool SceneFlow::backQuits() { return backEndsTheGame; }

bool SceneFlow::change(SceneId id, float seconds, ov::Color3B color)
{
    // Must come before the indexing below, which would insert an empty factory for an unknown id
    // and then call it.
    if (!hasScene(id)) {
        ov::log("scene flow: no %s in this build", nameOf(id));
        return false;
    }
    ov::Scene* next = factories()[id]();
    if (!next) {
        ov::log("scene flow: the %s could not be built", nameOf(id));
        return false;
    }
    ov::Scene* fade = ov::TransitionFade::create(seconds, next, color);
    // Like the failures above, this leaves the running scene alone, but without a log line.
    if (!fade) return false;
    ov::Director* director = ov::Director::getInstance();
    // At launch there is no scene to replace, so the first fade is run instead.
    if (director->getRunningScene())
        director->replaceScene(fade);
    else
        director->runWithScene(fade);
    return true;
}

bool SceneFlow::runFirstScene()
{
    // A first scene the build lacks (a --play start without a play scene) falls back to the menu.
    SceneId id = hasScene(firstScene) ? firstScene : SceneId::MainMenu;
    // The menu can lack a factory too; the change then logs it and returns false.
    return change(id, kFadeSeconds, kFadeColor);
}

bool SceneFlow::toMainMenu() { return change(SceneId::MainMenu, kFadeSeconds, kFadeColor); }
bool SceneFlow::toBoxSelection() { return change(SceneId::BoxSelection, kFadeSeconds, kFadeColor); }
bool SceneFlow::toStageSelection() { return change(SceneId::StageSelection, kFadeSeconds, kFadeColor); }
bool SceneFlow::toPlay() { return change(SceneId::Play, kFadeSeconds, kFadeColor); }
bool SceneFlow::restartAfterLoss() { return change(SceneId::Play, kFadeSeconds, kLossFadeColor); }
bool SceneFlow::toHowToPlay() { return change(SceneId::HowToPlay, kFadeSeconds, kFadeColor); }
bool SceneFlow::toCredits() { return change(SceneId::Credits, kFadeSeconds, kFadeColor); }
bool SceneFlow::creditsToHowToPlay() { return change(SceneId::HowToPlay, kCreditsFadeSeconds, kFadeColor); }
bool SceneFlow::creditsToMainMenu() { return change(SceneId::MainMenu, kCreditsFadeSeconds, kFadeColor); }
bool SceneFlow::toOptions() { return change(SceneId::Options, kFadeSeconds, kFadeColor); }
bool SceneFlow::optionsToMainMenu() { return change(SceneId::MainMenu, kCreditsFadeSeconds, kFadeColor); }
