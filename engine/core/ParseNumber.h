#pragma once
// Reading a decimal number out of a text, the same on every standard library.

namespace ov {

/// Reads the longest decimal number at the start of [first, last) as std::from_chars does
/// (no leading space or '+', no hexadecimal), rounded correctly. Returns the end of what it read,
/// or nullptr when the text does not start with a number; `value` is set only on success.
const char* parseDouble(const char* first, const char* last, double& value);

} // namespace ov
