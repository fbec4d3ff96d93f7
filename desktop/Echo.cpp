/*
 * Makes user input fit for a message in one pass over its bytes, escaping as it copies.
 */
#include "desktop/Echo.h"

#include <cstdio>

namespace ov {

namespace {
constexpr char kCutMark[] = "...";
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kLastPrintable = 0x7e;
constexpr size_t kEscapeBuffer = 5; ///< "\xHH" and the terminator
} // namespace

std::string echoed(const std::string& text)
{
    std::string out;
    // The limit counts input bytes, not output: 80 control bytes become 320 characters, uncut,
    // while 81 letters become 80 and the mark.
    const size_t shown = text.size() > kMaxEchoedBytes ? kMaxEchoedBytes : text.size();
    for (size_t i = 0; i < shown; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\\') {
            out += "\\\\";
        } else if (byte < kFirstPrintable || byte > kLastPrintable) {
            char escape[kEscapeBuffer];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            out += escape;
        } else {
            out += static_cast<char>(byte);
        }
    }
    if (shown < text.size()) out += kCutMark;
    return out;
}

} // namespace ov
