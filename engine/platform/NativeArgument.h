#pragma once
// One argument of a call into the host: the JNI types the game passes (I, Z, F,
// Ljava/lang/String;).

#include <string>
#include <variant>

namespace ov {

/// An int (I), a boolean (Z), a float (F) or a text (Ljava/lang/String;).
using NativeArgument = std::variant<int, bool, float, std::string>;

} // namespace ov
