/*
 * Runs timed call-backs from one list, which update() advances by the scaled frame time. A timer
 * is known by its key and target together, and countByTarget_ holds the number of live timers per
 * target. Removing a timer only marks it dead while updating_ is set; compact() takes it out once
 * no loop is walking the list, so indices and Timer pointers stay valid while call-backs run.
 */
#include "runtime/Scheduler.h"

#include "action/Action.h"
#include "scene/Node.h"

#include <algorithm>

namespace ov {

namespace {
/// A timer fires at most this often in one frame, however long the frame was.
constexpr int kMaxFiresPerFrame = 64;
} // namespace

Scheduler::Timer* Scheduler::find(const std::string& key, const Node* target)
{
    for (auto& timer : timers_) {
        if (!timer->dead && timer->target == target && timer->key == key) return timer.get();
    }
    return nullptr;
}

void Scheduler::schedule(SchedulerCallback callback, Node* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key)
{
    // An empty call-back is refused before the search, so a timer already using this name carries
    // on.
    if (!callback) return;
    // A new timer replaces one of the same name; the old one may be running its call-back now,
    // so it is retired rather than overwritten.
    for (size_t i = 0; i < timers_.size(); ++i) {
        const Timer& t = *timers_[i];
        if (!t.dead && t.target == target && t.key == key) {
            // Outside an update this compacts the list at once and `t` dangles, so the loop must
            // stop here.
            kill(i);
            break;
        }
    }
    auto timer = std::make_unique<Timer>();
    timer->callback = std::move(callback);
    timer->target = target;
    timer->key = key;
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->elapsed = 0;
    timer->repeat = repeat;
    timer->fired = 0;
    timer->waitingDelay = delay > 0;
    timer->paused = paused;
    timer->dead = false;
    timers_.push_back(std::move(timer));
    ++countByTarget_[target];
}

void Scheduler::schedule(SchedulerCallback callback, Node* target, float interval, bool paused, const std::string& key)
{
    schedule(std::move(callback), target, interval, kRepeatForever, 0, paused, key);
}

void Scheduler::kill(size_t index)
{
    Timer& timer = *timers_[index];
    if (timer.dead) return;
    timer.dead = true;
    auto count = countByTarget_.find(timer.target);
    // The entry goes when the count reaches zero, which lets unscheduleAllForTarget() return early
    // for a target without live timers.
    if (count != countByTarget_.end() && --count->second == 0) countByTarget_.erase(count);
    needsCompact_ = true;
    if (!updating_) compact();
}

void Scheduler::compact()
{
    // timers_ and needsCompact_ are already settled when `dead` is destroyed, so a nested kill()
    // can compact again.
    std::vector<std::unique_ptr<Timer>> dead;
    auto live = std::stable_partition(timers_.begin(), timers_.end(), [](const auto& t) { return !t->dead; });
    dead.assign(std::make_move_iterator(live), std::make_move_iterator(timers_.end()));
    timers_.erase(live, timers_.end());
    needsCompact_ = false;
    // `dead` goes last: the call-backs' captures may let go of nodes that unschedule in turn.
}

void Scheduler::unschedule(const std::string& key, Node* target)
{
    for (size_t i = 0; i < timers_.size(); ++i) {
        const Timer& t = *timers_[i];
        if (!t.dead && t.target == target && t.key == key) {
            kill(i);
            return;
        }
    }
}

void Scheduler::unscheduleAllForTarget(Node* target)
{
    if (countByTarget_.find(target) == countByTarget_.end()) return;
    bool wasUpdating = updating_;
    // Holds back the compaction in kill(), which would shift later timers down and make the loop
    // skip some. The old value is restored afterwards because this may run inside a call-back.
    updating_ = true;
    for (size_t i = 0; i < timers_.size(); ++i) {
        if (!timers_[i]->dead && timers_[i]->target == target) kill(i);
    }
    updating_ = wasUpdating;
    if (!updating_ && needsCompact_) compact();
}

void Scheduler::unscheduleAll()
{
    bool wasUpdating = updating_;
    updating_ = true;
    for (size_t i = 0; i < timers_.size(); ++i) {
        kill(i);
    }
    updating_ = wasUpdating;
    if (!updating_ && needsCompact_) compact();
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const
{
    return const_cast<Scheduler*>(this)->find(key, target) != nullptr;
}

void Scheduler::pauseTarget(Node* target)
{
    // Reaches only timers already in the list; one scheduled later starts with its own `paused`
    // argument.
    for (auto& t : timers_) {
        if (t->target == target) t->paused = true;
    }
}

void Scheduler::resumeTarget(Node* target)
{
    for (auto& t : timers_) {
        if (t->target == target) t->paused = false;
    }
}

void Scheduler::update(float frameDt)
{
    double dt = static_cast<double>(frameDt) * timeScale_;
    bool wasUpdating = updating_;
    updating_ = true;
    // Timers added by call-backs land behind `count` and start counting in the next frame.
    size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        Timer* timer = timers_[i].get();
        if (timer->dead || timer->paused || (timer->target != nullptr && !timer->target->isActive())) continue;
        timer->elapsed += dt;
        // Catches up after a long frame: interval 0.5 with 1.25 elapsed fires twice, passing 0.5
        // each time, and keeps 0.25 for the next frame. Past the limit, the rest of the backlog
        // also stays in `elapsed`.
        for (int fires = 0; fires < kMaxFiresPerFrame && !timer->dead; ++fires) {
            double due = timer->waitingDelay ? timer->delay : timer->interval;
            bool everyFrame = !timer->waitingDelay && timer->interval <= 0;
            if (!everyFrame && timer->elapsed + kTimeTolerance < due) break;
            float passed = static_cast<float>(everyFrame ? dt : due);
            timer->elapsed = everyFrame ? 0 : timer->elapsed - due;
            timer->waitingDelay = false;
            ++timer->fired;
            // `repeat` counts the calls after the first: with repeat 2, `fired` reaches 3 on the
            // third call and 3 > 2 ends it.
            bool last = timer->repeat != kRepeatForever && timer->fired > timer->repeat;
            // Killed before the call, so isScheduled() is already false for it inside its own
            // call-back.
            if (last) kill(i);
            // The timer stays allocated until the compaction after this loop.
            timer->callback(passed);
            if (everyFrame) break;
        }
    }
    updating_ = wasUpdating;
    if (!updating_ && needsCompact_) compact();
}

size_t Scheduler::timerCount() const
{
    return static_cast<size_t>(std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->dead; }));
}

} // namespace ov
