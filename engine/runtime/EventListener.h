#pragma once
// Listeners: call-backs registered with the event dispatcher, bound to a node (scene-graph
// priority: front-most first, only while the node runs) or to a fixed priority.

#include "core/Ref.h"
#include "core/RefPtr.h"
#include "runtime/Event.h"
#include "runtime/Touch.h"

#include <functional>
#include <string>
#include <vector>

namespace ov {

class EventDispatcher;

class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, TouchAllAtOnce, Keyboard, Controller, Custom };

    Type getType() const { return type_; }
    /// A disabled listener is skipped.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// The node the listener is bound to, or nullptr; not owned (the node removes its listeners
    /// before it dies).
    Node* getAssociatedNode() const { return node_; }
    /// True while the dispatcher holds it.
    bool isRegistered() const { return registered_; }
    int getFixedPriority() const { return fixedPriority_; }
    /// Whether every call-back the type needs is set.
    virtual bool checkAvailable() const = 0;

protected:
    explicit EventListener(Type type) : type_(type) {}
    ~EventListener() override = default;

private:
    friend class EventDispatcher;
    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    uint64_t order_ = 0;
};

/// Touches one at a time: a listener claims a touch by returning true from onTouchBegan and then
/// gets its moves and end; a swallowing listener keeps a claimed touch from the listeners behind.
class EventListenerTouchOneByOne final : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    bool init() { return true; }
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }
    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);
    friend class EventDispatcher;
    bool claims(const Touch* touch) const;
    void releaseTouch(const Touch* touch);

    bool swallow_ = false;
    std::vector<RefPtr<Touch>> claimed_;
};

/// All touches of an event at once (those no one-by-one listener swallowed).
class EventListenerTouchAllAtOnce final : public EventListener {
public:
    static EventListenerTouchAllAtOnce* create();
    bool init() { return true; }
    bool checkAvailable() const override
    {
        return onTouchesBegan || onTouchesMoved || onTouchesEnded || onTouchesCancelled;
    }

    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;

private:
    EventListenerTouchAllAtOnce() : EventListener(Type::TouchAllAtOnce) {}
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);
};

class EventListenerKeyboard final : public EventListener {
public:
    static EventListenerKeyboard* create();
    bool init() { return true; }
    bool checkAvailable() const override { return onKeyPressed || onKeyReleased; }

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);
};

/// Game-controller buttons and axes.
class EventListenerController final : public EventListener {
public:
    static EventListenerController* create();
    /// A listener that hands each button on as the key it stands for (keyCodeForPadButton; a
    /// button with no key goes nowhere) and each axis to `axis`.
    static EventListenerController* createAsKeys(std::function<void(KeyCode, Event*)> pressed,
                                                 std::function<void(KeyCode, Event*)> released,
                                                 std::function<void(PadAxis, float, Event*)> axis);
    bool init() { return true; }
    bool checkAvailable() const override { return onButtonPressed || onButtonReleased || onAxisMoved; }

    std::function<void(PadButton, Event*)> onButtonPressed;
    std::function<void(PadButton, Event*)> onButtonReleased;
    std::function<void(PadAxis, float, Event*)> onAxisMoved;

private:
    EventListenerController() : EventListener(Type::Controller) {}
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);
};

class EventListenerCustom final : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName, std::function<void(EventCustom*)> callback);
    bool init() { return true; }
    bool checkAvailable() const override { return static_cast<bool>(callback_); }
    const std::string& getEventName() const { return eventName_; }

private:
    EventListenerCustom(std::string name, std::function<void(EventCustom*)> callback)
        : EventListener(Type::Custom), eventName_(std::move(name)), callback_(std::move(callback))
    {}
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);
    friend class EventDispatcher;

    std::string eventName_;
    std::function<void(EventCustom*)> callback_;
};

} // namespace ov
