#include "desktop/Trace.h"

#include <cmath>

namespace ov {

namespace {
constexpr size_t kTimeBuffer = 32;
} // namespace

Trace::~Trace()
{
    if (ownsFile_ && file_) std::fclose(file_);
}

bool Trace::open(const std::string& path, Clock clock)
{
    clock_ = std::move(clock);
    if (path == "-") {
        failed_ = false;
        file_ = stdout;
        ownsFile_ = false;
        return true;
    }
    failed_ = false;
    file_ = std::fopen(path.c_str(), "w");
    ownsFile_ = file_ != nullptr;
    return file_ != nullptr;
}

std::string Trace::formatTime(double seconds)
{
    char buffer[kTimeBuffer];
    // -0.000 would read oddly; the clock never goes below zero anyway.
    std::snprintf(buffer, sizeof buffer, "%.3f", std::fabs(seconds) < 0.0005 ? 0.0 : seconds);
    return buffer;
}

void Trace::write(const std::string& kind, const std::string& detail)
{
    if (!file_) return;
    std::string line = formatTime(clock_ ? clock_() : 0.0) + " " + kind;
    if (!detail.empty()) {
        line += ' ';
        for (char c : detail) {
            if (c == '\n') {
                line += "\\n";
            } else if (c != '\r') {
                line += c;
            }
        }
    }
    line += '\n';
    // A full disk shows at the flush at the latest; the run reports it at its end.
    if (std::fputs(line.c_str(), file_) == EOF || std::fflush(file_) != 0) failed_ = true;
}

void Trace::close()
{
    if (!file_) return;
    write("end");
    if (ownsFile_ && std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    ownsFile_ = false;
}

} // namespace ov
