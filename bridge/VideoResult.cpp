#include "bridge/VideoResult.h"

#include "runtime/Director.h"
#include "runtime/Event.h"
#include "runtime/EventDispatcher.h"

void VideoResult::deliver(int code)
{
    // The code sits on this stack frame: listeners read it during the dispatch and keep nothing.
    int carried = code;
    ov::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kEventName, &carried);
}

std::optional<int> VideoResult::codeOf(const ov::EventCustom* event)
{
    if (!event || !event->getUserData()) return std::nullopt;
    return *static_cast<const int*>(event->getUserData());
}
