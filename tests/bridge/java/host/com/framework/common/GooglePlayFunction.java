package com.framework.common;

public final class GooglePlayFunction {
    public static native void nativegetAchievementsCallback();

    private GooglePlayFunction() {}
}
