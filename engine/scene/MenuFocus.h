#pragma once
// The keyboard and controller focus of one screen. One button holds it: an enabled, shown item of
// an enabled menu under the focus's parent, or a target the screen adds (a picture that a tap
// would choose). The arrows (the d-pad) and the stick move it to the nearest button in their
// direction, Tab to the next one in reading order (Shift+Tab back); Enter or Space presses it:
// the press selects the button, the release activates it, so a key still held from the screen
// before does nothing here. A highlight is drawn around the focused button from the first key of
// the process on, until the next touch (a mouse player sees the screens as they were).
//
// When the button that held the focus is gone or disabled (a dialog opened over it), the focus
// goes to the button it held last that is there again, else to the start target, else to the
// first button of the front-most menu: a dialog starts on its first button, and the screen gets
// its focus back when the dialog closes.

#include "core/RefPtr.h"
#include "runtime/Event.h"
#include "scene/Node.h"

#include <functional>
#include <vector>

namespace ov {

class DrawNode;
class EventListenerController;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;

class MenuFocus final : public Node {
public:
    enum class Direction { Left, Right, Up, Down };

    /// How far the highlight stands out around a button, in points.
    static constexpr float kHighlightMargin = 4.0f;
    /// A stick held past this share of its travel moves the focus once; it moves again after
    /// coming back inside kStickRearm.
    static constexpr float kStickPush = 0.5f;
    static constexpr float kStickRearm = 0.3f;
    /// How many buttons the focus remembers having held.
    static constexpr size_t kHistory = 8;

    /// An autoreleased focus; add it to the screen's layer above everything it covers.
    static MenuFocus* create();
    bool init() override;

    /// Something a key can press that is not a menu item; `press` runs on Enter's release.
    void addTarget(Node* node, std::function<void()> press);
    /// The button the focus starts on (see above), while it can hold the focus.
    void setStartTarget(Node* node);
    /// Told each time the focus moves onto a button (not when it starts on one).
    void setOnFocus(std::function<void(Node*)> callback) { onFocus_ = std::move(callback); }
    /// While false the focus takes no keys and draws nothing (the play scene between overlays).
    void setActive(bool active) { active_ = active; }
    bool isActive() const { return active_; }

    /// The button holding the focus now (chosen again if the last one is gone), or nullptr.
    Node* getFocused();
    /// Moves the focus to the nearest button in `direction`; false when there is none.
    bool move(Direction direction);
    /// Moves the focus to the next (or previous) button in reading order, round.
    bool cycle(bool forward);
    /// Gives the focus to `node` if it can hold it.
    bool focus(Node* node);
    /// Presses the focused button at once; false when there is none.
    bool press();
    /// The buttons that can hold the focus now, in the order they were found.
    std::vector<Node*> candidates() const;

    /// Whether highlights are drawn (process-wide: from the first key to the next touch).
    static bool isHighlightShown();
    static void setHighlightShown(bool shown);

    void visit(Renderer& renderer, const AffineTransform& parentToWorld, bool parentDirty) override;

private:
    MenuFocus() = default;
    ~MenuFocus() override;
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);

    struct Target {
        RefPtr<Node> node;
        std::function<void()> press;
    };

    void onKeyPressed(KeyCode key, Event* event);
    void onKeyReleased(KeyCode key, Event* event);
    void onPadAxis(PadAxis axis, float value, Event* event);
    bool canHold(Node* node) const;
    /// Moves the focus onto `node` and tells the observer.
    void moveTo(Node* node);
    void remember(Node* node);
    void drawHighlight();

    bool active_ = true;
    bool shift_ = false;
    RefPtr<Node> focused_;
    RefPtr<Node> pressed_;
    RefPtr<Node> start_;
    std::vector<RefPtr<Node>> history_;
    std::vector<Target> targets_;
    std::function<void(Node*)> onFocus_;
    /// Per stick axis: pushed past kStickPush and not yet back.
    bool stickHeld_[2] = {false, false};
    DrawNode* highlight_ = nullptr; // child
    RefPtr<EventListenerKeyboard> keyListener_;
    RefPtr<EventListenerController> padListener_;
    RefPtr<EventListenerTouchOneByOne> touchListener_;
};

} // namespace ov
