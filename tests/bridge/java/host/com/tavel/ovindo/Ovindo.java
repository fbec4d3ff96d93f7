package com.tavel.ovindo;

/** Test stand-in for the app's host class: remembers what the game passed. */
public final class Ovindo {
    public static int chartBoostCalls;
    public static int lastChartBoostValue = 12345;

    public static void showChartBoostAd(int value) {
        chartBoostCalls++;
        lastChartBoostValue = value;
    }

    public static native void nativeExitGame();

    private Ovindo() {}
}
