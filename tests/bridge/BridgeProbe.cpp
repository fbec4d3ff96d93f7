// Test-only natives of ovindo.test.Probe: they look into the game that libovindo_game.so runs in
// the test's JVM. This library links against libovindo_game.so, so it sees the same director,
// audio engine and native interface as the game.

#include "bridge/LInApp_Android.h"
#include "bridge/VideoResult.h"
#include "bridge/__Platform.h"
#include "core/Log.h"
#include "platform/AudioEngine.h"
#include "platform/RecordingAudioBackend.h"
#include "runtime/Director.h"
#include "runtime/EventDispatcher.h"
#include "runtime/EventListener.h"
#include "scene/Scene.h"

#include <jni.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Log lines gathered since the last takeLog, each ended by a newline.
std::string capturedLog;
// Codes of the video results heard so far, separated by spaces. Reading them does not empty the
// string, so it grows over the life of the process.
std::string videoCodes;

jstring text(JNIEnv* env, const std::string& value) { return env->NewStringUTF(value.c_str()); }

// Returns the running scene's first child, or null when there is no scene or it has no children.
// Callers have to handle null.
ov::Node* firstLayer()
{
    ov::Scene* scene = ov::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildrenCount() == 0) return nullptr;
    return scene->getChildren().at(0);
}

} // namespace

extern "C" {

// Call this before the code under test logs or plays anything: the sink catches only later lines,
// and the recording backend replaces the one in use.
JNIEXPORT void JNICALL Java_ovindo_test_Probe_attach(JNIEnv*, jclass)
{
    ov::AudioEngine::setBackend(std::make_unique<ov::RecordingAudioBackend>());
    ov::setLogSink([](const std::string& line) { capturedLog += line + "\n"; });
}

JNIEXPORT void JNICALL Java_ovindo_test_Probe_callShowVideoAd(JNIEnv*, jclass) { __Platform::showVideoAd(); }

JNIEXPORT void JNICALL Java_ovindo_test_Probe_callShowInterstitialAd(JNIEnv*, jclass)
{
    __Platform::showInterstitialAd();
}

JNIEXPORT void JNICALL Java_ovindo_test_Probe_callShowChartBoostAd(JNIEnv*, jclass, jint value)
{
    LInApp_Android::showChartBoostAd(value);
}

// The swap empties the buffer, so each call returns only the lines logged since the previous one.
JNIEXPORT jstring JNICALL Java_ovindo_test_Probe_takeLog(JNIEnv* env, jclass)
{
    std::string taken;
    taken.swap(capturedLog);
    return text(env, taken);
}

// The listener is bound to the layer that is first at the time of the call. With no layer the call
// returns without listening, and videoResults then gains nothing.
JNIEXPORT void JNICALL Java_ovindo_test_Probe_listenForVideoResults(JNIEnv*, jclass)
{
    ov::Node* layer = firstLayer();
    if (!layer) return;
    auto* listener = ov::EventListenerCustom::create(VideoResult::kEventName, [](ov::EventCustom* event) {
        const auto code = VideoResult::codeOf(event);
        // Results 1 and 0 followed by an event without a code give "1 0 none".
        videoCodes += (videoCodes.empty() ? "" : " ") + (code ? std::to_string(*code) : std::string("none"));
    });
    ov::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
}

JNIEXPORT jstring JNICALL Java_ovindo_test_Probe_videoResults(JNIEnv* env, jclass) { return text(env, videoCodes); }

// The returned id is the one to pass to audioState. The characters are borrowed from the JVM and
// released only after play2d has used them.
JNIEXPORT jint JNICALL Java_ovindo_test_Probe_playLoop(JNIEnv* env, jclass, jstring file)
{
    const char* chars = env->GetStringUTFChars(file, nullptr);
    const int id = ov::AudioEngine::play2d(chars, true, 1.0f);
    env->ReleaseStringUTFChars(file, chars);
    return id;
}

// The enum crosses as its plain number, so the Java side depends on the order of the AudioState
// values.
JNIEXPORT jint JNICALL Java_ovindo_test_Probe_audioState(JNIEnv*, jclass, jint id)
{
    return static_cast<jint>(ov::AudioEngine::getState(id));
}

JNIEXPORT jboolean JNICALL Java_ovindo_test_Probe_directorEnded(JNIEnv*, jclass)
{
    return ov::Director::getInstance()->hasEnded() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_ovindo_test_Probe_directorAnimating(JNIEnv*, jclass)
{
    return ov::Director::getInstance()->isAnimating() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jlong JNICALL Java_ovindo_test_Probe_totalFrames(JNIEnv*, jclass)
{
    return static_cast<jlong>(ov::Director::getInstance()->getTotalFrames());
}

// Gives an empty string when there is no first layer, so the caller need not handle a null layer.
JNIEXPORT jstring JNICALL Java_ovindo_test_Probe_runningLayer(JNIEnv* env, jclass)
{
    ov::Node* layer = firstLayer();
    return text(env, layer ? layer->getClassName() : "");
}

} // extern "C"
