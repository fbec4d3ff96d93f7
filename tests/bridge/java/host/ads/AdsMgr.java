package ads;

/** Test stand-in for the app's ad manager: counts the game's requests. */
public final class AdsMgr {
    public static int videoRequests;
    public static int interstitialRequests;

    public static void showVideo() { videoRequests++; }

    public static void showInterstitial() { interstitialRequests++; }

    /** An overload with another signature, which the game must not pick. */
    public static void showVideo(int ignored) { videoRequests += 1000; }

    public static native void nativeVideoCompleted(int code);

    public static native void nativeSoundStatusChange(int status);

    private AdsMgr() {}
}
