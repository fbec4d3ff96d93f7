#pragma once
// The toast that announces a rewarded-video result.

namespace bridge {
/// The toast's z-order over the running scene's layers.
constexpr int kToastZOrder = 100;
} // namespace bridge

/// Shows the toast for the video result `code` over the running scene for 2.3 s (during a fade,
/// over the scene the fade leads to): "Reward Granted" on green for 1, "Failed" on red for 0,
/// "No Ads" on grey for -1 (Chinese texts on a Chinese device), nothing visible for any other
/// code. It runs even in a paused scene and while the director is paused.
void hintVideoState(int code);
