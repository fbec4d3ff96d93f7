#pragma once
// The engine's door to the app's host side: look up a static host method by class path, name
// and JNI signature, and call it. Without a backend there is no host: nothing is found.

#include "platform/NativeArgument.h"
#include "platform/NativeBackend.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace ov {

class NativeInterface final {
public:
    /// The process-wide interface.
    static NativeInterface* getInstance();

    /// Installs the backend (nullptr: no host at all).
    void setBackend(std::unique_ptr<NativeBackend> backend) { backend_ = std::move(backend); }
    /// The backend in use, or nullptr (owned by the interface).
    NativeBackend* getBackend() const { return backend_.get(); }

    /// True when the host has the static method (see NativeBackend::findStaticMethod).
    bool findStaticMethod(const std::string& className, const std::string& methodName, const std::string& signature);
    /// Calls a static void host method with arguments already packed; false when not called.
    bool callStaticVoidMethodWithArguments(const std::string& className, const std::string& methodName,
                                           const std::string& signature, const std::vector<NativeArgument>& arguments);
    /// Calls a static void host method; each argument is an int, bool, float or text.
    template <class... Args>
    bool callStaticVoidMethod(const std::string& className, const std::string& methodName, const std::string& signature,
                              Args&&... args)
    {
        return callStaticVoidMethodWithArguments(className, methodName, signature,
                                                 std::vector<NativeArgument>{toArgument(args)...});
    }

    /// Splits a JNI method signature such as "(ILjava/lang/String;)V" into its parameter type
    /// descriptors ("I", "Ljava/lang/String;") and its return descriptor ("V"); false when the
    /// signature is malformed.
    static bool parseSignature(const std::string& signature, std::vector<std::string>& parameters,
                               std::string& returnType);
    /// True when `arguments` fit the parameters of `signature` (texts for java/lang/String).
    static bool argumentsMatch(const std::string& signature, const std::vector<NativeArgument>& arguments);

private:
    NativeInterface() = default;

    template <class T> static NativeArgument toArgument(const T& value)
    {
        if constexpr (std::is_same_v<T, bool>) {
            return NativeArgument(value);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return NativeArgument(static_cast<int>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            return NativeArgument(static_cast<float>(value));
        } else {
            return NativeArgument(std::string(value));
        }
    }

    std::unique_ptr<NativeBackend> backend_;
};

} // namespace ov
