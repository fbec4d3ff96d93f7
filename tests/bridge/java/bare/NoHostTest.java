import com.tavel.ovindo.OvindoActivity;
import ovindo.test.Probe;

/** The game in a JVM without the ad manager and the host class: the calls do nothing. */
public final class NoHostTest {
    public static void main(String[] args) {
        System.loadLibrary("ovindo_game");
        System.loadLibrary("ovindo_bridge_probe");
        Probe.attach();
        OvindoActivity.nativeStart(Probe.freshDataDirectory(), "");
        Probe.frames(60);
        Probe.takeLog();

        // A failed lookup must leave no Java exception pending: it would be thrown on return.
        Probe.callShowVideoAd();
        Probe.callShowInterstitialAd();
        Probe.check(Probe.takeLog().isEmpty(), "the ad wrappers stay silent without a host");
        Probe.callShowChartBoostAd(-1);
        String log = Probe.takeLog();
        Probe.check(log.equals("jni:没有找到函数\nshowChartBoostAd方法调用结束\n"), "not-found log lines: " + log);

        long before = Probe.totalFrames();
        Probe.frames(30);
        Probe.check(Probe.totalFrames() == before + 30 && !Probe.directorEnded(), "the game goes on");

        OvindoActivity.nativeKeyReleased(6);
        Probe.frames(1);
        Probe.check(Probe.directorEnded(), "Back in the first scene ends the game");
        Probe.finish();
    }

    private NoHostTest() {}
}
