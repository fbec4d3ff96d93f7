/*
 * Copies the text byte by byte into a new string, so a two-byte UTF-8 letter comes out as two
 * escapes.
 */
#include "core/Escape.h"

#include <cstdio>

namespace ov {

namespace {
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kLastPrintable = 0x7e;
constexpr size_t kEscapeBuffer = 5; ///< "\xHH" and the terminator
} // namespace

std::string escapedBytes(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Where char is signed, 0xC3 would otherwise reach %02X as a negative int and be cut to
        // \xFF.
        const auto byte = static_cast<unsigned char>(c);
        // Doubled so that a literal \x41 in the text cannot pass for an escape.
        if (byte == '\\') {
            out += "\\\\";
        } else if (byte < kFirstPrintable || byte > kLastPrintable) {
            char escape[kEscapeBuffer];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace ov
