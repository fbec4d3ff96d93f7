/*
 * Forwards window requests to one process-wide set of callbacks, testing each before use because
 * calling an empty std::function throws.
 */
#include "platform/WindowControl.h"

namespace ov {

namespace {

WindowControl::Handlers& handlers()
{
    // Built on first use, so install() also works during static initialisation.
    static WindowControl::Handlers installed;
    return installed;
}

} // namespace

void WindowControl::install(Handlers handlers_) { handlers() = std::move(handlers_); }

// Judged by setFullscreen alone; the other two handlers do not count.
bool WindowControl::hasWindow() { return static_cast<bool>(handlers().setFullscreen); }

void WindowControl::setFullscreen(bool fullscreen)
{
    if (handlers().setFullscreen) handlers().setFullscreen(fullscreen);
}

bool WindowControl::isFullscreen() { return handlers().isFullscreen && handlers().isFullscreen(); }

void WindowControl::setKeepShape(bool keepShape)
{
    if (handlers().setKeepShape) handlers().setKeepShape(keepShape);
}

} // namespace ov
