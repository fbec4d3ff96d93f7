#pragma once
// A full-screen node that can receive touches (one by one, swallowing) and keys. Each switch
// registers or removes the layer's own listener, bound to the layer.

#include "core/RefPtr.h"
#include "runtime/Event.h"
#include "runtime/EventListener.h"
#include "scene/Node.h"

namespace ov {

class EventListenerController;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Touch;

class Layer : public Node {
public:
    /// An autoreleased layer of the visible size.
    static Layer* create();
    bool init() override;

    /// Turns the layer's one-by-one touch listener on or off.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const;
    /// Whether the layer's touch listener swallows the touches it claims (default true); takes
    /// effect the next time touches are enabled.
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }
    /// Turns the layer's keyboard listener on or off, and with it a controller listener: the
    /// buttons come as the keys they stand for (keyCodeForPadButton), the stick as onPadAxis.
    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const;
    /// Kept for the game's set-up calls; there is no accelerometer.
    void setAccelerometerEnabled(bool) {}

    /// A touch begins; return true to claim it (then moved/ended/cancelled follow).
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    virtual void onKeyPressed(KeyCode key, Event* event);
    virtual void onKeyReleased(KeyCode key, Event* event);
    /// A controller axis moved to `value` (sticks -1…1, right and down positive).
    virtual void onPadAxis(PadAxis axis, float value, Event* event);

protected:
    Layer() = default;
    ~Layer() override;
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);

private:
    RefPtr<EventListenerTouchOneByOne> touchListener_;
    RefPtr<EventListenerKeyboard> keyboardListener_;
    RefPtr<EventListenerController> controllerListener_;
    bool swallowsTouches_ = true;
};

} // namespace ov
