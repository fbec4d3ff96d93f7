/*
 * Swaps in a handler that only sets a flag, and puts the previous handlers back on destruction.
 */
#include "desktop/StopSignals.h"

namespace ov {

namespace {

volatile std::sig_atomic_t stopRequested = 0;

extern "C" void noteStop(int) { stopRequested = 1; }

} // namespace

StopSignals::StopSignals()
{
    // Cleared before the handlers go in, so a signal arriving during setup still counts.
    stopRequested = 0;
    struct sigaction action {};
    action.sa_handler = noteStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &previousTerm_);
    sigaction(SIGINT, &action, &previousInt_);
}

StopSignals::~StopSignals()
{
    sigaction(SIGTERM, &previousTerm_, nullptr);
    sigaction(SIGINT, &previousInt_, nullptr);
}

bool StopSignals::requested() { return stopRequested != 0; }

} // namespace ov
