#pragma once
// Every action the game uses: interval actions on the transform and the colour, instant
// actions, call-backs and the composites (sequence, spawn, repeat).

#include "action/Action.h"
#include "action/Animation.h"
#include "action/Ease.h"
#include "core/Color.h"
#include "core/Math.h"
#include "core/RefPtr.h"

#include <functional>
#include <vector>

namespace ov {

// --- interval actions ---------------------------------------------------------------------------

/// Moves by a distance in points. Moves running together add up.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    bool initWithDelta(float duration, const Vec2& delta);
    /// What update(t) does, for a direct call from a move's stepFrame().
    void move(float t);
    Vec2 delta_;
    Vec2 start_;
    Vec2 previous_;
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);
};

/// Moves to a position in the parent's space, in points.
class MoveTo final : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    MoveTo* clone() const override;
    bool stepFrame(float dt) override;
    void startWithTarget(Node* target) override;

private:
    Vec2 end_;
};

/// Turns to an angle in degrees clockwise, the short way round.
class RotateTo final : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    RotateTo* clone() const override;
    bool stepFrame(float dt) override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float end_ = 0, start_ = 0, diff_ = 0;
};

/// Turns by an angle in degrees clockwise.
class RotateBy final : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    RotateBy* clone() const override;
    bool stepFrame(float dt) override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float delta_ = 0, start_ = 0;
};

/// Scales to factors.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    bool initWithScale(float duration, float scaleX, float scaleY);
    float endX_ = 1, endY_ = 1, startX_ = 1, startY_ = 1;
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);
};

/// Scales by factors (multiplying the current scale).
class ScaleBy final : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    ScaleBy* clone() const override;
    bool stepFrame(float dt) override;
    void startWithTarget(Node* target) override;

private:
    float byX_ = 1, byY_ = 1;
};

/// Fades from the current opacity to `opacity` (0..255).
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    bool initWithOpacity(float duration, uint8_t opacity);
    uint8_t to_ = 255, from_ = 255;
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);
};

/// Fades from the current opacity to fully opaque.
class FadeIn final : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    bool stepFrame(float dt) override;
};

/// Fades from the current opacity to fully transparent.
class FadeOut final : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    bool stepFrame(float dt) override;
};

/// Tints from the current colour to a colour.
class TintTo final : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    TintTo* clone() const override;
    bool stepFrame(float dt) override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B to_, from_;
};

/// Skews to angles in degrees.
class SkewTo final : public ActionInterval {
public:
    static SkewTo* create(float duration, float skewX, float skewY);
    SkewTo* clone() const override;
    bool stepFrame(float dt) override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float endX_ = 0, endY_ = 0, startX_ = 0, startY_ = 0;
};

/// Jumps by a distance in `jumps` parabolic hops `height` points high. Adds up with moves.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    bool initWithJump(float duration, const Vec2& delta, float height, int jumps);
    Vec2 delta_, start_, previous_;
    float height_ = 0;
    int jumps_ = 1;
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);
};

/// Jumps to a position.
class JumpTo final : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override;
    bool stepFrame(float dt) override;
    void startWithTarget(Node* target) override;

private:
    Vec2 end_;
};

/// Blinks `times` times; the visibility is restored when it ends.
class Blink final : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    Blink* clone() const override;
    bool stepFrame(float dt) override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    int times_ = 1;
    bool originalVisible_ = true;
};

/// Runs a ProgressTimer from its current percentage to `percent` (0..100).
class ProgressTo final : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percent);
    ProgressTo* clone() const override;
    bool stepFrame(float dt) override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float to_ = 100, from_ = 0;
};

/// Waits.
class DelayTime final : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    bool stepFrame(float dt) override;
};

// --- instant actions ----------------------------------------------------------------------------

/// Calls a function.
class CallFunc final : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    CallFunc* clone() const override;
    void update(float t) override;

private:
    std::function<void()> function_;
};

/// Calls a function with the target node.
class CallFuncN final : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    CallFuncN* clone() const override;
    void update(float t) override;

private:
    std::function<void(Node*)> function_;
};

/// Removes the target from its parent, with clean-up.
class RemoveSelf final : public ActionInstant {
public:
    static RemoveSelf* create();
    RemoveSelf* clone() const override;
    void update(float t) override;
};

/// Makes the target visible.
class Show final : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override;
    void update(float t) override;
};

/// Makes the target invisible.
class Hide final : public ActionInstant {
public:
    static Hide* create();
    Hide* clone() const override;
    void update(float t) override;
};

/// Puts the target at a position.
class Place final : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    Place* clone() const override;
    void update(float t) override;

private:
    Vec2 position_;
};

// --- composites ---------------------------------------------------------------------------------

/// Runs actions one after the other; the next starts in the frame the previous one ends, with
/// the time left over, so instant actions in a row all happen in one frame.
class Sequence final : public ActionInterval {
public:
    /// nullptr entries are skipped.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    /// Sequence::create(a, b, ..., nullptr); nullptr entries are skipped.
    template <class... More> static Sequence* create(FiniteTimeAction* first, More... more)
    {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(more)...});
    }
    Sequence* clone() const override;
    bool isDone() const override;
    /// Drives the parts to `t` × duration (for easing a composite; time only moves forward).
    void update(float t) override;
    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    size_t current_ = 0;
    bool currentStarted_ = false;
};

/// Runs actions together; done when the longest is.
class Spawn final : public ActionInterval {
public:
    /// nullptr entries are skipped.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... More> static Spawn* create(FiniteTimeAction* first, More... more)
    {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(more)...});
    }
    Spawn* clone() const override;
    bool isDone() const override;
    /// Drives the parts to `t` × duration (for easing a composite; time only moves forward).
    void update(float t) override;
    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<bool> running_;
};

/// Runs an action `times` times in a row.
class Repeat final : public ActionInterval {
public:
    /// nullptr when `action` is nullptr.
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    Repeat* clone() const override;
    bool isDone() const override;
    /// Drives the parts to `t` × duration (for easing a composite; time only moves forward).
    void update(float t) override;
    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned count_ = 0;
};

/// Runs an action again and again until it is stopped.
class RepeatForever final : public ActionInterval {
public:
    /// nullptr when `action` is nullptr.
    static RepeatForever* create(ActionInterval* action);
    RepeatForever* clone() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;

private:
    RefPtr<ActionInterval> inner_;
};

} // namespace ov
