package ovindo.test;

/** Looks inside the running game (natives of the test-only probe library). */
public final class Probe {
    /** Records the audio and the debug log of the game from now on. */
    public static native void attach();

    public static native void callShowVideoAd();

    public static native void callShowInterstitialAd();

    public static native void callShowChartBoostAd(int value);

    /** Every debug line the game wrote since the last call, one per line. */
    public static native String takeLog();

    /** Puts a listener for video results on a layer of the running scene. */
    public static native void listenForVideoResults();

    /** The codes the listener received, separated by blanks. */
    public static native String videoResults();

    public static native int playLoop(String file);

    /** The audio engine's state of an id: -1 error, 1 playing, 2 paused. */
    public static native int audioState(int id);

    public static native boolean directorEnded();

    public static native boolean directorAnimating();

    public static native long totalFrames();

    /** The class name of the running scene's first layer ("" when none). */
    public static native String runningLayer();

    /** A new empty directory for the game's settings. */
    public static String freshDataDirectory() {
        try {
            java.nio.file.Path dir = java.nio.file.Files.createTempDirectory("ovindo-jvm-");
            Runtime.getRuntime().addShutdownHook(new Thread(() -> deleteTree(dir.toFile())));
            return dir.toString();
        } catch (java.io.IOException e) {
            throw new RuntimeException(e);
        }
    }

    private static void deleteTree(java.io.File file) {
        java.io.File[] children = file.listFiles();
        if (children != null) for (java.io.File child : children) deleteTree(child);
        file.delete();
    }

    private static int failures;

    public static void check(boolean condition, String what) {
        System.out.println((condition ? "ok   " : "FAIL ") + what);
        if (!condition) failures++;
    }

    public static void frames(int count) {
        for (int i = 0; i < count; i++) com.tavel.ovindo.OvindoActivity.nativeFrame(1.0f / 60);
    }

    public static void finish() {
        System.out.println(failures == 0 ? "all checks passed" : failures + " checks failed");
        System.exit(failures == 0 ? 0 : 1);
    }

    private Probe() {}
}
