package com.tavel.ovindo;

/** The natives of the app's activity, as a test drives them. */
public final class OvindoActivity {
    public static native void nativeStart(String dataDirectory, String resourceRoot);

    public static native void nativeFrame(float dt);

    public static native void nativeTouchDown(int id, float x, float y);

    public static native void nativeTouchMove(int id, float x, float y);

    public static native void nativeTouchUp(int id, float x, float y);

    public static native void nativeKeyReleased(int keyCode);

    public static native void nativePause();

    public static native void nativeResume();

    public static native void nativeExitGame();

    private OvindoActivity() {}
}
