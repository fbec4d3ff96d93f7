// The interval actions on a node's transform and colour.

#include "action/Actions.h"

#include "scene/Node.h"
#include "scene/ProgressTimer.h"

#include <cmath>

namespace ov {

namespace {

/// Degrees in a turn; the half turn decides the short way round.
constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;

// t is not limited, so an easing curve that rises above 1 carries the value past `to`.
float lerp(float from, float to, float t) { return from + (to - from) * t; }

// Blends in float, so a falling channel does not wrap below zero on the way: 200 to 100 at t =
// 0.25 gives 175. Rounding to nearest, not cutting off, lets the end value be met.
uint8_t lerpChannel(uint8_t from, uint8_t to, float t)
{
    return static_cast<uint8_t>(std::lround(lerp(static_cast<float>(from), static_cast<float>(to), t)));
}

/// new + init + autorelease for the actions below (their constructors are public).
template <class T, class Init> T* make(Init init)
{
    T* action = new T();
    init(*action);
    action->autorelease();
    return action;
}

} // namespace

// --- MoveBy / MoveTo ----------------------------------------------------------------------------

bool MoveBy::initWithDelta(float duration, const Vec2& delta)
{
    initWithDuration(duration);
    delta_ = delta;
    return true;
}

MoveBy* MoveBy::create(float duration, const Vec2& delta)
{
    return make<MoveBy>([&](MoveBy& a) { a.initWithDelta(duration, delta); });
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // previous_ is the position this action wrote last. Setting it to the current position keeps
    // the first move from seeing a shift that did not happen.
    start_ = previous_ = target->getPosition();
}

inline void MoveBy::move(float t)
{
    if (target_ == nullptr) return;
    // Whatever else moved the node since the last step (another move, a jump) is kept.
    Vec2 current = target_->getPosition();
    // Say a move by 100 from 0 wrote 50 at t = 0.5 and something else pushed the node to 60. The
    // difference of 10 goes into start_, so t = 0.6 gives 10 + 60 = 70 and both movements add up.
    start_ += current - previous_;
    Vec2 position = start_ + delta_ * t;
    target_->setPosition(position);
    previous_ = position;
}

void MoveBy::update(float t) { move(t); }

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    return make<MoveTo>([&](MoveTo& a) {
        // The delta stays zero until the start, because it depends on where the target stands
        // then.
        a.initWithDelta(duration, {});
        a.end_ = position;
    });
}

// Copies the end point and not delta_, which belongs to one particular run.
MoveTo* MoveTo::clone() const { return create(duration_, end_); }

bool MoveTo::stepFrame(float dt)
{
    // move does the same work as the inherited update, which an easing action calls directly, so
    // both routes give the same positions.
    return stepLeaf(dt, [this](float t) { move(t); });
}

void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    // Worked out anew at each start, so a repeat that begins at the end point has nothing left to
    // cover. Because move keeps outside shifts, a node pushed by 10 during the run also lands 10
    // past end_.
    delta_ = end_ - target->getPosition();
}

// --- rotation -----------------------------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees)
{
    return make<RotateTo>([&](RotateTo& a) {
        a.initWithDuration(duration);
        a.end_ = degrees;
    });
}

RotateTo* RotateTo::clone() const { return create(duration_, end_); }

bool RotateTo::stepFrame(float dt)
{
    return stepLeaf(dt, [this](float t) { update(t); });
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Drops whole turns but keeps the sign, so start_ lies between -360 and 360. The first update
    // may therefore write an angle that differs from the node's own by full turns and looks the
    // same.
    start_ = std::fmod(target->getRotation(), kFullTurn);
    diff_ = end_ - start_;
    // Going from 350 to 10 gives -340, which becomes +20: the node turns forward and ends at 370,
    // the same direction as 10. One correction is enough for an end_ between -180 and 180; a
    // larger end_ can leave more than half a turn.
    if (diff_ > kHalfTurn) diff_ -= kFullTurn;
    if (diff_ < -kHalfTurn) diff_ += kFullTurn;
}

void RotateTo::update(float t)
{
    if (target_ != nullptr) target_->setRotation(start_ + diff_ * t);
}

RotateBy* RotateBy::create(float duration, float degrees)
{
    return make<RotateBy>([&](RotateBy& a) {
        a.initWithDuration(duration);
        a.delta_ = degrees;
    });
}

RotateBy* RotateBy::clone() const { return create(duration_, delta_); }

bool RotateBy::stepFrame(float dt)
{
    return stepLeaf(dt, [this](float t) { update(t); });
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // No reduction to a single turn here, unlike RotateTo: a delta of 720 really spins the node
    // twice.
    start_ = target->getRotation();
}

