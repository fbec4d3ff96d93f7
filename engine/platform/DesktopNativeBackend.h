#pragma once
// The desktop stand-in for the app's host side: the host registers C++ functions under the
// class path, method name and JNI signature the game looks up.

#include "platform/NativeBackend.h"

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace ov {

class DesktopNativeBackend final : public NativeBackend {
public:
    /// A registered host method; receives the arguments, already checked against the signature.
    using Method = std::function<void(const std::vector<NativeArgument>& arguments)>;

    /// Registers (or replaces) `method` under `className`, `methodName` and `signature`.
    /// Returns false, registering nothing, when the signature is malformed or not void.
    bool registerStaticMethod(const std::string& className, const std::string& methodName, const std::string& signature,
                              Method method);
    /// Drops every method of `className` (the class then behaves as absent).
    void unregisterClass(const std::string& className);

    bool findStaticMethod(const std::string& className, const std::string& methodName,
                          const std::string& signature) override;
    bool callStaticVoidMethod(const std::string& className, const std::string& methodName, const std::string& signature,
                              const std::vector<NativeArgument>& arguments) override;

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    std::map<Key, Method> methods_;
};

} // namespace ov
