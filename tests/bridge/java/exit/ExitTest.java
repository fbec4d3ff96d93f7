import com.tavel.ovindo.OvindoActivity;
import ovindo.test.Probe;

/** The activity's own exit callback, and a second start of the native side. */
public final class ExitTest {
    public static void main(String[] args) {
        System.loadLibrary("ovindo_game");
        System.loadLibrary("ovindo_bridge_probe");
        Probe.attach();
        String data = Probe.freshDataDirectory();
        OvindoActivity.nativeStart(data, "");
        Probe.frames(3);
        OvindoActivity.nativeStart(data, ""); // the activity was recreated
        Probe.frames(120); // the first fade ends, then the second start's fade runs
        Probe.check(Probe.runningLayer().equals("MenuScene"), "a second start runs the first scene again: " + Probe.runningLayer());
        OvindoActivity.nativeFrame(Float.NaN);
        OvindoActivity.nativeFrame(-1.0f);
        OvindoActivity.nativeTouchDown(0, Float.NaN, 10);
        OvindoActivity.nativeTouchUp(0, Float.NaN, 10);
        OvindoActivity.nativeKeyReleased(Integer.MAX_VALUE);
        Probe.check(!Probe.directorEnded(), "odd frame times, touches and keys are taken in stride");
        OvindoActivity.nativeExitGame();
        Probe.frames(1);
        Probe.check(Probe.directorEnded(), "OvindoActivity.nativeExitGame ends the director");
        Probe.finish();
    }

    private ExitTest() {}
}
