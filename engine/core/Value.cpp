/*
 * Builds values through createAutoreleased, so a caller that keeps one past the next drain must
 * retain it.
 */
#include "core/Value.h"

#include <cstdlib>

namespace ov {

String* String::create(std::string text) { return createAutoreleased<String>(std::move(text)); }

// Parsing stops at the first non-digit: "12px" gives 12.
int String::intValue() const { return static_cast<int>(std::strtol(text_.c_str(), nullptr, 10)); }

Array* Array::create() { return createAutoreleased<Array>(); }

} // namespace ov
