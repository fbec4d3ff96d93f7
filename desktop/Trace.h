#pragma once
// The run's trace: one line per observable event, `<t> <kind> <detail>`, t in seconds of game
// time with three decimals.

#include <cstdio>
#include <functional>
#include <string>

namespace ov {

class Trace final {
public:
    /// Reads the host's clock, in seconds of game time.
    using Clock = std::function<double()>;

    Trace() = default;
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    /// Starts writing to `path` ("-" = standard output); false when it cannot be opened.
    bool open(const std::string& path, Clock clock);
    /// True while lines are written somewhere.
    bool isOpen() const { return file_ != nullptr; }
    /// Writes `<t> kind detail` (no detail: `<t> kind`); line breaks in `detail` are escaped.
    void write(const std::string& kind, const std::string& detail = "");
    /// Writes the `end` line and closes.
    void close();
    /// True when a line could not be written or the file not closed (a full disk): the trace
    /// is incomplete.
    bool hasFailed() const { return failed_; }

    /// "0.000"-style text of `seconds`, as every trace line starts.
    static std::string formatTime(double seconds);

private:
    std::FILE* file_ = nullptr;
    bool ownsFile_ = false;
    bool failed_ = false;
    Clock clock_;
};

} // namespace ov
