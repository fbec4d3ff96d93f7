#pragma once
// The rewarded-video result on its way from the host into the running scene: the custom event
// "NOTIFICATION_VIDEO_CLOSE" carrying the host's result code.

#include <optional>

namespace ov {
class EventCustom;
}

class VideoResult final {
public:
    /// Name of the custom event that carries a video result.
    static constexpr const char* kEventName = "NOTIFICATION_VIDEO_CLOSE";
    /// The video was watched to the end: one antivirus bubble is granted.
    static constexpr int kRewarded = 1;
    /// The video failed.
    static constexpr int kFailed = 0;
    /// The host had no ad to show.
    static constexpr int kNoAds = -1;

    /// Dispatches the event carrying `code` at once, on the calling thread (the main thread),
    /// through the director's event dispatcher. The code lives only as long as the dispatch.
    static void deliver(int code);
    /// The code an event of this kind carries, or nothing when it carries none.
    static std::optional<int> codeOf(const ov::EventCustom* event);

    VideoResult() = delete;
};
