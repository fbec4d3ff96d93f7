#pragma once
// Timers in game time: per-frame updates, one-shot timers after a delay and repeating timers.
// A timer bound to a node fires only while the node runs (in the running scene, not paused);
// the director's pause stops them all. Timers added during a frame first count time in the next.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ov {

class Node;

/// Call-back of a timer: the seconds since it last fired (or since it was scheduled).
using SchedulerCallback = std::function<void(float dt)>;

class Scheduler final {
public:
    /// Repeat count of a timer that never stops.
    static constexpr unsigned kRepeatForever = 0xffffffffu;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Calls `callback` every `interval` seconds (0: every frame), `repeat` more times after the
    /// first (kRepeatForever: no end), the first time after `delay` seconds (or after `interval`
    /// when there is no delay). `target` (may be nullptr: not bound to a node) and `key` name the
    /// timer; scheduling an existing name again replaces its settings.
    void schedule(SchedulerCallback callback, Node* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    /// Every frame, forever.
    void schedule(SchedulerCallback callback, Node* target, float interval, bool paused, const std::string& key);
    /// No effect when there is no such timer.
    void unschedule(const std::string& key, Node* target);
    void unscheduleAllForTarget(Node* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const Node* target) const;
    /// Stops / restarts the timers of `target` (a separate switch from the node's pause).
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    /// Game seconds per second of frame time (default 1).
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }
    /// Runs due timers; `dt` in seconds.
    void update(float dt);
    /// Number of live timers.
    size_t timerCount() const;

private:
    struct Timer {
        SchedulerCallback callback;
        Node* target; // not owned: a node unschedules its timers before it dies
        std::string key;
        double interval;
        double delay;
        double elapsed;
        unsigned repeat;
        unsigned fired;
        bool waitingDelay;
        bool paused;
        bool dead;
    };
    Timer* find(const std::string& key, const Node* target);
    void kill(size_t index);
    void compact();

    // Boxed so that a call-back keeps its address while it adds timers.
    std::vector<std::unique_ptr<Timer>> timers_;
    std::unordered_map<const Node*, unsigned> countByTarget_;
    float timeScale_ = 1;
    bool updating_ = false;
    bool needsCompact_ = false;
};

} // namespace ov