void RotateBy::update(float t)
{
    if (target_ != nullptr) target_->setRotation(start_ + delta_ * t);
}

// --- scale --------------------------------------------------------------------------------------

bool ScaleTo::initWithScale(float duration, float scaleX, float scaleY)
{
    initWithDuration(duration);
    endX_ = scaleX;
    endY_ = scaleY;
    return true;
}

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    return make<ScaleTo>([&](ScaleTo& a) { a.initWithScale(duration, scaleX, scaleY); });
}

ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // The start scale is read here and not at creation, so an action waiting in a sequence begins
    // from whatever the earlier parts left.
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t)
{
    if (target_ != nullptr) target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY)
{
    return make<ScaleBy>([&](ScaleBy& a) {
        a.initWithScale(duration, scaleX, scaleY);
        // The factors are kept apart from endX_ and endY_, because each start overwrites those
        // with values for its target.
        a.byX_ = scaleX;
        a.byY_ = scaleY;
    });
}

// Must pass the factors: after a start endX_ holds a final scale, and using it as a factor would
// scale the copy wrongly.
ScaleBy* ScaleBy::clone() const { return create(duration_, byX_, byY_); }

bool ScaleBy::stepFrame(float dt)
{
    return stepLeaf(dt, [this](float t) { update(t); });
}

void ScaleBy::startWithTarget(Node* target)
{
    ScaleTo::startWithTarget(target);
    // Needs the start scale that ScaleTo::startWithTarget has just read. Factor 2 on a scale of
    // 1.5 ends at 3, and a repeat goes on from there to 6.
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

// --- opacity and colour -------------------------------------------------------------------------

bool FadeTo::initWithOpacity(float duration, uint8_t opacity)
{
    initWithDuration(duration);
    to_ = opacity;
    return true;
}

FadeTo* FadeTo::create(float duration, uint8_t opacity)
{
    return make<FadeTo>([&](FadeTo& a) { a.initWithOpacity(duration, opacity); });
}

FadeTo* FadeTo::clone() const { return create(duration_, to_); }

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Fades begin at the opacity the node has now. FadeIn does not set it to 0 first, so a node
    // that is already opaque shows no change.
    from_ = target->getOpacity();
}

void FadeTo::update(float t)
{
    if (target_ != nullptr) target_->setOpacity(lerpChannel(from_, to_, t));
}

FadeIn* FadeIn::create(float duration)
{
    constexpr uint8_t kOpaque = 255;
    return make<FadeIn>([&](FadeIn& a) { a.initWithOpacity(duration, kOpaque); });
}

FadeIn* FadeIn::clone() const { return create(duration_); }

bool FadeIn::stepFrame(float dt)
{
    return stepLeaf(dt, [this](float t) { update(t); });
}

FadeOut* FadeOut::create(float duration)
{
    return make<FadeOut>([&](FadeOut& a) { a.initWithOpacity(duration, 0); });
}

FadeOut* FadeOut::clone() const { return create(duration_); }

bool FadeOut::stepFrame(float dt)
{
    return stepLeaf(dt, [this](float t) { update(t); });
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue)
{
    return make<TintTo>([&](TintTo& a) {
        a.initWithDuration(duration);
        // Only the goal is set here; from_ is read from the target at the start, so one action can
        // be started again from another colour.
        a.to_ = {red, green, blue};
    });
}

TintTo* TintTo::clone() const { return create(duration_, to_.r, to_.g, to_.b); }

bool TintTo::stepFrame(float dt)
{
    return stepLeaf(dt, [this](float t) { update(t); });
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t)
{
    if (target_ == nullptr) return;
    // Each channel is blended and rounded by itself, all with the same t, so they arrive together.
    target_->setColor({lerpChannel(from_.r, to_.r, t), lerpChannel(from_.g, to_.g, t), lerpChannel(from_.b, to_.b, t)});
}

// --- skew and jumps -----------------------------------------------------------------------------

SkewTo* SkewTo::create(float duration, float skewX, float skewY)
{
    return make<SkewTo>([&](SkewTo& a) {
        a.initWithDuration(duration);
        a.endX_ = skewX;
        a.endY_ = skewY;
    });
}

SkewTo* SkewTo::clone() const { return create(duration_, endX_, endY_); }

bool SkewTo::stepFrame(float dt)
{
    return stepLeaf(dt, [this](float t) { update(t); });
}

void SkewTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // The angles are blended as they are, without RotateTo's search for the shorter way.
    startX_ = target->getSkewX();
    startY_ = target->getSkewY();
}

void SkewTo::update(float t)
{
    if (target_ == nullptr) return;
    target_->setSkewX(lerp(startX_, endX_, t));
    target_->setSkewY(lerp(startY_, endY_, t));
}

