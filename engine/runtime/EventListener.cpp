/*
 * Builds the listeners and keeps the one-by-one listener's record of the touches it has claimed.
 * The factories return autoreleased objects, so a listener lasts only if something such as the
 * dispatcher takes a reference. A controller listener can also report its buttons as keys, by
 * wrapping key call-backs in button call-backs.
 */
#include "runtime/EventListener.h"

#include "runtime/InputNames.h"
#include "runtime/Touch.h"

#include <algorithm>

namespace ov {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create()
{
    return createAutoreleased<EventListenerTouchOneByOne>();
}

// Compares the object, not the finger id, so a new Touch that reuses an id doesn't count as
// claimed.
bool EventListenerTouchOneByOne::claims(const Touch* touch) const
{
    return std::any_of(claimed_.begin(), claimed_.end(), [touch](const RefPtr<Touch>& t) { return t.get() == touch; });
}

// Gives up the listener's reference along with the claim; a touch it never claimed changes
// nothing.
void EventListenerTouchOneByOne::releaseTouch(const Touch* touch)
{
    claimed_.erase(
        std::remove_if(claimed_.begin(), claimed_.end(), [touch](const RefPtr<Touch>& t) { return t.get() == touch; }),
        claimed_.end());
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create()
{
    return createAutoreleased<EventListenerTouchAllAtOnce>();
}

EventListenerKeyboard* EventListenerKeyboard::create() { return createAutoreleased<EventListenerKeyboard>(); }

EventListenerController* EventListenerController::create() { return createAutoreleased<EventListenerController>(); }

EventListenerController* EventListenerController::createAsKeys(std::function<void(KeyCode, Event*)> pressed,
                                                               std::function<void(KeyCode, Event*)> released,
                                                               std::function<void(PadAxis, float, Event*)> axis)
{
    EventListenerController* listener = create();
    // This wrapper is set even when `pressed` is empty, hence the test inside: calling an empty
    // std::function throws. DpadUp arrives as KeyCode::Up, while X maps to None and is dropped.
    listener->onButtonPressed = [pressed = std::move(pressed)](PadButton button, Event* event) {
        if (KeyCode key = keyCodeForPadButton(button); key != KeyCode::None && pressed) pressed(key, event);
    };
    listener->onButtonReleased = [released = std::move(released)](PadButton button, Event* event) {
        if (KeyCode key = keyCodeForPadButton(button); key != KeyCode::None && released) released(key, event);
    };
    listener->onAxisMoved = std::move(axis);
    return listener;
}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback)
{
    return createAutoreleased<EventListenerCustom>(eventName, std::move(callback));
}

} // namespace ov
