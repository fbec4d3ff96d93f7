#include "platform/jni/JniNativeBackend.h"

#include "core/Log.h"
#include "platform/NativeInterface.h"

#include <memory>

namespace ov {

namespace {

/// The JNI version the library asks for (present on every Android and desktop VM in use).
constexpr jint kJniVersion = JNI_VERSION_1_6;

JavaVM* capturedVm = nullptr;

/// Clears a pending Java exception (a failed lookup raises one); true when there was one.
bool clearPendingException(JNIEnv* env)
{
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

} // namespace

JniNativeBackend::JniNativeBackend(JavaVM* vm) : vm_(vm) {}

void JniNativeBackend::install(JavaVM* vm)
{
    capturedVm = vm;
    NativeInterface::getInstance()->setBackend(vm ? std::make_unique<JniNativeBackend>(vm) : nullptr);
}

JavaVM* JniNativeBackend::getJavaVM() { return capturedVm; }

JNIEnv* JniNativeBackend::environment() const
{
    if (!vm_) return nullptr;
    void* env = nullptr;
    const jint state = vm_->GetEnv(&env, kJniVersion);
    if (state == JNI_OK) return static_cast<JNIEnv*>(env);
    if (state != JNI_EDETACHED) {
        ov::log("jni: the VM does not offer JNI version 1.6");
        return nullptr;
    }
    // A thread the VM has not seen yet (the render thread of a native host) joins it for good:
    // the game calls from the same thread for the rest of its life.
    if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        ov::log("jni: cannot attach the thread to the VM");
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

bool JniNativeBackend::lookUp(JNIEnv* env, const std::string& className, const std::string& methodName,
                              const std::string& signature, jclass* classRef, jmethodID* method) const
{
    jclass found = env->FindClass(className.c_str());
    if (!found || clearPendingException(env)) {
        clearPendingException(env);
        return false;
    }
    jmethodID id = env->GetStaticMethodID(found, methodName.c_str(), signature.c_str());
    if (!id || clearPendingException(env)) {
        clearPendingException(env);
        env->DeleteLocalRef(found);
        return false;
    }
    *classRef = found;
    *method = id;
    return true;
}

bool JniNativeBackend::findStaticMethod(const std::string& className, const std::string& methodName,
                                        const std::string& signature)
{
    JNIEnv* env = environment();
    if (!env) return false;
    jclass classRef = nullptr;
    jmethodID method = nullptr;
    if (!lookUp(env, className, methodName, signature, &classRef, &method)) return false;
    env->DeleteLocalRef(classRef);
    return true;
}

bool JniNativeBackend::callStaticVoidMethod(const std::string& className, const std::string& methodName,
                                            const std::string& signature, const std::vector<NativeArgument>& arguments)
{
    if (!NativeInterface::argumentsMatch(signature, arguments)) return false;
    JNIEnv* env = environment();
    if (!env) return false;
    jclass classRef = nullptr;
    jmethodID method = nullptr;
    if (!lookUp(env, className, methodName, signature, &classRef, &method)) return false;

    std::vector<jvalue> values(arguments.size());
    std::vector<jobject> texts;
    bool packed = true;
    for (size_t i = 0; i < arguments.size() && packed; ++i) {
        const NativeArgument& argument = arguments[i];
        if (const int* number = std::get_if<int>(&argument)) {
            values[i].i = *number;
        } else if (const bool* flag = std::get_if<bool>(&argument)) {
            values[i].z = *flag ? JNI_TRUE : JNI_FALSE;
        } else if (const float* real = std::get_if<float>(&argument)) {
            values[i].f = *real;
        } else {
            jstring text = env->NewStringUTF(std::get<std::string>(argument).c_str());
            packed = text != nullptr && !clearPendingException(env);
            values[i].l = text;
            if (text) texts.push_back(text);
        }
    }
    if (packed) {
        env->CallStaticVoidMethodA(classRef, method, values.data());
        // An exception thrown by the host method must not travel on into the game's next JNI call.
        if (clearPendingException(env)) ov::log("jni: %s.%s threw an exception", className.c_str(), methodName.c_str());
    }
    for (jobject text : texts) env->DeleteLocalRef(text);
    env->DeleteLocalRef(classRef);
    return packed;
}

} // namespace ov
