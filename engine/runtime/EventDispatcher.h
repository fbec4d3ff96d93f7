#pragma once
// Delivers events to listeners in priority order: fixed priorities below zero, then listeners
// bound to nodes (front-most node first, in the order the running scene draws them), then fixed
// priorities from zero up. Listeners added during a dispatch get the next event; listeners
// removed during a dispatch get nothing more.

#include "core/RefPtr.h"
#include "runtime/EventListener.h"

#include <string>
#include <vector>

namespace ov {

class Node;

class EventDispatcher final {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// Binds `listener` to `node`: it fires while the node is in the running scene and not
    /// paused, and is removed with the node's clean-up. Ignored when either is nullptr or the
    /// listener is already registered.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    /// Registers `listener` with a fixed priority (lower first; below zero before the scene graph).
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    /// Registers a custom-event listener with fixed priority 1; returns it.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);
    /// No effect when `listener` is not registered.
    void removeEventListener(EventListener* listener);
    /// Removes the listeners bound to `node` (and its descendants when `recursive`).
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();
    /// Delivers `event` to the listeners of its type.
    void dispatchEvent(Event* event);
    /// Dispatches an EventCustom named `eventName` carrying `data` (valid during the call only).
    void dispatchCustomEvent(const std::string& eventName, void* data = nullptr);
    /// A disabled dispatcher delivers nothing.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// Number of registered listeners.
    size_t listenerCount() const;
    /// True if some listener is bound to `node`.
    bool hasListenersForTarget(const Node* node) const;

private:
    /// Registered listeners of `type` (and, for custom events, `name`) in delivery order.
    std::vector<RefPtr<EventListener>> orderedListeners(EventListener::Type type, const std::string* name) const;
    void dispatchTouch(EventTouch* event);
    void compact();

    std::vector<RefPtr<EventListener>> listeners_;
    uint64_t nextOrder_ = 0;
    int dispatching_ = 0;
    bool enabled_ = true;
};

} // namespace ov
