/*
 * Forwards host calls to the installed backend and parses JNI method signatures for checking
 * arguments. Lookups and calls answer false while no backend is set. parseSignature walks the text
 * with a single position that readDescriptor moves past each type, and argumentsMatch compares the
 * resulting descriptors with the packed arguments one by one.
 */
#include "platform/NativeInterface.h"

namespace ov {

namespace {

constexpr const char* kStringDescriptor = "Ljava/lang/String;";

/// Reads one type descriptor of `signature` at `pos` into `out`; false when malformed.
bool readDescriptor(const std::string& signature, size_t& pos, std::string& out, bool allowVoid)
{
    // Stays in front of any '[' so that an array type such as "[[I" is returned whole, brackets
    // included.
    size_t start = pos;
    while (pos < signature.size() && signature[pos] == '[') ++pos;
    // Reached when the text ends, or ends after brackets with no element type.
    if (pos >= signature.size()) return false;
    char c = signature[pos];
    switch (c) {
    case 'Z':
    case 'B':
    case 'C':
    case 'S':
    case 'I':
    case 'J':
    case 'F':
    case 'D': ++pos; break;
    case 'V':
        // void only as a whole return type, never as an array element
        if (!allowVoid || pos != start) return false;
        ++pos;
        break;
    case 'L': {
        size_t end = signature.find(';', pos);
        // A class type needs its closing ';' and at least one character before it, so "L;" is
        // malformed.
        if (end == std::string::npos || end == pos + 1) return false;
        pos = end + 1;
        break;
    }
    default: return false;
    }
    out = signature.substr(start, pos - start);
    return true;
}

// Only the four types a NativeArgument can hold ever match. Descriptors such as "J" or "[I" parse
// correctly but fit no argument, so argumentsMatch refuses a signature that takes them.
bool matches(const std::string& descriptor, const NativeArgument& argument)
{
    if (descriptor == "I") return std::holds_alternative<int>(argument);
    if (descriptor == "Z") return std::holds_alternative<bool>(argument);
    if (descriptor == "F") return std::holds_alternative<float>(argument);
    if (descriptor == kStringDescriptor) return std::holds_alternative<std::string>(argument);
    return false;
}

} // namespace

NativeInterface* NativeInterface::getInstance()
{
    static NativeInterface instance;
    return &instance;
}

bool NativeInterface::findStaticMethod(const std::string& className, const std::string& methodName,
                                       const std::string& signature)
{
    // The null test short-circuits, so a missing backend reads as a missing method.
    return backend_ && backend_->findStaticMethod(className, methodName, signature);
}

bool NativeInterface::callStaticVoidMethodWithArguments(const std::string& className, const std::string& methodName,
                                                        const std::string& signature,
                                                        const std::vector<NativeArgument>& arguments)
{
    return backend_ && backend_->callStaticVoidMethod(className, methodName, signature, arguments);
}

bool NativeInterface::parseSignature(const std::string& signature, std::vector<std::string>& parameters,
                                     std::string& returnType)
{
    // Both outputs are reset first, but a failure further on can leave parameters partly filled;
    // use them only when the result is true.
    parameters.clear();
    returnType.clear();
    if (signature.empty() || signature[0] != '(') return false;
    size_t pos = 1;
    while (pos < signature.size() && signature[pos] != ')') {
        std::string descriptor;
        // Void is not allowed here, which rejects "(V)V".
        if (!readDescriptor(signature, pos, descriptor, false)) return false;
        parameters.push_back(std::move(descriptor));
    }
    // The loop ended because the text ran out, not at a ')'.
    if (pos >= signature.size()) return false;
    ++pos; // ')'
    if (!readDescriptor(signature, pos, returnType, true)) return false;
    // Rejects trailing text such as "()VV". For "(I[F)V" the parameters are "I" and "[F", the
    // return type is "V", and pos ends at 6, the full length.
    return pos == signature.size();
}

bool NativeInterface::argumentsMatch(const std::string& signature, const std::vector<NativeArgument>& arguments)
{
    std::vector<std::string> parameters;
    std::string returnType;
    // Equal counts are required before the loop, which uses one index for both lists.
    if (!parseSignature(signature, parameters, returnType) || parameters.size() != arguments.size()) return false;
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (!matches(parameters[i], arguments[i])) return false;
    }
    return true;
}

} // namespace ov
