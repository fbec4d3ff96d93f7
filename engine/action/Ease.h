#pragma once
// Easing: an action that runs another interval action with its progress reshaped. Every curve
// maps 0 to 0 and 1 to 1 exactly.

#include "action/Action.h"
#include "core/RefPtr.h"

namespace ov {

namespace ease {
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float backOut(float t);
float bounceIn(float t);
float bounceOut(float t);
/// `period` in units of the whole action (0.3 is a lively spring).
float elasticOut(float t, float period);
/// t^rate.
float powerIn(float t, float rate);
/// t^(1/rate).
float powerOut(float t, float rate);
} // namespace ease

/// Runs `inner` over the same duration with a reshaped progress.
class ActionEase : public ActionInterval {
public:
    ActionInterval* getInnerAction() const { return inner_; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    /// The reshaped progress.
    virtual float ease(float t) const = 0;

protected:
    bool initWithAction(ActionInterval* inner);
    RefPtr<ActionInterval> inner_;
};

#define OV_DECLARE_EASE(Name)                                                                                          \
    class Name final : public ActionEase {                                                                             \
    public:                                                                                                            \
        /** nullptr when `action` is nullptr. */                                                                       \
        static Name* create(ActionInterval* action);                                                                   \
        Name* clone() const override;                                                                                  \
        float ease(float t) const override;                                                                            \
    };
OV_DECLARE_EASE(EaseSineIn)
OV_DECLARE_EASE(EaseSineOut)
OV_DECLARE_EASE(EaseSineInOut)
OV_DECLARE_EASE(EaseBackOut)
OV_DECLARE_EASE(EaseBounceIn)
OV_DECLARE_EASE(EaseBounceOut)
#undef OV_DECLARE_EASE

/// A spring that overshoots and settles; `period` defaults to 0.3.
class EaseElasticOut final : public ActionEase {
public:
    /// Default spring period, in units of the action's duration.
    static constexpr float kDefaultPeriod = 0.3f;
    static EaseElasticOut* create(ActionInterval* action, float period = kDefaultPeriod);
    EaseElasticOut* clone() const override;
    float ease(float t) const override;

private:
    float period_ = kDefaultPeriod;
};

/// Starts slowly: progress^rate.
class EaseIn final : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;
    float ease(float t) const override;

private:
    float rate_ = 1;
};

/// Ends slowly: progress^(1/rate).
class EaseOut final : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;
    float ease(float t) const override;

private:
    float rate_ = 1;
};

} // namespace ov
