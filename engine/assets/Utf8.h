#pragma once
// Decoding UTF-8 text into code points.

#include <cstdint>
#include <string>
#include <vector>

namespace ov {

/// Code point standing in for a malformed byte sequence.
constexpr uint32_t kReplacementCodePoint = 0xFFFD;

/// The code points of `text`; each malformed or overlong sequence becomes U+FFFD.
std::vector<uint32_t> decodeUtf8(const std::string& text);

} // namespace ov
