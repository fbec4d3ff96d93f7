#pragma once

namespace ov {

/// What the audio engine knows of one sound id.
enum class AudioState {
    Error = -1,       ///< unknown id, finished, stopped or failed to play
    Initializing = 0, ///< accepted but not sounding yet
    Playing = 1,      ///< sounding now
    Paused = 2,       ///< held by pauseAll()
};

} // namespace ov
