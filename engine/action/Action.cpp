#include "action/Action.h"

#include <algorithm>

namespace ov {

bool Action::isDone() const { return true; }

void Action::startWithTarget(Node* target) { target_ = target; }

void Action::stop() { target_ = nullptr; }

void Action::update(float) {}

bool ActionInterval::initWithDuration(float seconds)
{
    duration_ = std::max(0.0f, seconds);
    return true;
}

bool ActionInterval::isDone() const { return elapsed_ + kTimeTolerance >= duration_; }

void ActionInterval::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    elapsed_ = 0;
}

double ActionInterval::advance(double dt)
{
    elapsed_ += dt;
    // The leaf intervals' own end test (composites override advance()).
    bool done = elapsed_ + kTimeTolerance >= duration_;
    // Snap to the end within the tolerance, so that the last frame lands exactly on it.
    float t = done || duration_ <= 0 ? 1.0f : static_cast<float>(std::min(1.0, elapsed_ / duration_));
    update(t);
    return done ? std::max(0.0, elapsed_ - duration_) : 0.0;
}

void ActionInstant::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    done_ = false;
}

double ActionInstant::advance(double dt)
{
    done_ = true;
    update(1);
    return dt;
}

} // namespace ov
