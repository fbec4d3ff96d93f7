#include "entry/HostCallbacks.h"

#include "app/ApplicationSlot.h"
#include "app/StartHook.h"
#include "bridge/VideoResult.h"
#include "core/Math.h"
#include "entry/GameScenes.h"
#include "platform/AudioEngine.h"
#include "runtime/Director.h"
#include "runtime/Event.h"
#include "runtime/InputNames.h"

#include <cmath>
#include <optional>

namespace {

bool finite(float x, float y) { return std::isfinite(x) && std::isfinite(y); }

} // namespace

void HostCallbacks::start()
{
    registerGameScenes();
    gameStartHook();
}

void HostCallbacks::launch()
{
    if (ov::Application* application = ApplicationSlot::get()) application->launch();
}

void HostCallbacks::frame(float dt)
{
    ov::Application* application = ApplicationSlot::get();
    if (!application) return;
    if (!application->hasLaunched()) application->launch();
    ov::Director* director = ov::Director::getInstance();
    if (!director->isAnimating() || director->hasEnded()) return;
    director->drawFrame(std::isfinite(dt) && dt > 0 ? dt : 0.0f);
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
    ov::Director::getInstance()->keyPressed(static_cast<ov::KeyCode>(keyCode));
}

void HostCallbacks::keyReleased(int keyCode)
{
    ov::Director::getInstance()->keyReleased(static_cast<ov::KeyCode>(keyCode));
}

void HostCallbacks::keyDown(std::string_view name)
{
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

void HostCallbacks::exitGame() { ov::Director::getInstance()->end(); }

bool HostCallbacks::hasEnded() { return ov::Director::getInstance()->hasEnded(); }
