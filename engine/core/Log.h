#pragma once
// The debug log: single lines, no levels, no files. A sink can be installed (the desktop host
// copies every line into its trace); the default sink writes to stderr.

#include <functional>
#include <string>

namespace ov {

/// Writes one formatted debug line (printf format; no trailing newline needed).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Receives every log line. An empty function restores the stderr sink.
using LogSink = std::function<void(const std::string& line)>;
/// Installs `sink`; returns the previous one.
LogSink setLogSink(LogSink sink);

} // namespace ov