bool JumpBy::initWithJump(float duration, const Vec2& delta, float height, int jumps)
{
    initWithDuration(duration);
    delta_ = delta;
    height_ = height;
    // At least one jump: with zero the fraction in update would stay 0 and the node would slide
    // without leaving the ground.
    jumps_ = jumps > 0 ? jumps : 1;
    return true;
}

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps)
{
    return make<JumpBy>([&](JumpBy& a) { a.initWithJump(duration, delta, height, jumps); });
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }

void JumpBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t)
{
    if (target_ == nullptr) return;
    /// A hop's height at its middle is a quarter of this factor times the fraction squared.
    constexpr float kParabola = 4;
    // The fraction of the current hop. With 2 jumps and height 40, t = 0.25 gives hop 0.5 and a
    // lift of 40 * 4 * 0.5 * 0.5 = 40, the top of the first hop.
    float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // An easing curve can pass t above 1, where the fraction would begin another hop; the node
    // stays on its line instead.
    if (t >= 1) hop = 0;
    float lift = height_ * kParabola * hop * (1 - hop);
    Vec2 current = target_->getPosition();
    // Keeps movement from elsewhere, as MoveBy does. previous_ includes the lift, so the hop
    // itself is not taken for an outside shift.
    start_ += current - previous_;
    Vec2 position = start_ + Vec2(delta_.x * t, delta_.y * t + lift);
    target_->setPosition(position);
    previous_ = position;
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps)
{
    return make<JumpTo>([&](JumpTo& a) {
        // As in MoveTo, the delta is left zero and filled in at the start from the end point.
        a.initWithJump(duration, {}, height, jumps);
        a.end_ = position;
    });
}

JumpTo* JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }

bool JumpTo::stepFrame(float dt)
{
    return stepLeaf(dt, [this](float t) { update(t); });
}

void JumpTo::startWithTarget(Node* target)
{
    JumpBy::startWithTarget(target);
    // Set after JumpBy::startWithTarget has recorded the starting point, so start_ plus the whole
    // delta is exactly where the last hop lands.
    delta_ = end_ - target->getPosition();
}

// --- blink, progress, delay ---------------------------------------------------------------------

Blink* Blink::create(float duration, int times)
{
    return make<Blink>([&](Blink& a) {
        a.initWithDuration(duration);
        a.times_ = times > 0 ? times : 1;
    });
}

Blink* Blink::clone() const { return create(duration_, times_); }

bool Blink::stepFrame(float dt)
{
    return stepLeaf(dt, [this](float t) { update(t); });
}

void Blink::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Remembered for the end and for stop, since update overwrites the node's visibility all the
    // time.
    originalVisible_ = target->isVisible();
}

void Blink::update(float t)
{
    if (target_ == nullptr) return;
    if (t >= 1) {
        target_->setVisible(originalVisible_);
        return;
    }
    float slice = 1.0f / static_cast<float>(times_);
    // Each blink hides the node in its first half and shows it in the second. With 2 blinks a
    // slice is 0.5: t = 0.1 is hidden and t = 0.3 is shown. This ignores the original state, so a
    // hidden node flashes too.
    float within = std::fmod(t, slice);
    target_->setVisible(within > slice / 2);
}

void Blink::stop()
{
    // A blink broken off in its hidden half would otherwise leave the node invisible. It comes
    // before the base stop because it still needs target_.
    if (target_ != nullptr) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

ProgressTo* ProgressTo::create(float duration, float percent)
{
    return make<ProgressTo>([&](ProgressTo& a) {
        a.initWithDuration(duration);
        a.to_ = percent;
    });
}

ProgressTo* ProgressTo::clone() const { return create(duration_, to_); }

bool ProgressTo::stepFrame(float dt)
{
    return stepLeaf(dt, [this](float t) { update(t); });
}

void ProgressTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    // The 0 for other nodes is never used, as update only writes to a progress timer.
    from_ = timer != nullptr ? timer->getPercentage() : 0;
}

void ProgressTo::update(float t)
{
    // Only a progress timer has a percentage; on other nodes the action just takes its time.
    if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) timer->setPercentage(lerp(from_, to_, t));
}

DelayTime* DelayTime::create(float duration)
{
    // Nothing but a duration: it takes up time between the parts of a sequence, and its leftover
    // passes to the next part.
    return make<DelayTime>([&](DelayTime& a) { a.initWithDuration(duration); });
}

DelayTime* DelayTime::clone() const { return create(duration_); }

bool DelayTime::stepFrame(float dt)
{
    return stepLeaf(dt, [this](float t) { update(t); });
}

} // namespace ov
