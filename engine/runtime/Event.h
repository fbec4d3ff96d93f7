#pragma once
// Events handed to listeners: touches, keys and custom events. Events live on the dispatcher's
// stack: keep nothing from them beyond the call.

#include <string>
#include <vector>

namespace ov {

class Node;
class Touch;

/// Key codes; only Back has a fixed number (6), the host maps Escape and Backspace to it.
enum class KeyCode : int {
    None = 0,
    Back = 6,
    Menu = 15,
    Enter = 35,
    Space = 59,
};

class Event {
public:
    enum class Type { Touch, Keyboard, Custom };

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
