// Actions that happen at once: call-backs, removal, visibility and placement.

#include "action/Actions.h"

#include "core/RefPtr.h"
#include "scene/Node.h"

namespace ov {

namespace {
template <class T, class Init> T* make(Init init)
{
    T* action = new T();
    init(*action);
    action->autorelease();
    return action;
}
} // namespace

CallFunc* CallFunc::create(std::function<void()> function)
{
    return make<CallFunc>([&](CallFunc& a) { a.function_ = std::move(function); });
}

CallFunc* CallFunc::clone() const { return create(function_); }

void CallFunc::update(float)
{
    if (!function_) return;
    // The call-back may stop this very action; its function object lives on until the call ends.
    RefPtr<CallFunc> keep(this);
    function_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function)
{
    return make<CallFuncN>([&](CallFuncN& a) { a.function_ = std::move(function); });
}

CallFuncN* CallFuncN::clone() const { return create(function_); }

void CallFuncN::update(float)
{
    if (!function_ || target_ == nullptr) return;
    RefPtr<CallFuncN> keep(this);
    RefPtr<Node> target(target_);
    function_(target.get());
}

RemoveSelf* RemoveSelf::create()
{
    return make<RemoveSelf>([](RemoveSelf&) {});
}

RemoveSelf* RemoveSelf::clone() const { return create(); }

void RemoveSelf::update(float)
{
    // Removing cleans the node up, which stops this action: the target stays alive until the
    // end of the frame.
    if (target_ != nullptr) target_->removeFromParent(true);
}

Show* Show::create()
{
    return make<Show>([](Show&) {});
}

Show* Show::clone() const { return create(); }

void Show::update(float)
{
    if (target_ != nullptr) target_->setVisible(true);
}

Hide* Hide::create()
{
    return make<Hide>([](Hide&) {});
}

Hide* Hide::clone() const { return create(); }

void Hide::update(float)
{
    if (target_ != nullptr) target_->setVisible(false);
}

Place* Place::create(const Vec2& position)
{
    return make<Place>([&](Place& a) { a.position_ = position; });
}

Place* Place::clone() const { return create(position_); }

void Place::update(float)
{
    if (target_ != nullptr) target_->setPosition(position_);
}

} // namespace ov
