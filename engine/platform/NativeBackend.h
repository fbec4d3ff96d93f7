#pragma once
// Where calls into the app's host side go: the JVM on Android (engine/platform/jni), registered
// C++ functions on the desktop (DesktopNativeBackend).

#include "platform/NativeArgument.h"

#include <string>
#include <vector>

namespace ov {

class NativeBackend {
public:
    virtual ~NativeBackend() = default;

    /// True when the host has a static method `methodName` with JNI `signature` (e.g. "(I)V")
    /// in class `className` (a slash-separated class path such as "ads/AdsMgr").
    virtual bool findStaticMethod(const std::string& className, const std::string& methodName,
                                  const std::string& signature) = 0;
    /// Calls that static void method with `arguments`; false (nothing called) when it is missing
    /// or the arguments do not match the signature.
    virtual bool callStaticVoidMethod(const std::string& className, const std::string& methodName,
                                      const std::string& signature, const std::vector<NativeArgument>& arguments) = 0;
};

} // namespace ov
