#pragma once
// SIGTERM and SIGINT as a request to end the run: while an object of this class lives, either
// signal only sets a flag, which the host's frame looks at, so that the run finishes as it does
// when its window is closed (the settings flushed and dumped, the trace's `end` line). The window
// build gets the same from SDL, which turns both signals into a quit event.

#include <csignal>

namespace ov {

class StopSignals final {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    /// True once SIGTERM or SIGINT arrived since the object was made.
    static bool requested();

private:
    struct sigaction previousTerm_ {};
    struct sigaction previousInt_ {};
};

} // namespace ov
