#pragma once
// The game's clock. A frame of game time is a fixed 1/60 s: the scheduler, the actions and the
// physics advance by it, whatever rate the display runs at.

namespace ov {

/// Frames of game time per second.
inline constexpr int kFramesPerSecond = 60;
/// Seconds of game time per frame.
inline constexpr double kFrameInterval = 1.0 / kFramesPerSecond;
/// The same, as the float that frame times are passed in.
inline constexpr float kFrameDelta = static_cast<float>(kFrameInterval);

} // namespace ov
