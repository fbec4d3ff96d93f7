#pragma once
// Actions change a node over game time. The action manager steps every running action once a
// frame with the frame's dt; an action of d seconds is done after d seconds of unpaused frames.
// Composite actions hand the time left over when a part ends to the next part in the same frame.

#include "core/Ref.h"

namespace ov {

class Node;

/// Slack when comparing accumulated frame times with durations, in seconds (far below a frame).
constexpr double kTimeTolerance = 1e-5;

class Action : public Ref {
public:
    /// Tag of an action that was given none.
    static constexpr int kInvalidTag = -1;

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// The node the action runs on (nullptr before start and after stop); not owned.
    Node* getTarget() const { return target_; }
    virtual bool isDone() const;
    /// Binds the action to `target` and records its starting state.
    virtual void startWithTarget(Node* target);
    /// Ends the action (called once when it finishes or is removed); the target is forgotten.
    virtual void stop();
    /// Advances by `dt` seconds of game time.
    virtual void step(float dt) = 0;
    /// Advances by `dt` seconds like step() and returns isDone() afterwards: the action manager's
    /// one call a frame. Leaf intervals override it to do both without further virtual calls.
    virtual bool stepFrame(float dt);
    /// Applies progress `t` in 0..1.
    virtual void update(float t);
    /// A fresh, unstarted copy.
    virtual Action* clone() const = 0;

protected:
    Action() = default;
    ~Action() override = default;

    Node* target_ = nullptr; // not owned: the action manager drops actions of a node before it dies

private:
    friend class ActionManager;
    int tag_ = kInvalidTag;
};

/// An action with a known duration.
class FiniteTimeAction : public Action {
public:
    /// Duration in seconds.
    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    /// Advances by `dt` seconds; returns the time left over once the action is done (0 otherwise).
    virtual double advance(double dt) = 0;
    void step(float dt) final { advance(dt); }
    FiniteTimeAction* clone() const override = 0;

protected:
    float duration_ = 0;
};

/// An action spread over its duration: update(t) receives elapsed / duration.
class ActionInterval : public FiniteTimeAction {
public:
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    double advance(double dt) override;
    /// Seconds since the start.
    double getElapsed() const { return elapsed_; }
    ActionInterval* clone() const override = 0;

protected:
    bool initWithDuration(float seconds);
    /// True once the clock has reached the duration (within the tolerance).
    bool reachedEnd() const { return elapsed_ + kTimeTolerance >= duration_; }
    /// What update() receives: elapsed / duration, snapped to 1 at the end.
    float progress() const
    {
        if (reachedEnd() || duration_ <= 0) return 1.0f;
        double t = elapsed_ / duration_;
        return static_cast<float>(t < 1.0 ? t : 1.0);
    }
    /// stepFrame() of a leaf interval: advance() and isDone() in one, with `apply` the leaf's
    /// update (a final class calls its own directly).
    template <class Apply> bool stepLeaf(float dt, Apply apply)
    {
        elapsed_ += dt;
        apply(progress());
        return reachedEnd();
    }
    double elapsed_ = 0;
};

/// An action that happens at once, in the frame it is reached.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    double advance(double dt) override;
    ActionInstant* clone() const override = 0;

protected:
    bool done_ = false;
};

} // namespace ov
