#pragma once
// The desktop's stand-in for the app's ad host: the static methods the game calls, registered
// on the desktop native backend, and the video results they report back later. It plays one
// video at a time: a request while a result is still to come is ignored.

#include "desktop/AdsMode.h"

#include <functional>
#include <string>
#include <vector>

namespace ov {

class DesktopNativeBackend;

class AdsHost final {
public:
    /// Seconds of game time a "watched" video takes before its result comes back.
    static constexpr double kVideoLength = 2.0;

    /// Told about every call into the host: the method name and its argument text ("" if none).
    using CallObserver = std::function<void(const std::string& method, const std::string& argument)>;

    explicit AdsHost(AdsMode mode) : mode_(mode) {}

    /// Registers the host classes and methods (none when the mode is Absent).
    void install(DesktopNativeBackend& backend, CallObserver observer);
    /// Sets the current game time; requests made from now on are stamped with it.
    void setTime(double seconds) { now_ = seconds; }
    /// Takes out every result due by `seconds`, in request order, and hands each to `deliver`.
    void deliverDue(double seconds, const std::function<void(int code)>& deliver);
    /// True while a result waits to be reported.
    bool hasPending() const { return !pending_.empty(); }

private:
    struct Pending {
        double due; ///< game time, seconds
        int code;
    };
    void requestVideo();

    AdsMode mode_;
    double now_ = 0;
    std::vector<Pending> pending_;
    CallObserver observer_;
};

} // namespace ov
