#pragma once
// What plays the sounds behind AudioEngine: SDL_mixer in a window, a recorder in headless runs
// and tests.

#include "platform/AudioState.h"

#include <string>

namespace ov {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// Starts `file` (a resource name such as "click.mp3"), once or looped, at `volume` 0..1;
    /// returns a new id (>= 0) or -1 when the sound cannot be played (after one log line).
    virtual int play(const std::string& file, bool loop, float volume) = 0;
    /// State of `id` now.
    virtual AudioState getState(int id) const = 0;
    /// Changes the volume (0..1 of what the game asks for) of the sound `id`; a backend that
    /// keeps no volumes ignores it.
    virtual void setVolume(int /*id*/, float /*volume*/) {}
    /// Stops every sound; their ids become unknown.
    virtual void stopAll() = 0;
    /// Holds every sounding id.
    virtual void pauseAll() = 0;
    /// Lets every held id sound again.
    virtual void resumeAll() = 0;
};

} // namespace ov
