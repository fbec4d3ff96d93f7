/*
 * Plays the game's part against AdsHost: the tests install the host on a native backend, call the
 * ad methods through that backend and collect the result codes that deliverDue hands to its
 * callback. No real time passes. setTime tells the host what time it is when a request comes, and
 * deliverDue gives out what is due by the time passed to it, so setTime has to come before the
 * request.
 */
#include "desktop/AdsHost.h"
#include "platform/DesktopNativeBackend.h"

#include <gtest/gtest.h>

using ov::AdsHost;
using ov::AdsMode;

namespace {

struct AdsRun {
    std::vector<std::string> calls;
    std::vector<std::pair<double, int>> results; ///< (time delivered, code)
};

/// Installs the host in `mode`, asks for one video at `requestTime`, then polls every frame
/// of 1/60 s up to `until`, and also calls the other two methods.
AdsRun play(AdsMode mode, double requestTime, double until)
{
    // The callback installed below holds a reference to run, so run is declared first and outlives
    // the backend and the host.
    AdsRun run;
    ov::DesktopNativeBackend backend;
    AdsHost ads(mode);
    ads.install(backend, [&run](const std::string& method, const std::string& argument) {
        run.calls.push_back(argument.empty() ? method : method + " " + argument);
    });
    bool requested = false;
    // The slack of 1e-9 keeps the last frame when rounding puts it a hair above `until`: 5.0 gives
    // frames 0 to 300.
    for (int frame = 0; frame * (1.0 / 60) <= until + 1e-9; ++frame) {
        double now = frame * (1.0 / 60);
        ads.setTime(now);
        // Results are collected before the request is made, so even an immediate answer waits for
        // the next frame: a request at 1.0 s, frame 60, is answered at frame 61, which is the 1.0
        // + 1.0 / 60 expected below.
        ads.deliverDue(now, [&](int code) { run.results.emplace_back(now, code); });
        if (!requested && now + 1e-9 >= requestTime) {
            requested = true;
            backend.callStaticVoidMethod("ads/AdsMgr", "showVideo", "()V", {});
            backend.callStaticVoidMethod("ads/AdsMgr", "showInterstitial", "()V", {});
            backend.callStaticVoidMethod("com/tavel/ovindo/Ovindo", "showChartBoostAd", "(I)V", {-1});
        }
    }
    return run;
}

TEST(AdsHost, EachModeAnswersAsTheHostWould)
{
    const std::vector<std::string> allCalls{"showVideo", "showInterstitial", "showChartBoostAd -1"};
    struct Case {
        AdsMode mode;
        std::vector<std::string> calls;
        std::vector<int> codes;
        double firstDelivery; ///< game time of the result, -1 for none
    };
    const Case cases[] = {
        {AdsMode::Complete, allCalls, {1}, 1.0 + AdsHost::kVideoLength},
        {AdsMode::Fail, allCalls, {0}, 1.0 + 1.0 / 60},
        {AdsMode::None, allCalls, {-1}, 1.0 + 1.0 / 60},
        {AdsMode::Silent, allCalls, {}, -1},
        {AdsMode::Absent, {}, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        AdsRun run = play(c.mode, 1.0, 5.0);
        EXPECT_EQ(run.calls, c.calls);
        std::vector<int> codes;
        for (const auto& r : run.results) codes.push_back(r.second);
        EXPECT_EQ(codes, c.codes);
        if (!run.results.empty()) {
            // The tolerance is far smaller than a frame, so a result one frame early or late
            // fails.
            EXPECT_NEAR(run.results[0].first, c.firstDelivery, 1e-9);
        }
    }
}

TEST(AdsHost, AbsentModeRegistersNoClass)
{
    ov::DesktopNativeBackend backend;
    AdsHost ads(AdsMode::Absent);
    ads.install(backend, nullptr);
    EXPECT_FALSE(backend.findStaticMethod("ads/AdsMgr", "showVideo", "()V"));
    EXPECT_FALSE(backend.findStaticMethod("ads/AdsMgr", "showInterstitial", "()V"));
    EXPECT_FALSE(backend.findStaticMethod("com/tavel/ovindo/Ovindo", "showChartBoostAd", "(I)V"));
}

TEST(AdsHost, PlaysOneVideoAtATime)
{
    // Four quick presses while a video plays give one result; a press after it gives another.
    ov::DesktopNativeBackend backend;
    AdsHost ads(AdsMode::Complete);
    ads.install(backend, nullptr);
    for (double t : {1.0, 1.1, 1.2, 1.5}) {
        ads.setTime(t);
        backend.callStaticVoidMethod("ads/AdsMgr", "showVideo", "()V", {});
    }
    std::vector<int> delivered;
    ads.deliverDue(2.9, [&](int code) { delivered.push_back(code); });
    // The first press at 1.0 s starts a video of two seconds, so at 2.9 s nothing is due yet and
    // at 3.0 s its result is.
    EXPECT_TRUE(delivered.empty());
    ads.deliverDue(3.0, [&](int code) { delivered.push_back(code); });
    EXPECT_EQ(delivered, (std::vector<int>{1}));
    // Nothing pending shows that the presses at 1.1, 1.2 and 1.5 s were dropped and not queued for
    // later.
    EXPECT_FALSE(ads.hasPending());
    ads.setTime(3.5);
    backend.callStaticVoidMethod("ads/AdsMgr", "showVideo", "()V", {});
    ads.deliverDue(5.5, [&](int code) { delivered.push_back(code); });
    EXPECT_EQ(delivered, (std::vector<int>{1, 1}));
}

} // namespace
