/*
 * Formats a printf-style message into one line of whatever length it needs and hands it to the
 * installed sink, or to stderr without one.
 */
#include "core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace ov {

namespace {
LogSink& currentSink()
{
    static LogSink sink;
    return sink;
}
} // namespace

void log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    // Measuring the length uses up an argument list, so it runs on a copy and leaves args intact
    // for the pass that writes.
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (length > 0) {
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        line.assign(buffer.data(), static_cast<size_t>(length));
    }
    va_end(args);
    while (!line.empty() && line.back() == '\n') line.pop_back();

    if (currentSink()) {
        currentSink()(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

LogSink setLogSink(LogSink sink)
{
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

} // namespace ov
