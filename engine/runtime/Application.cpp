#include "runtime/Application.h"

namespace ov {

namespace {
Application* current = nullptr; // not owned: whoever made the application owns it
}

Application::Application() { current = this; }

Application::~Application()
{
    // A newer application may already have taken over; only the current one clears the slot.
    if (current == this) current = nullptr;
}

Application* Application::getInstance() { return current; }

bool Application::launch()
{
    if (!launched_) {
        launched_ = true;
        launchResult_ = applicationDidFinishLaunching();
    }
    return launchResult_;
}

} // namespace ov
