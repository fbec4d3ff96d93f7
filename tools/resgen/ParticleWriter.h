#pragma once
// The weather particle files: XML property lists of gravity-mode emitter settings.

#include <string>

namespace resgen {

class ParticleWriter final {
public:
    /// Writes "snow.plist" and "rain.plist" into `dir`; false on a write error.
    static bool writeAll(const std::string& dir);
};

} // namespace resgen
