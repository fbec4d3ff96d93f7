// Sequence, Spawn, Repeat and RepeatForever: they step their parts with exact game time, handing
// the time left over when one part ends to the next.

#include "action/Actions.h"

#include <algorithm>

namespace ov {

namespace {

// Drops null entries, so the loops over the parts need no null check, and holds a reference to
// each remaining part.
std::vector<RefPtr<FiniteTimeAction>> collect(const std::vector<FiniteTimeAction*>& actions)
{
    std::vector<RefPtr<FiniteTimeAction>> parts;
    for (FiniteTimeAction* action : actions) {
        if (action != nullptr) parts.emplace_back(action);
    }
    return parts;
}

// Copies each part, because a part carries its own target and progress and cannot serve two
// composites at once. The raw pointers are only for handing straight to create, where collect
// takes references.
std::vector<FiniteTimeAction*> clones(const std::vector<RefPtr<FiniteTimeAction>>& parts)
{
    std::vector<FiniteTimeAction*> copies;
    for (const auto& part : parts) copies.push_back(part->clone());
    return copies;
}

} // namespace

// --- Sequence -----------------------------------------------------------------------------------

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    auto* sequence = new Sequence();
    sequence->actions_ = collect(actions);
    float total = 0;
    for (const auto& part : sequence->actions_) total += part->getDuration();
    sequence->initWithDuration(total);
    sequence->autorelease();
    return sequence;
}

Sequence* Sequence::clone() const { return create(clones(actions_)); }

void Sequence::update(float t)
{
    // Turns progress into time and advances by the difference. With a duration of 2 s and 0.5 s
    // elapsed, t = 0.5 means a goal of 1 s and a step of 0.5 s. A t behind the time already
    // reached does nothing: a sequence cannot run backwards.
    double goal = static_cast<double>(t) * duration_;
    if (goal > elapsed_) advance(goal - elapsed_);
}

// Counts finished parts instead of comparing times, so rounding in the summed duration cannot cut
// off the last part. An empty sequence is done at once.
bool Sequence::isDone() const { return current_ >= actions_.size(); }

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop()
{
    // Only the part in progress needs stopping: earlier ones were stopped in advance and later
    // ones have not started. The target test skips a part that has already been stopped.
    if (current_ < actions_.size() && currentStarted_ && actions_[current_]->getTarget() != nullptr) {
        actions_[current_]->stop();
    }
    currentStarted_ = false;
    ActionInterval::stop();
}

// Returns the time not used, or 0 while a part still runs. For parts of 0.3 s and 0.5 s, a step of
// 0.4 s ends the first with 0.1 s left over, and the second starts and receives that 0.1 s in the
// same call.
double Sequence::advance(double dt)
{
    elapsed_ += dt;
    double remaining = dt;
    while (current_ < actions_.size()) {
        Node* target = target_;
        if (target == nullptr) return 0; // stopped by a call-back of a part
        // This reference keeps the part alive through its own advance and stop, whatever its
        // call-backs release.
        RefPtr<FiniteTimeAction> part = actions_[current_];
        if (!currentStarted_) {
            part->startWithTarget(target);
            currentStarted_ = true;
        }
        double leftover = part->advance(remaining);
        // The part may have run a call-back that stopped this sequence. stop has then dealt with
        // the part already, so current_ must not move on.
        if (target_ == nullptr) return 0;
        if (!part->isDone()) return 0;
        part->stop();
        currentStarted_ = false;
        ++current_;
        remaining = leftover;
    }
    return remaining;
}

// --- Spawn --------------------------------------------------------------------------------------

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    auto* spawn = new Spawn();
    spawn->actions_ = collect(actions);
    float longest = 0;
    for (const auto& part : spawn->actions_) longest = std::max(longest, part->getDuration());
    spawn->initWithDuration(longest);
    spawn->autorelease();
    return spawn;
}

Spawn* Spawn::clone() const { return create(clones(actions_)); }

void Spawn::update(float t)
{
    double goal = static_cast<double>(t) * duration_;
    if (goal > elapsed_) advance(goal - elapsed_);
}

