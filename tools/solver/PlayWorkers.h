#pragma once
// Forked worker processes that play levels in-process (`playInSession`), one play at a time each:
// the engine's director and caches are one per process, so each worker has its own copy of them,
// made at the fork from a parent that has its atlases loaded. A request and its result go over a
// pair of pipes; `play(i, ...)` blocks until worker i has answered, and may be called from one
// thread per worker at once. A worker that dies gives End::Failed and is not used again.

#include "tools/solver/HostPlay.h"

#include <sys/types.h>

#include <string>
#include <vector>

class PlayWorkers final {
public:
    /// Forks `count` workers. Call before any other thread is started, after `prepareSessionPlay`.
    explicit PlayWorkers(int count);
    /// Ends the workers (their pipes close) and waits for them.
    ~PlayWorkers();
    PlayWorkers(const PlayWorkers&) = delete;
    PlayWorkers& operator=(const PlayWorkers&) = delete;

    int count() const { return int(workers_.size()); }
    /// Plays `request` in worker `index`; a script the play cannot follow gives End::Failed with
    /// the reason in `error`.
    PlayResult play(int index, const PlayRequest& request, std::string* error = nullptr);
    /// Plays every request, spread over all the workers at once (one thread each); the results in
    /// the requests' order.
    std::vector<PlayResult> playAll(const std::vector<PlayRequest>& requests);

private:
    struct Worker {
        pid_t pid = -1;
        int toWorker = -1;
        int fromWorker = -1;
    };
    std::vector<Worker> workers_;
};
