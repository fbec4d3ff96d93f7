/*
 * Keeps the registered listeners and delivers each event to them before the call returns. For
 * every event, orderedListeners builds a sorted snapshot: negative fixed priorities, then the
 * scene graph from front to back, then the other fixed priorities. Touches take their own path
 * through dispatchTouch, which adds claiming and swallowing. Removal clears registered_ at once,
 * but the entry leaves listeners_ in compact, which waits until dispatching_ is back to zero.
 * Call-backs may therefore add or remove listeners and send further events while a dispatch runs.
 */
#include "runtime/EventDispatcher.h"

#include "core/Log.h"
#include "runtime/Director.h"
#include "runtime/Touch.h"
#include "runtime/TransitionFade.h"
#include "scene/Scene.h"

#include <algorithm>
#include <unordered_map>

namespace ov {

namespace {

/// True when `listener` may fire now.
bool isLive(const EventListener* listener)
{
    if (!listener->isRegistered() || !listener->isEnabled()) return false;
    const Node* node = listener->getAssociatedNode();
    return node == nullptr || node->isActive();
}

/// Numbers every node of the tree in drawing order (back to front), for the nodes in `ranks`.
void rankNodes(const Node* node, std::unordered_map<const Node*, uint64_t>& ranks, uint64_t& counter)
{
    // Children with a negative z order are numbered before their parent, the rest after it. The
    // children must be sorted by z order, as the first loop stops at the first one that is not
    // negative. If n has children a (z -1) and b (z 0) and all three are in ranks, a gets 1, n
    // gets 2 and b gets 3. Nodes missing from ranks use up no number.
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children.at(i)->getLocalZOrder() < 0; ++i) {
        rankNodes(children.at(i), ranks, counter);
    }
    auto found = ranks.find(node);
    if (found != ranks.end()) found->second = ++counter;
    for (; i < children.size(); ++i) {
        rankNodes(children.at(i), ranks, counter);
    }
}

} // namespace

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    if (listener == nullptr || node == nullptr) return;
    if (listener->registered_) {
        log("EventDispatcher: the listener is already registered");
        return;
    }
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    listener->registered_ = true;
    listener->order_ = nextOrder_++;
    listeners_.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority)
{
    if (listener == nullptr) return;
    if (listener->registered_) {
        log("EventDispatcher: the listener is already registered");
        return;
    }
    // The null node is what marks a fixed priority for orderedListeners, so a priority of 0 is
    // accepted here and comes after the scene graph.
    listener->node_ = nullptr;
    listener->fixedPriority_ = fixedPriority;
    listener->registered_ = true;
    listener->order_ = nextOrder_++;
    listeners_.emplace_back(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback)
{
    /// Custom listeners added by name come after the scene graph.
    constexpr int kCustomPriority = 1;
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
    addEventListenerWithFixedPriority(listener, kCustomPriority);
    return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    if (listener == nullptr || !listener->registered_) return;
    // This takes effect at once, even in a dispatch under way, because isLive reads the flag
    // before each call.
    listener->registered_ = false;
    listener->node_ = nullptr;
    if (dispatching_ == 0) compact();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive)
{
    if (node == nullptr) return;
    bool removed = false;
    // The loop just marks entries. The children are handled after it, since their calls may
    // compact listeners_, which would invalidate a walk in progress.
    for (const auto& listener : listeners_) {
        if (listener->registered_ && listener->node_ == node) {
            listener->registered_ = false;
            listener->node_ = nullptr;
            removed = true;
        }
    }
    if (recursive) {
        for (const auto& child : node->getChildren()) {
            removeEventListenersForTarget(child.get(), true);
        }
    }
    if (removed && dispatching_ == 0) compact();
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName)
{
    for (const auto& listener : listeners_) {
        if (listener->registered_ && listener->type_ == EventListener::Type::Custom
            && static_cast<EventListenerCustom*>(listener.get())->eventName_ == eventName) {
            listener->registered_ = false;
            listener->node_ = nullptr;
        }
    }
    if (dispatching_ == 0) compact();
}

void EventDispatcher::removeAllEventListeners()
{
    for (const auto& listener : listeners_) {
        listener->registered_ = false;
        listener->node_ = nullptr;
    }
    if (dispatching_ == 0) compact();
}

void EventDispatcher::compact()
{
    // Dropping a listener may destroy captures of its call-backs, which may remove listeners in
    // turn: take them out of the list first.
    std::vector<RefPtr<EventListener>> dropped;
    // Registered entries keep their relative order. From A, b, C, d with b and d removed,
    // listeners_ becomes A, C, while b and d move to dropped. That vector is destroyed on return,
    // when the list is whole again and a nested removal can compact it in turn.
    auto live =
        std::stable_partition(listeners_.begin(), listeners_.end(), [](const auto& l) { return l->registered_; });
    dropped.assign(std::make_move_iterator(live), std::make_move_iterator(listeners_.end()));
    listeners_.erase(live, listeners_.end());
}

size_t EventDispatcher::listenerCount() const
{
    // Entries removed during a dispatch may still be in the list, so flags are counted and the
    // size is not used.
    return static_cast<size_t>(
        std::count_if(listeners_.begin(), listeners_.end(), [](const auto& l) { return l->registered_; }));
}

bool EventDispatcher::hasListenersForTarget(const Node* node) const
{
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [node](const auto& l) { return l->registered_ && l->node_ == node; });
}

