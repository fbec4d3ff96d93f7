package com.framework.common;

public final class ReplayVideo {
    public static native void nativegetStartScreenCallback();

    private ReplayVideo() {}
}
