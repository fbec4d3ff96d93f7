#pragma once
// The native-interface backend of an app whose host side runs in a Java VM: static methods are
// looked up through JNI (FindClass, GetStaticMethodID) and called with CallStaticVoidMethodA.
// Every local reference taken here is released before returning, and a lookup that fails leaves
// no pending Java exception behind.

#include "platform/NativeBackend.h"

#include <jni.h>

namespace ov {

class JniNativeBackend final : public NativeBackend {
public:
    /// A backend calling into `vm` (not owned: the VM outlives the library).
    explicit JniNativeBackend(JavaVM* vm);

    bool findStaticMethod(const std::string& className, const std::string& methodName,
                          const std::string& signature) override;
    bool callStaticVoidMethod(const std::string& className, const std::string& methodName, const std::string& signature,
                              const std::vector<NativeArgument>& arguments) override;

    /// Remembers the VM that loaded the library and makes a JniNativeBackend the native
    /// interface's backend; called from JNI_OnLoad.
    static void install(JavaVM* vm);
    /// The VM captured by install(), or nullptr when no VM has loaded the library.
    static JavaVM* getJavaVM();

private:
    /// The JNI environment of the calling thread, attaching the thread when needed; nullptr
    /// when the VM refuses.
    JNIEnv* environment() const;
    /// Finds the class and the static method; on success the caller deletes `*classRef`.
    bool lookUp(JNIEnv* env, const std::string& className, const std::string& methodName, const std::string& signature,
                jclass* classRef, jmethodID* method) const;

    JavaVM* vm_;
};

} // namespace ov
