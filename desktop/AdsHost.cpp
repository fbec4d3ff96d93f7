#include "desktop/AdsHost.h"

#include "platform/DesktopNativeBackend.h"

#include <string>

namespace ov {

namespace {

constexpr const char* kAdsClass = "ads/AdsMgr";
constexpr const char* kGameClass = "com/tavel/ovindo/Ovindo";
constexpr const char* kNoArguments = "()V";
constexpr const char* kIntArgument = "(I)V";

constexpr int kWatched = 1;
constexpr int kFailed = 0;
constexpr int kNoAd = -1;

} // namespace

void AdsHost::install(DesktopNativeBackend& backend, CallObserver observer)
{
    observer_ = std::move(observer);
    if (mode_ == AdsMode::Absent) return;
    auto tell = [this](const std::string& method, const std::string& argument) {
        if (observer_) observer_(method, argument);
    };
    backend.registerStaticMethod(kAdsClass, "showVideo", kNoArguments,
                                 [this, tell](const std::vector<NativeArgument>&) {
                                     tell("showVideo", "");
                                     requestVideo();
                                 });
    // Reported to the observer without queueing a result.
    backend.registerStaticMethod(kAdsClass, "showInterstitial", kNoArguments,
                                 [tell](const std::vector<NativeArgument>&) { tell("showInterstitial", ""); });
    backend.registerStaticMethod(kGameClass, "showChartBoostAd", kIntArgument,
                                 [tell](const std::vector<NativeArgument>& arguments) {
                                     tell("showChartBoostAd", std::to_string(std::get<int>(arguments.at(0))));
                                 });
}

void AdsHost::requestVideo()
{
    // The result never comes inside the game's own call: at the earliest between frames,
    // after the input that asked for it has been handled. One video plays at a time: a request
    // while one is under way starts nothing (a real ad network shows no second ad over the first).
    if (!pending_.empty()) return;
    switch (mode_) {
    case AdsMode::Complete: pending_.push_back({now_ + kVideoLength, kWatched}); break;
    case AdsMode::Fail: pending_.push_back({now_, kFailed}); break;
    case AdsMode::None: pending_.push_back({now_, kNoAd}); break;
    case AdsMode::Silent:
    case AdsMode::Absent: break;
    }
}

void AdsHost::deliverDue(double seconds, const std::function<void(int code)>& deliver)
{
    // Absorbs rounding in summed frame times, so a clock a hair below 7.0 still releases a result
    // due at 7.0.
    constexpr double kEpsilon = 1e-9;
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (const Pending& p : pending_) (p.due <= seconds + kEpsilon ? due : later).push_back(p);
    pending_ = std::move(later);
    // Results delivered here may make the game request again; those land in pending_.
    for (const Pending& p : due) deliver(p.code);
}

} // namespace ov
