/*
 * Passes host events on to the director, the application in the slot, the audio engine and the
 * video result. Game time arrives in one of two ways: frame() cuts display time into fixed steps
 * and draws, while update() and draw() serve a host that keeps the clock itself. Both ways of
 * advancing go through readyForFrame(), which launches the application if that has not happened
 * yet.
 */
#include "entry/HostCallbacks.h"

#include "app/ApplicationSlot.h"
#include "app/StartHook.h"
#include "bridge/VideoResult.h"
#include "core/Math.h"
#include "entry/GameScenes.h"
#include "platform/AudioEngine.h"
#include "runtime/Director.h"
#include "runtime/Event.h"
#include "runtime/FixedStepClock.h"
#include "runtime/InputNames.h"

#include <cmath>
#include <optional>

namespace {

// One NaN or infinite coordinate is enough to drop the whole touch.
bool finite(float x, float y) { return std::isfinite(x) && std::isfinite(y); }

/// Launches the application on its first frame; true when a frame may run (the frame loop goes
/// and the director has not ended).
bool readyForFrame()
{
    // The slot is checked first, so a frame without an application does nothing.
    ov::Application* application = ApplicationSlot::get();
    if (!application) return false;
    // Launching precedes the director's checks below, so the answer reflects the state after the
    // launch.
    if (!application->hasLaunched()) application->launch();
    ov::Director* director = ov::Director::getInstance();
    return director->isAnimating() && !director->hasEnded();
}

} // namespace

void HostCallbacks::start()
{
    entry::registerGameScenes();
    app::gameStartHook();
}

void HostCallbacks::launch()
{
    if (ov::Application* application = ApplicationSlot::get()) application->launch();
}

void HostCallbacks::frame(float dt)
{
    // Static because the clock must live on between calls: a display frame too short for a game
    // frame yields zero steps.
    static ov::FixedStepClock clock;
    ov::Director* director = ov::Director::getInstance();
    if (!readyForFrame()) return;
    // The reset comes before advance(), so that time spent with the loop stopped is not turned
    // into game frames.
    if (director->takeClockReset()) clock.reset();
    const int steps = clock.advance(dt);
    // The director is asked again before each step because an update may end it: with 3 steps due
    // and the end reached in the first, the other two are skipped.
    for (int i = 0; i < steps && !director->hasEnded(); ++i) director->update(ov::kFrameDelta);
    director->draw();
}

void HostCallbacks::update(float dt)
{
    // A dt of -0.5 or NaN becomes 0, yet the update still runs.
    if (readyForFrame()) ov::Director::getInstance()->update(std::isfinite(dt) && dt > 0 ? dt : 0.0f);
}

void HostCallbacks::draw()
{
    ov::Director* director = ov::Director::getInstance();
    // Unlike update(), drawing never launches the application and does not ask whether the
    // director has ended.
    if (ApplicationSlot::get() && director->isAnimating()) director->draw();
}

void HostCallbacks::touchDown(int id, float x, float y)
{
    if (finite(x, y)) ov::Director::getInstance()->touchBegan(id, ov::Vec2(x, y));
}

void HostCallbacks::touchMove(int id, float x, float y)
{
    if (finite(x, y)) ov::Director::getInstance()->touchMoved(id, ov::Vec2(x, y));
}

void HostCallbacks::touchUp(int id, float x, float y)
{
    if (finite(x, y)) ov::Director::getInstance()->touchEnded(id, ov::Vec2(x, y));
}

void HostCallbacks::touchCancel(int id, float x, float y)
{
    if (finite(x, y)) ov::Director::getInstance()->touchCancelled(id, ov::Vec2(x, y));
}

void HostCallbacks::keyPressed(int keyCode)
{
    // The number is cast as it is, without the None check that the calls by name make.
    ov::Director::getInstance()->keyPressed(static_cast<ov::KeyCode>(keyCode));
}

void HostCallbacks::keyReleased(int keyCode)
{
    ov::Director::getInstance()->keyReleased(static_cast<ov::KeyCode>(keyCode));
}

void HostCallbacks::keyDown(std::string_view name)
{
    // Names are translated first, so keys by name and by code reach the same director call.
    if (ov::KeyCode key = ov::keyCodeForName(name); key != ov::KeyCode::None)
        ov::Director::getInstance()->keyPressed(key);
}

void HostCallbacks::keyUp(std::string_view name)
{
    if (ov::KeyCode key = ov::keyCodeForName(name); key != ov::KeyCode::None)
        ov::Director::getInstance()->keyReleased(key);
}

void HostCallbacks::padButton(std::string_view name, bool pressed)
{
    // An empty optional marks an unknown name, which is dropped before press or release is chosen.
    std::optional<ov::PadButton> button = ov::padButtonForName(name);
    if (!button) return;
    if (pressed)
        ov::Director::getInstance()->padButtonPressed(*button);
    else
        ov::Director::getInstance()->padButtonReleased(*button);
}

void HostCallbacks::padAxis(std::string_view name, float value)
{
    if (std::optional<ov::PadAxis> axis = ov::padAxisForName(name))
        ov::Director::getInstance()->padAxisMoved(*axis, value);
}

void HostCallbacks::pause()
{
    // Does nothing while the slot is empty, as does resume().
    if (ov::Application* application = ApplicationSlot::get()) application->applicationDidEnterBackground();
}

void HostCallbacks::resume()
{
    if (ov::Application* application = ApplicationSlot::get()) application->applicationWillEnterForeground();
}

void HostCallbacks::videoCompleted(int code) { VideoResult::deliver(code); }

void HostCallbacks::soundStatusChange(int status)
{
    if (status == kSoundOn)
        ov::AudioEngine::resumeAll();
    else
        ov::AudioEngine::pauseAll();
}

// Once the director reports its end, readyForFrame() returns false and neither frame() nor
// update() advances the game.
void HostCallbacks::exitGame() { ov::Director::getInstance()->end(); }

bool HostCallbacks::hasEnded() { return ov::Director::getInstance()->hasEnded(); }
