#pragma once
// Calls into the app's own host class ("com/tavel/ovindo/Ovindo").

class LInApp_Android final {
public:
    /// Asks the host class for an interstitial ad; the game always passes -1.
    static void showChartBoostAd(int value);

    LInApp_Android() = delete;
};
