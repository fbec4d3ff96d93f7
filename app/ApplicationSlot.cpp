/*
 * Holds the application in a function-local static; during a replacement, get() already returns
 * the new object while the old one's destructor runs.
 */
#include "app/ApplicationSlot.h"

namespace {

std::unique_ptr<ov::Application>& slot()
{
    static std::unique_ptr<ov::Application> held;
    return held;
}

} // namespace

void ApplicationSlot::replace(std::unique_ptr<ov::Application> application)
{
    std::unique_ptr<ov::Application> previous = std::move(slot());
    slot() = std::move(application);
    previous.reset();
}

ov::Application* ApplicationSlot::get() { return slot().get(); }
