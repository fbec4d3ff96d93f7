/*
 * Reshapes the progress of interval actions. The curve functions turn linear progress into eased
 * progress, and ActionEase wraps an inner action, passes start and stop on to it and feeds it the
 * curve's value through update. The inner action is thus driven by progress alone, over a duration
 * copied from it at creation. Each clone wraps a clone of the inner action, so the two share no
 * running state.
 */
#include "action/Ease.h"

#include "core/Math.h"

#include <cmath>

namespace ov {

namespace ease {

namespace {
/// Overshoot of the back curve (about 10 %).
constexpr float kBackOvershoot = 1.70158f;
/// The bounce curve: four parabolic arcs with their break points and heights.
constexpr float kBounceScale = 7.5625f;
// The scale is the square of this span, so the first arc reaches exactly 1 at its break point 1 /
// 2.75. Change one and the other must follow, or the arcs no longer meet.
constexpr float kBounceSpan = 2.75f;
/// Decay of the elastic spring per unit of progress, as a power of two.
constexpr float kElasticDecay = -10;

/// Pins the end points so that eased actions land exactly on their targets.
template <class Curve> float pinned(float t, Curve curve)
{
    // Some curves miss their ends slightly: elasticOut with period 0.3 would give about 1.0005 at
    // t = 1. Values outside 0 to 1 are pinned as well.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return curve(t);
}
} // namespace

float sineIn(float t)
{
    return pinned(t, [](float x) { return 1 - std::cos(x * kPi / 2); });
}

float sineOut(float t)
{
    return pinned(t, [](float x) { return std::sin(x * kPi / 2); });
}

float sineInOut(float t)
{
    return pinned(t, [](float x) { return -0.5f * (std::cos(kPi * x) - 1); });
}

float backOut(float t)
{
    return pinned(t, [](float x) {
        // Shifted to run from -1 to 0, where the cubic is 0 at the start and 1 at the end. In
        // between it passes 1: t = 0.5 gives about 1.088.
        x -= 1;
        return x * x * ((kBackOvershoot + 1) * x + kBackOvershoot) + 1;
    });
}

float bounceOut(float t)
{
    return pinned(t, [](float x) {
        if (x < 1 / kBounceSpan) return kBounceScale * x * x;
        if (x < 2 / kBounceSpan) {
            // Centres the arc on its lowest point, 0.75 at x = 1.5 / 2.75. Both its ends add 0.25
            // and reach 1, where the neighbouring arcs join; the later arcs work alike with
            // smaller dips.
            x -= 1.5f / kBounceSpan;
            return kBounceScale * x * x + 0.75f;
        }
        if (x < 2.5f / kBounceSpan) {
            x -= 2.25f / kBounceSpan;
            return kBounceScale * x * x + 0.9375f;
        }
        x -= 2.625f / kBounceSpan;
        return kBounceScale * x * x + 0.984375f;
    });
}

float bounceIn(float t)
{
    // bounceOut turned round in time and value: t = 0.25 gives 1 - bounceOut(0.75), about 0.027.
    return pinned(t, [](float x) { return 1 - bounceOut(1 - x); });
}

float elasticOut(float t, float period)
{
    if (period <= 0) period = EaseElasticOut::kDefaultPeriod;
    return pinned(t, [period](float x) {
        // A shift of a quarter period makes the sine -1 at x = 0, so the spring sets out from 0.
        // The period must not be zero, hence the fallback to the default above.
        float shift = period / 4;
        return std::pow(2.0f, kElasticDecay * x) * std::sin((x - shift) * kPi * 2 / period) + 1;
    });
}

float powerIn(float t, float rate)
{
    // Rate 2 turns 0.5 into 0.25, and rate 1 leaves progress unchanged.
    return pinned(t, [rate](float x) { return std::pow(x, rate); });
}

float powerOut(float t, float rate)
{
    // Rate 0 has no reciprocal, so it jumps to 1 as soon as t is above 0. Rate 2 turns 0.25 into
    // 0.5.
    return pinned(t, [rate](float x) { return rate == 0 ? 1.0f : std::pow(x, 1 / rate); });
}

} // namespace ease

bool ActionEase::initWithAction(ActionInterval* inner)
{
    if (inner == nullptr) return false;
    inner_ = inner;
    return initWithDuration(inner->getDuration());
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // The inner action must be started too: it reads its start values from the target here, and
    // update relies on them.
    inner_->startWithTarget(target);
}

void ActionEase::stop()
{
    if (inner_->getTarget() != nullptr) inner_->stop();
    ActionInterval::stop();
}

// The eased value can exceed 1 with the back and elastic curves, which carries a move past its end
// and back. An inner Sequence, Spawn or Repeat only goes forward, so it ignores the way back.
void ActionEase::update(float t) { inner_->update(ease(t)); }

// Defines create, clone and ease for a curve without parameters. The null test comes before
// initWithAction, whose only failure is a null action, so its result needs no check.
#define OV_DEFINE_EASE(Name, curve)                                                                                    \
    Name* Name::create(ActionInterval* action)                                                                         \
    {                                                                                                                  \
        if (action == nullptr) return nullptr;                                                                         \
        auto* eased = new Name();                                                                                      \
        eased->initWithAction(action);                                                                                 \
        eased->autorelease();                                                                                          \
        return eased;                                                                                                  \
    }                                                                                                                  \
    Name* Name::clone() const { return create(inner_->clone()); }                                                      \
    float Name::ease(float t) const { return curve(t); }
OV_DEFINE_EASE(EaseSineIn, ease::sineIn)
OV_DEFINE_EASE(EaseSineOut, ease::sineOut)
OV_DEFINE_EASE(EaseSineInOut, ease::sineInOut)
OV_DEFINE_EASE(EaseBackOut, ease::backOut)
OV_DEFINE_EASE(EaseBounceIn, ease::bounceIn)
OV_DEFINE_EASE(EaseBounceOut, ease::bounceOut)
#undef OV_DEFINE_EASE

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period)
{
    if (action == nullptr) return nullptr;
    auto* eased = new EaseElasticOut();
    eased->initWithAction(action);
    eased->period_ = period;
    eased->autorelease();
    return eased;
}

// The period travels with the clone; create would otherwise fall back to its default.
EaseElasticOut* EaseElasticOut::clone() const { return create(inner_->clone(), period_); }

float EaseElasticOut::ease(float t) const { return ease::elasticOut(t, period_); }

EaseIn* EaseIn::create(ActionInterval* action, float rate)
{
    if (action == nullptr) return nullptr;
    auto* eased = new EaseIn();
    eased->initWithAction(action);
    eased->rate_ = rate;
    eased->autorelease();
    return eased;
}

EaseIn* EaseIn::clone() const { return create(inner_->clone(), rate_); }

float EaseIn::ease(float t) const { return ease::powerIn(t, rate_); }

EaseOut* EaseOut::create(ActionInterval* action, float rate)
{
    if (action == nullptr) return nullptr;
    auto* eased = new EaseOut();
    eased->initWithAction(action);
    eased->rate_ = rate;
    eased->autorelease();
    return eased;
}

EaseOut* EaseOut::clone() const { return create(inner_->clone(), rate_); }

float EaseOut::ease(float t) const { return ease::powerOut(t, rate_); }

} // namespace ov