bool Spawn::isDone() const
{
    // Before the first start running_ is empty and this yields true; the same holds for a spawn
    // without parts.
    return std::none_of(running_.begin(), running_.end(), [](bool r) { return r; });
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // The flags are set before the parts start, so a stop that comes during this loop finds them
    // at the right size.
    running_.assign(actions_.size(), true);
    for (const auto& part : actions_) part->startWithTarget(target);
}

void Spawn::stop()
{
    for (size_t i = 0; i < actions_.size(); ++i) {
        // The size test covers a stop before the first start, when running_ is still empty.
        if (i < running_.size() && running_[i] && actions_[i]->getTarget() != nullptr) actions_[i]->stop();
    }
    running_.assign(actions_.size(), false);
    ActionInterval::stop();
}

double Spawn::advance(double dt)
{
    elapsed_ += dt;
    double leftover = dt;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!running_[i]) continue;
        RefPtr<FiniteTimeAction> part = actions_[i];
        // Parts run side by side, so each gets the full dt and not what another left. Parts of 0.3
        // s and 0.5 s given 0.6 s leave 0.3 s and 0.1 s; the spawn returns 0.1 s.
        double partLeftover = part->advance(dt);
        if (target_ == nullptr) return 0;
        if (part->isDone()) {
            part->stop();
            running_[i] = false;
            leftover = std::min(leftover, partLeftover);
        } else {
            leftover = 0;
        }
    }
    // The spawn ends with its longest part: its leftover is the smallest one.
    return isDone() ? leftover : 0;
}

// --- Repeat -------------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times)
{
    if (action == nullptr) return nullptr;
    auto* repeat = new Repeat();
    repeat->inner_ = action;
    repeat->times_ = times;
    repeat->initWithDuration(action->getDuration() * static_cast<float>(times));
    repeat->autorelease();
    return repeat;
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

void Repeat::update(float t)
{
    double goal = static_cast<double>(t) * duration_;
    if (goal > elapsed_) advance(goal - elapsed_);
}

bool Repeat::isDone() const { return count_ >= times_; }

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    count_ = 0;
    // With zero times the inner action is never started, and isDone is true from the beginning.
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop()
{
    // After the last round count_ equals times_ and advance has already stopped the inner action,
    // so it is not stopped twice.
    if (count_ < times_ && inner_->getTarget() != nullptr) inner_->stop();
    ActionInterval::stop();
}

double Repeat::advance(double dt)
{
    elapsed_ += dt;
    double remaining = dt;
    while (count_ < times_) {
        Node* target = target_;
        if (target == nullptr) return 0;
        double leftover = inner_->advance(remaining);
        if (target_ == nullptr) return 0;
        if (!inner_->isDone()) return 0;
        inner_->stop();
        ++count_;
        // Restarts only if a round is left, so the inner action ends up stopped after the last
        // one. An inner action of 0.2 s repeated 3 times and given 0.5 s finishes two rounds and
        // enters the third with 0.1 s.
        if (count_ < times_) inner_->startWithTarget(target);
        remaining = leftover;
    }
    return remaining;
}

// --- RepeatForever ------------------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    if (action == nullptr) return nullptr;
    auto* repeat = new RepeatForever();
    repeat->inner_ = action;
    repeat->initWithDuration(action->getDuration());
    repeat->autorelease();
    return repeat;
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

void RepeatForever::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop()
{
    if (inner_->getTarget() != nullptr) inner_->stop();
    ActionInterval::stop();
}

// Returns 0 on every path, so it never hands time to a part that follows it in a sequence.
double RepeatForever::advance(double dt)
{
    elapsed_ += dt;
    double remaining = dt;
    // An inner action that takes no time would restart without end: it runs once a frame.
    bool takesTime = inner_->getDuration() > kTimeTolerance;
    do {
        Node* target = target_;
        if (target == nullptr) return 0;
        double leftover = inner_->advance(remaining);
        if (target_ == nullptr) return 0;
        if (!inner_->isDone()) return 0;
        inner_->stop();
        // Restarted at once, so the inner action is already running when the next step arrives.
        // With 0.25 s per round, a step of 0.6 s completes two rounds and puts 0.1 s into the
        // third.
        inner_->startWithTarget(target);
        remaining = leftover;
    } while (takesTime && remaining > 0);
    return 0;
}

} // namespace ov
