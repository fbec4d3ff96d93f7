#pragma once
// The process-wide owner of the application object. A second start of the native side (the
// host recreated its activity) puts a new object in the slot and only then deletes the old one;
// the slot deletes its object when the process exits.

#include "runtime/Application.h"

#include <memory>

class ApplicationSlot final {
public:
    /// Puts `application` in the slot; the object held before is deleted afterwards.
    static void replace(std::unique_ptr<ov::Application> application);
    /// The application in the slot, or nullptr.
    static ov::Application* get();

    ApplicationSlot() = delete;
};
