/*
 * Cuts long user text before escaping it, so the limit counts input bytes, not output characters.
 */
#include "desktop/Echo.h"

#include "core/Escape.h"

namespace ov {

namespace {
constexpr char kCutMark[] = "...";
} // namespace

std::string echoed(const std::string& text)
{
    if (text.size() <= kMaxEchoedBytes) return escapedBytes(text);
    return escapedBytes(text.substr(0, kMaxEchoedBytes)) + kCutMark;
}

} // namespace ov
