#pragma once
// One typed value of the settings store.

#include <string>
#include <variant>

namespace ov {

/// A stored value: a boolean, a 32-bit integer or a text.
using SettingsValue = std::variant<bool, int, std::string>;

} // namespace ov
