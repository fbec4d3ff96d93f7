#include "action/Action.h"

#include <algorithm>

namespace ov {

bool Action::isDone() const { return true; }

void Action::startWithTarget(Node* target) { target_ = target; }

void Action::stop() { target_ = nullptr; }

void Action::update(float) {}

bool Action::stepFrame(float dt)
{
    step(dt);
    return isDone();
}

bool ActionInterval::initWithDuration(float seconds)
{
    duration_ = std::max(0.0f, seconds);
    return true;
}

bool ActionInterval::isDone() const { return reachedEnd(); }

void ActionInterval::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    elapsed_ = 0;
}

double ActionInterval::advance(double dt)
{
    elapsed_ += dt;
    // The leaf intervals' own end test (composites override advance()).
    bool done = reachedEnd();
    // Snap to the end within the tolerance, so that the last frame lands exactly on it.
    update(progress());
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
