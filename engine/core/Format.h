#pragma once
// printf-style formatting into a std::string, for frame, sound and label names built from numbers.

#include <cstdio>
#include <string>

namespace ov {

/// `pattern` filled in with `args` as printf does; the whole text, however long.
template <class... Args> std::string format(const char* pattern, Args... args)
{
    if constexpr (sizeof...(Args) == 0) {
        return pattern;
    } else {
        const int length = std::snprintf(nullptr, 0, pattern, args...);
        if (length <= 0) return {};
        std::string text(static_cast<size_t>(length), '\0');
        std::snprintf(text.data(), text.size() + 1, pattern, args...);
        return text;
    }
}

} // namespace ov
