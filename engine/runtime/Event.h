#pragma once
// Events handed to listeners: touches, keys and custom events. Events live on the dispatcher's
// stack: keep nothing from them beyond the call.

#include <string>
#include <vector>

namespace ov {

class Node;
class Touch;

/// Key codes; only Back has a fixed number (6), the host maps Escape and Backspace to it.
/// A host that knows keys by name turns them into codes with keyCodeForName (InputNames.h).
enum class KeyCode : int {
    None = 0,
    Back = 6,
    Menu = 15,
    Tab = 16,
    Left = 26,
    Right = 27,
    Up = 28,
    Down = 29,
    Enter = 35,
    Space = 59,
    /// Either Shift key: held, it makes moves finer.
    Shift = 60,
    P = 61,
    R = 62,
    Pause = 63,
};

/// The buttons of a game controller, laid out as the usual pad (A at the bottom of the four).
enum class PadButton : int {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};

/// The axes of a game controller: sticks from -1 (left, up) to 1 (right, down), triggers from
/// 0 to 1.
enum class PadAxis : int { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

class Event {
public:
    enum class Type { Touch, Keyboard, Controller, Custom };

    explicit Event(Type type) : type_(type) {}
    virtual ~Event() = default;
    Type getType() const { return type_; }
    /// No further listener receives this event.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    /// Node of the listener being called (nullptr for fixed-priority listeners); not owned.
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* node) { currentTarget_ = node; }

private:
    Type type_;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

/// Touches began, moved, ended or were cancelled.
class EventTouch final : public Event {
public:
    enum class Code { Began, Moved, Ended, Cancelled };

    EventTouch(Code code, std::vector<Touch*> touches) : Event(Type::Touch), code_(code), touches_(std::move(touches))
    {}
    Code getCode() const { return code_; }
    /// The touches of this event (not owned).
    const std::vector<Touch*>& getTouches() const { return touches_; }

private:
    Code code_;
    std::vector<Touch*> touches_;
};

/// A key went down or up.
class EventKeyboard final : public Event {
public:
    EventKeyboard(KeyCode key, bool pressed) : Event(Type::Keyboard), key_(key), pressed_(pressed) {}
    KeyCode getKeyCode() const { return key_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode key_;
    bool pressed_;
};

/// A game-controller button went down or up, or an axis moved.
class EventController final : public Event {
public:
    EventController(PadButton button, bool pressed)
        : Event(Type::Controller), button_(button), pressed_(pressed), isAxis_(false)
    {}
    EventController(PadAxis axis, float value) : Event(Type::Controller), axis_(axis), value_(value), isAxis_(true) {}
    bool isAxis() const { return isAxis_; }
    /// The button, for a button event.
    PadButton getButton() const { return button_; }
    bool isPressed() const { return pressed_; }
    /// The axis and its new value, for an axis event.
    PadAxis getAxis() const { return axis_; }
    float getValue() const { return value_; }

private:
    PadButton button_ = PadButton::A;
    bool pressed_ = false;
    PadAxis axis_ = PadAxis::LeftX;
    float value_ = 0;
    bool isAxis_;
};

/// A named event with a pointer valid only while it is dispatched.
class EventCustom final : public Event {
public:
    explicit EventCustom(std::string name, void* userData = nullptr)
        : Event(Type::Custom), name_(std::move(name)), userData_(userData)
    {}
    const std::string& getEventName() const { return name_; }
    /// The sender's data; valid only during the dispatch.
    void* getUserData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }

private:
    std::string name_;
    void* userData_;
};

} // namespace ov
