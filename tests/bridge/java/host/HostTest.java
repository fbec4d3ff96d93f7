import ads.AdsMgr;
import com.tavel.ovindo.Ovindo;
import com.tavel.ovindo.OvindoActivity;
import ovindo.test.Probe;

/** The game in a JVM whose host classes are all there. */
public final class HostTest {
    public static void main(String[] args) {
        System.loadLibrary("ovindo_game");
        System.loadLibrary("ovindo_bridge_probe");
        Probe.attach();
        OvindoActivity.nativeStart(Probe.freshDataDirectory(), "");
        Probe.frames(60); // the first frame launches; the 0.8 s fade into the first scene is over
        Probe.check(Probe.runningLayer().equals("MenuScene"), "the first scene runs: " + Probe.runningLayer());

        Probe.callShowVideoAd();
        Probe.check(AdsMgr.videoRequests == 1, "showVideoAd reaches AdsMgr.showVideo()V: " + AdsMgr.videoRequests);
        Probe.callShowInterstitialAd();
        Probe.check(AdsMgr.interstitialRequests == 1, "showInterstitialAd reaches AdsMgr.showInterstitial()V");
        Probe.takeLog();
        Probe.callShowChartBoostAd(-1);
        Probe.check(Ovindo.chartBoostCalls == 1 && Ovindo.lastChartBoostValue == -1,
                "showChartBoostAd(-1) reaches Ovindo.showChartBoostAd(I)V with -1");
        String log = Probe.takeLog();
        Probe.check(log.equals("jni:我找到方法了\nshowChartBoostAd方法调用结束\n"), "found-method log lines: " + log);

        Probe.listenForVideoResults();
        AdsMgr.nativeVideoCompleted(1);
        Probe.check(Probe.videoResults().equals("1"), "nativeVideoCompleted(1) reaches the scene at once");
        AdsMgr.nativeVideoCompleted(-1);
        AdsMgr.nativeVideoCompleted(Integer.MIN_VALUE);
        Probe.check(Probe.videoResults().equals("1 -1 " + Integer.MIN_VALUE), "every code is passed on: " + Probe.videoResults());

        int music = Probe.playLoop("menuBg.mp3");
        AdsMgr.nativeSoundStatusChange(0);
        Probe.check(Probe.audioState(music) == 2, "nativeSoundStatusChange(0) pauses the audio");
        Probe.frames(10);
        AdsMgr.nativeSoundStatusChange(42);
        Probe.check(Probe.audioState(music) == 2, "any value but 1 keeps it paused");
        AdsMgr.nativeSoundStatusChange(1);
        Probe.check(Probe.audioState(music) == 1, "nativeSoundStatusChange(1) resumes it");

        OvindoActivity.nativePause();
        long before = Probe.totalFrames();
        Probe.frames(5);
        Probe.check(!Probe.directorAnimating() && Probe.totalFrames() == before, "no frames in the background");
        OvindoActivity.nativeResume();
        Probe.frames(5);
        Probe.check(Probe.totalFrames() == before + 5, "frames again in the foreground");

        com.framework.common.ReplayVideo.nativegetStartScreenCallback();
        com.framework.common.GooglePlayFunction.nativegetAchievementsCallback();
        Probe.check(!Probe.directorEnded(), "the accepted callbacks change nothing");

        Ovindo.nativeExitGame();
        Probe.frames(1);
        Probe.check(Probe.directorEnded(), "Ovindo.nativeExitGame ends the director");
        Probe.finish();
    }

    private HostTest() {}
}
