#pragma once
// The game's calls into the host side of the app. Each looks up the host's static method and
// calls it when it is there; without it nothing happens and nothing is reported.

class __Platform final {
public:
    /// Asks the host to play a rewarded video; the result comes back through nativeVideoCompleted.
    static void showVideoAd();
    /// Asks the host to show an interstitial ad.
    static void showInterstitialAd();

    __Platform() = delete;
};
