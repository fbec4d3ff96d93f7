/*
 * Keeps host functions in a map keyed by class, method and signature text. Registration admits
 * only well-formed void signatures; a call looks up the same three strings, checks the argument
 * types and then runs the function. Because the signature is part of the key, overloads of one
 * method name can coexist.
 */
#include "platform/DesktopNativeBackend.h"

#include "core/Log.h"
#include "platform/NativeInterface.h"

namespace ov {

bool DesktopNativeBackend::registerStaticMethod(const std::string& className, const std::string& methodName,
                                                const std::string& signature, Method method)
{
    std::vector<std::string> parameters;
    std::string returnType;
    // parseSignature fills returnType, so it has to run first: "(I)I" parses but is refused for
    // returning "I". An empty function is refused too, since invoking it later would throw.
    if (!NativeInterface::parseSignature(signature, parameters, returnType) || returnType != "V" || !method) {
        log("native: cannot register %s.%s with signature '%s'", className.c_str(), methodName.c_str(),
            signature.c_str());
        return false;
    }
    methods_[Key(className, methodName, signature)] = std::move(method);
    return true;
}

void DesktopNativeBackend::unregisterClass(const std::string& className)
{
    for (auto it = methods_.begin(); it != methods_.end();) {
        if (std::get<0>(it->first) == className) {
            // erase() invalidates the iterator and returns the next one, so only the other branch
            // advances.
            it = methods_.erase(it);
        } else {
            ++it;
        }
    }
}

bool DesktopNativeBackend::findStaticMethod(const std::string& className, const std::string& methodName,
                                            const std::string& signature)
{
    return methods_.count(Key(className, methodName, signature)) != 0;
}

bool DesktopNativeBackend::callStaticVoidMethod(const std::string& className, const std::string& methodName,
                                                const std::string& signature,
                                                const std::vector<NativeArgument>& arguments)
{
    auto it = methods_.find(Key(className, methodName, signature));
    // A missing method is reported by the result alone; mismatched arguments are also logged.
    if (it == methods_.end()) return false;
    if (!NativeInterface::argumentsMatch(signature, arguments)) {
        log("native: arguments do not fit %s.%s%s; not called", className.c_str(), methodName.c_str(),
            signature.c_str());
        return false;
    }
    // A copy: the method may register or unregister methods while it runs.
    Method method = it->second;
    method(arguments);
    return true;
}

} // namespace ov
