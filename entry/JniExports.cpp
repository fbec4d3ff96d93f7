// The native methods the app's Java classes declare, exported under their JNI names, and the
// library's JNI_OnLoad, which captures the VM for the calls back into the host.
//
// Host classes and their natives:
//   ads/AdsMgr                                nativeVideoCompleted(int), nativeSoundStatusChange(int)
//   com/tavel/ovindo/Ovindo                   nativeExitGame()
//   com/tavel/ovindo/OvindoActivity           nativeStart(String dataDir, String resourceRoot),
//                                             nativeFrame(float dt), nativeTouchDown/Move/Up(int id,
//                                             float x, float y) in design points, nativeKeyReleased(int)
//                                             in engine key codes (Back = 6), nativePause(),
//                                             nativeResume(), nativeExitGame()
//   com/framework/common/ReplayVideo          nativegetStartScreenCallback() — accepted, no effect
//   com/framework/common/GooglePlayFunction   nativegetAchievementsCallback() — accepted, no effect

#include "assets/FileUtils.h"
#include "entry/HostCallbacks.h"
#include "platform/SettingsStore.h"
#include "platform/jni/JniNativeBackend.h"

#include <jni.h>

#include <string>

namespace {

/// A Java string as UTF-8 ("" for null).
std::string utf8(JNIEnv* env, jstring text)
{
    if (!text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) return {};
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    ov::JniNativeBackend::install(vm);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_ads_AdsMgr_nativeVideoCompleted(JNIEnv*, jclass, jint code)
{
    HostCallbacks::videoCompleted(code);
}

JNIEXPORT void JNICALL Java_ads_AdsMgr_nativeSoundStatusChange(JNIEnv*, jclass, jint status)
{
    HostCallbacks::soundStatusChange(status);
}

JNIEXPORT void JNICALL Java_com_tavel_ovindo_Ovindo_nativeExitGame(JNIEnv*, jclass) { HostCallbacks::exitGame(); }

JNIEXPORT void JNICALL Java_com_framework_common_ReplayVideo_nativegetStartScreenCallback(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL Java_com_framework_common_GooglePlayFunction_nativegetAchievementsCallback(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL Java_com_tavel_ovindo_OvindoActivity_nativeStart(JNIEnv* env, jclass, jstring dataDirectory,
                                                                        jstring resourceRoot)
{
    const std::string data = utf8(env, dataDirectory);
    if (!data.empty()) ov::SettingsStore::getInstance()->open(data);
    const std::string resources = utf8(env, resourceRoot);
    if (!resources.empty()) ov::FileUtils::getInstance()->addResourceRoot(resources);
    HostCallbacks::start();
}

JNIEXPORT void JNICALL Java_com_tavel_ovindo_OvindoActivity_nativeFrame(JNIEnv*, jclass, jfloat dt)
{
    HostCallbacks::frame(dt);
}

JNIEXPORT void JNICALL Java_com_tavel_ovindo_OvindoActivity_nativeTouchDown(JNIEnv*, jclass, jint id, jfloat x,
                                                                            jfloat y)
{
    HostCallbacks::touchDown(id, x, y);
}

JNIEXPORT void JNICALL Java_com_tavel_ovindo_OvindoActivity_nativeTouchMove(JNIEnv*, jclass, jint id, jfloat x,
                                                                            jfloat y)
{
    HostCallbacks::touchMove(id, x, y);
}

JNIEXPORT void JNICALL Java_com_tavel_ovindo_OvindoActivity_nativeTouchUp(JNIEnv*, jclass, jint id, jfloat x, jfloat y)
{
    HostCallbacks::touchUp(id, x, y);
}

JNIEXPORT void JNICALL Java_com_tavel_ovindo_OvindoActivity_nativeKeyReleased(JNIEnv*, jclass, jint keyCode)
{
    HostCallbacks::keyReleased(keyCode);
}

JNIEXPORT void JNICALL Java_com_tavel_ovindo_OvindoActivity_nativePause(JNIEnv*, jclass) { HostCallbacks::pause(); }

JNIEXPORT void JNICALL Java_com_tavel_ovindo_OvindoActivity_nativeResume(JNIEnv*, jclass) { HostCallbacks::resume(); }

JNIEXPORT void JNICALL Java_com_tavel_ovindo_OvindoActivity_nativeExitGame(JNIEnv*, jclass)
{
    HostCallbacks::exitGame();
}

} // extern "C"
