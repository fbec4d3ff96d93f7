#pragma once
// Every sound of the game, made by the synthesiser: short distinct effects, the voices of the
// eggs and the crow, and the seamless music and ambient loops.

#include "Synth.h"

#include <memory>
#include <string>

namespace resgen {

class SoundBank final {
public:
    /// Shortest length of a music track or ambient loop, seconds.
    static constexpr double kLoopSeconds = 24.0;

    /// The sound called `name` (without its directory), or none when the game has no such sound.
    static std::unique_ptr<Synth> make(const std::string& name);
};

} // namespace resgen