std::vector<RefPtr<EventListener>> EventDispatcher::orderedListeners(EventListener::Type type,
                                                                     const std::string* name) const
{
    // Fixed priorities -5, 0 and 1 plus one listener with a node are called in the order -5, the
    // node's, 0, 1. Equal priorities go by order of registration.
    std::vector<RefPtr<EventListener>> before, graph, after;
    for (const auto& listener : listeners_) {
        if (!listener->registered_ || listener->type_ != type) continue;
        if (name != nullptr && static_cast<EventListenerCustom*>(listener.get())->eventName_ != *name) continue;
        if (listener->node_ != nullptr) {
            graph.push_back(listener);
        } else {
            (listener->fixedPriority_ < 0 ? before : after).push_back(listener);
        }
    }
    auto byPriority = [](const RefPtr<EventListener>& l, const RefPtr<EventListener>& r) {
        return l->fixedPriority_ != r->fixedPriority_ ? l->fixedPriority_ < r->fixedPriority_ : l->order_ < r->order_;
    };
    std::sort(before.begin(), before.end(), byPriority);
    std::sort(after.begin(), after.end(), byPriority);

    if (!graph.empty()) {
        // Front-most first: the order in which the running scene draws its nodes, reversed.
        std::unordered_map<const Node*, uint64_t> ranks;
        // Nodes start at 0 and the counter hands out numbers from 1, so a listener whose node is
        // not reached from the running scene stays at 0 and comes last in this group. Without a
        // director or a scene, all stay at 0 and the order of registration decides.
        for (const auto& listener : graph) ranks.emplace(listener->node_, 0);
        uint64_t counter = 0;
        if (Director* director = Director::getInstanceIfAlive()) {
            if (Scene* scene = director->getRunningScene()) {
                rankNodes(scene, ranks, counter);
                if (scene->isTransition()) {
                    auto* transition = static_cast<TransitionFade*>(scene);
                    // Both scenes share one counter and the incoming one is numbered last, so its
                    // listeners rank higher and are called first.
                    if (transition->getOutScene() != nullptr) rankNodes(transition->getOutScene(), ranks, counter);
                    rankNodes(transition->getInScene(), ranks, counter);
                }
            }
        }
        std::stable_sort(graph.begin(), graph.end(),
                         [&ranks](const RefPtr<EventListener>& l, const RefPtr<EventListener>& r) {
                             uint64_t rl = ranks[l->node_], rr = ranks[r->node_];
                             return rl != rr ? rl > rr : l->order_ < r->order_;
                         });
    }
    before.insert(before.end(), graph.begin(), graph.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

void EventDispatcher::dispatchEvent(Event* event)
{
    if (!enabled_ || event == nullptr) return;
    if (event->getType() == Event::Type::Touch) {
        dispatchTouch(static_cast<EventTouch*>(event));
        return;
    }
    const std::string* name = nullptr;
    EventListener::Type type = EventListener::Type::Keyboard;
    if (event->getType() == Event::Type::Custom) {
        type = EventListener::Type::Custom;
        name = &static_cast<EventCustom*>(event)->getEventName();
    } else if (event->getType() == Event::Type::Controller) {
        type = EventListener::Type::Controller;
    }
    // The snapshot keeps every listener alive through the dispatch; listeners added meanwhile
    // wait for the next event, removed ones are skipped.
    std::vector<RefPtr<EventListener>> listeners = orderedListeners(type, name);
    // A count and not a flag, as a call-back may dispatch another event; the inner dispatch must
    // leave compacting to the outermost one.
    ++dispatching_;
    for (const auto& listener : listeners) {
        // Asked right before each call, since an earlier call-back may have disabled this listener
        // or changed the state of its node.
        if (!isLive(listener.get())) continue;
        event->setCurrentTarget(listener->node_);
        if (type == EventListener::Type::Custom) {
            auto* custom = static_cast<EventListenerCustom*>(listener.get());
            if (custom->callback_) custom->callback_(static_cast<EventCustom*>(event));
        } else if (type == EventListener::Type::Controller) {
            auto* pad = static_cast<EventListenerController*>(listener.get());
            auto* padEvent = static_cast<EventController*>(event);
            if (padEvent->isAxis()) {
                if (pad->onAxisMoved) pad->onAxisMoved(padEvent->getAxis(), padEvent->getValue(), event);
            } else {
                const auto& callback = padEvent->isPressed() ? pad->onButtonPressed : pad->onButtonReleased;
                if (callback) callback(padEvent->getButton(), event);
            }
        } else {
            auto* keyboard = static_cast<EventListenerKeyboard*>(listener.get());
            auto* keyEvent = static_cast<EventKeyboard*>(event);
            const auto& callback = keyEvent->isPressed() ? keyboard->onKeyPressed : keyboard->onKeyReleased;
            if (callback) callback(keyEvent->getKeyCode(), event);
        }
        if (event->isStopped()) break;
    }
    event->setCurrentTarget(nullptr);
    if (--dispatching_ == 0) compact();
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* data)
{
    // The event lives on the stack and the call-backs run before this returns, so data may point
    // to a local of the caller.
    EventCustom event(eventName, data);
    dispatchEvent(&event);
}

// Each touch is offered to the one-by-one listeners in order; one whose onTouchBegan returns true
// claims it and gets its later phases. Touches that nobody swallowed then go together to the
// all-at-once listeners. Say there are two one-by-one listeners: F in front returns false, and B
// behind it returns true and swallows. B alone gets the moves and the end, and the all-at-once
// listeners see nothing of that touch.
void EventDispatcher::dispatchTouch(EventTouch* event)
{
    using Code = EventTouch::Code;
    std::vector<RefPtr<EventListener>> oneByOne = orderedListeners(EventListener::Type::TouchOneByOne, nullptr);
    std::vector<RefPtr<EventListener>> allAtOnce = orderedListeners(EventListener::Type::TouchAllAtOnce, nullptr);
    ++dispatching_;
    const Code code = event->getCode();
    std::vector<Touch*> unswallowed;
    for (Touch* touch : event->getTouches()) {
        bool swallowed = false;
        for (const auto& entry : oneByOne) {
            auto* listener = static_cast<EventListenerTouchOneByOne*>(entry.get());
            if (!isLive(listener)) continue;
            event->setCurrentTarget(listener->node_);
            bool handled = false;
            if (code == Code::Began) {
                // The listener may have been removed inside its own onTouchBegan; it then claims
                // nothing and the touch goes on to the next one.
                if (listener->onTouchBegan && listener->onTouchBegan(touch, event) && listener->registered_) {
                    listener->claimed_.emplace_back(touch);
                    handled = true;
                }
            } else if (listener->claims(touch)) {
                // A claim counts as handled even without a call-back for this phase, so a
                // swallowing listener keeps the touch from those behind it.
                handled = true;
                const auto& callback = code == Code::Moved   ? listener->onTouchMoved
                                       : code == Code::Ended ? listener->onTouchEnded
                                                             : listener->onTouchCancelled;
                if (callback) callback(touch, event);
            }
            if (handled && listener->swallow_) swallowed = true;
            if (swallowed || event->isStopped()) break;
        }
        if (code == Code::Ended || code == Code::Cancelled) {
            // The whole snapshot is walked, not just the listeners reached above: one that is
            // disabled or lies behind a swallower would otherwise keep its claim on a finished
            // touch.
            for (const auto& entry : oneByOne)
                static_cast<EventListenerTouchOneByOne*>(entry.get())->releaseTouch(touch);
        }
        if (!swallowed) unswallowed.push_back(touch);
        if (event->isStopped()) break;
    }
    // Each listener gets one call with all the unswallowed touches, and none when every touch was
    // swallowed.
    if (!unswallowed.empty() && !event->isStopped()) {
        for (const auto& entry : allAtOnce) {
            auto* listener = static_cast<EventListenerTouchAllAtOnce*>(entry.get());
            if (!isLive(listener)) continue;
            event->setCurrentTarget(listener->node_);
            const auto& callback = code == Code::Began   ? listener->onTouchesBegan
                                   : code == Code::Moved ? listener->onTouchesMoved
                                   : code == Code::Ended ? listener->onTouchesEnded
                                                         : listener->onTouchesCancelled;
            if (callback) callback(unswallowed, event);
            if (event->isStopped()) break;
        }
    }
    event->setCurrentTarget(nullptr);
    if (--dispatching_ == 0) compact();
}

} // namespace ov
