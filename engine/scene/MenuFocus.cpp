/*
 * Works out afresh, from the scene tree, which buttons can be pressed, then picks, moves or
 * presses one of them. The listeners made in init() feed the key and stick handlers; these settle
 * the holder through getFocused() and go on to moveTo() or press(). The candidate list is not
 * cached, so a menu disabled between two events is noticed at the next one. Remembered buttons are
 * held by reference and may have left the screen, so they are checked against the candidates
 * before use. visit() rebuilds the highlight before the children are drawn.
 */
#include "scene/MenuFocus.h"

#include "runtime/Director.h"
#include "runtime/EventDispatcher.h"
#include "runtime/EventListener.h"
#include "scene/DrawNode.h"
#include "scene/Menu.h"
#include "scene/MenuItem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ov {

namespace {

// One flag for all MenuFocus nodes, so a screen opened by a key shows its highlight at once.
bool highlightShown = false;

/// A candidate across the direction counts this many times its distance along it.
constexpr float kCrossWeight = 2.0f;
/// Points closer than this along a direction are beside, not in it.
constexpr float kAhead = 1.0f;
/// The highlight: a warm gold line inside a soft glow of the same colour.
constexpr Color4F kGlow{1.0f, 0.84f, 0.25f, 0.35f};
constexpr Color4F kLine{1.0f, 0.92f, 0.45f, 1.0f};
constexpr float kGlowRadius = 4.0f;
constexpr float kLineRadius = 1.5f;

// One hidden ancestor hides the node, so the walk goes up to the root. A null node counts as
// shown.
bool shown(const Node* node)
{
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

/// The node's rectangle in world space (the box around its four corners).
Rect worldRect(const Node* node)
{
    const AffineTransform toWorld = node->getNodeToWorldTransform();
    const Size size = node->getContentSize();
    return toWorld.applyToRect(Rect(0, 0, size.width, size.height));
}

Vec2 centre(const Rect& r) { return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2}; }

// Depth first, in the sorted order of getChildren(); a menu comes before the menus nested in it.
// This order carries through to candidates() and decides ties there.
void collectMenus(Node* node, std::vector<Menu*>& menus)
{
    for (Node* child : node->getChildren()) {
        if (auto* menu = dynamic_cast<Menu*>(child)) menus.push_back(menu);
        collectMenus(child, menus);
    }
}

} // namespace

MenuFocus* MenuFocus::create() { return createAutoreleased<MenuFocus>(); }

MenuFocus::~MenuFocus()
{
    // The listeners' lambdas hold a bare `this`, so they must not outlive the node. At shutdown
    // the director may already be gone.
    if (Director* director = Director::getInstanceIfAlive()) {
        director->getEventDispatcher()->removeEventListener(keyListener_);
        director->getEventDispatcher()->removeEventListener(padListener_);
        director->getEventDispatcher()->removeEventListener(touchListener_);
    }
}

bool MenuFocus::init()
{
    if (!Node::init()) return false;
    // Only a bare pointer is kept: being a child is what keeps the draw node alive.
    highlight_ = DrawNode::create();
    addChild(highlight_);
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    // Both listeners are bound to this node: they fire only while it runs and go with it.
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](KeyCode key, Event* event) { onKeyPressed(key, event); };
    keys->onKeyReleased = [this](KeyCode key, Event* event) { onKeyReleased(key, event); };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
    keyListener_ = keys;
    // Pad buttons arrive as key codes, so the same two handlers serve both devices.
    auto* pad = EventListenerController::createAsKeys(
        [this](KeyCode key, Event* event) { onKeyPressed(key, event); },
        [this](KeyCode key, Event* event) { onKeyReleased(key, event); },
        [this](PadAxis axis, float value, Event* event) { onPadAxis(axis, value, event); });
    dispatcher->addEventListenerWithSceneGraphPriority(pad, this);
    padListener_ = pad;
    // A touch hides the highlight and goes on to whatever it touches.
    auto* touches = EventListenerTouchOneByOne::create();
    // Returning false leaves the touch unclaimed. The flag is cleared even while this focus is
    // inactive.
    touches->onTouchBegan = [](Touch*, Event*) {
        highlightShown = false;
        return false;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(touches, this);
    touchListener_ = touches;
    return true;
}

bool MenuFocus::isHighlightShown() { return highlightShown; }
void MenuFocus::setHighlightShown(bool shown) { highlightShown = shown; }

void MenuFocus::addTarget(Node* node, std::function<void()> press)
{
    // A target stays in the list, with its node retained, as long as the focus lives. One that has
    // left the screen is no longer running and is skipped by candidates().
    if (node) targets_.push_back({node, std::move(press)});
}

void MenuFocus::setStartTarget(Node* node) { start_ = node; }

std::vector<Node*> MenuFocus::candidates() const
{
    std::vector<Node*> found;
    // The search starts at the parent, so a focus not yet added to a screen finds nothing.
    Node* root = getParent();
    if (!root) return found;
    std::vector<Menu*> menus;
    collectMenus(root, menus);
    for (Menu* menu : menus) {
        if (!menu->isEnabled() || !menu->isRunning() || !shown(menu)) continue;
        // Only direct children count as items. The menu's ancestors were checked by shown(), so
        // the item's own flag is enough here.
        for (Node* child : menu->getChildren()) {
            auto* item = dynamic_cast<MenuItem*>(child);
            if (item && item->isEnabled() && item->isVisible()) found.push_back(item);
        }
    }
    for (const Target& target : targets_) {
        if (target.node->isRunning() && shown(target.node.get())) found.push_back(target.node.get());
    }
    return found;
}

bool MenuFocus::canHold(Node* node) const
{
    if (!node) return false;
    const std::vector<Node*> all = candidates();
    return std::find(all.begin(), all.end(), node) != all.end();
}

Node* MenuFocus::getFocused()
{
    // The usual case: the holder is still available and nothing changes. The steps below run only
    // when it is lost or none was chosen yet.
    if (focused_ && canHold(focused_.get())) return focused_.get();
    const std::vector<Node*> all = candidates();
    auto present = [&all](Node* node) { return std::find(all.begin(), all.end(), node) != all.end(); };
    Node* chosen = nullptr;
    // Newest first. With a history of A, B, C, where C is gone and B is disabled, A is chosen.
    for (auto it = history_.rbegin(); it != history_.rend() && !chosen; ++it) {
        if (present(it->get())) chosen = it->get();
    }
    if (!chosen && start_ && present(start_.get())) chosen = start_.get();
    if (!chosen && !all.empty()) {
        // The first button of the front-most menu (the one drawn last): a dialog over a screen.
        uint32_t front = 0;
        for (Node* node : all) {
            Node* menu = node->getParent();
            const uint32_t order = menu ? menu->getVisitOrder() : 0;
            // The strict comparison keeps the first button of a menu, as its items share one
            // parent stamp. Parent stamps 5, 5, 9, 9 give the third button.
            if (!chosen || order > front) {
                chosen = node;
                front = order;
            }
        }
    }
    // Stored without telling onFocus_, since this is a start and not a move. A null result is
    // searched for again at the next call.
    focused_ = chosen;
    if (chosen) remember(chosen);
    return chosen;
}

bool MenuFocus::focus(Node* node)
{
    if (!canHold(node)) return false;
    moveTo(node);
    return true;
}

void MenuFocus::moveTo(Node* node)
{
    // A button held down gives up its press when the focus leaves it, so releasing Enter then
    // activates neither button.
    if (pressed_ && pressed_ != node) {
        if (auto* item = dynamic_cast<MenuItem*>(pressed_.get())) item->unselected();
        pressed_ = nullptr;
    }
    focused_ = node;
    remember(node);
    // Called last, when the state is settled, so the observer may ask for the focused button.
    if (onFocus_) onFocus_(node);
}

void MenuFocus::remember(Node* node)
{
    // An older entry of the node goes first, so each button appears once: A, B, C becomes B, C, A
    // when A is remembered. Callers set focused_ beforehand, which keeps the node alive while its
    // entry is erased.
    history_.erase(std::remove_if(history_.begin(), history_.end(),
                                  [node](const RefPtr<Node>& entry) { return entry.get() == node; }),
                   history_.end());
    history_.push_back(node);
    if (history_.size() > kHistory) history_.erase(history_.begin());
}

bool MenuFocus::move(Direction direction)
{
    Node* from = getFocused();
    if (!from) return false;
    // Distances run between the centres of the buttons, in world space, where y grows upwards.
    const Vec2 origin = centre(worldRect(from));
    Vec2 axis;
    switch (direction) {
    case Direction::Left: axis = {-1, 0}; break;
    case Direction::Right: axis = {1, 0}; break;
    case Direction::Up: axis = {0, 1}; break;
    case Direction::Down: axis = {0, -1}; break;
    }
    Node* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Node* node : candidates()) {
        if (node == from) continue;
        const Vec2 to = centre(worldRect(node));
        const float dx = to.x - origin.x;
        const float dy = to.y - origin.y;
        const float along = dx * axis.x + dy * axis.y;
        if (along < kAhead) continue;
        const float across = std::fabs(dx * axis.y - dy * axis.x);
        // Straight ahead beats near but off to the side: going right, a button 100 points away on
        // the axis scores 100, while one 60 along and 30 across scores 60 + 2 × 30 = 120. On equal
        // scores the first one found stays.
        const float score = along + kCrossWeight * across;
        if (score < bestScore) {
            bestScore = score;
            best = node;
        }
    }
    if (!best) return false;
    moveTo(best);
    return true;
}

bool MenuFocus::cycle(bool forward)
{
    Node* from = getFocused();
    if (!from) return false;
    std::vector<Node*> all = candidates();
    // A lone button has nowhere to go; returning false lets the Tab key travel on to other
    // listeners.
    if (all.size() < 2) return false;
    // Reading order: rows from the top, left to right within a row.
    std::stable_sort(all.begin(), all.end(), [](Node* a, Node* b) {
        const Vec2 pa = centre(worldRect(a));
        const Vec2 pb = centre(worldRect(b));
        // Centres no more than kAhead apart in height count as one row.
        if (std::fabs(pa.y - pb.y) > kAhead) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    const auto at = std::find(all.begin(), all.end(), from);
    const size_t index = static_cast<size_t>(at - all.begin());
    // Adding the size before taking one off keeps the unsigned index from wrapping: back from 0
    // among 4 gives (0 + 4 - 1) % 4 = 3.
    const size_t next = forward ? (index + 1) % all.size() : (index + all.size() - 1) % all.size();
    moveTo(all[next]);
    return true;
}

bool MenuFocus::press()
{
    Node* node = getFocused();
    if (!node) return false;
    RefPtr<Node> keep = node; // the press may change the screen under it
    // Cleared before any call-back runs, so no half-finished press is left behind.
    pressed_ = nullptr;
    if (auto* item = dynamic_cast<MenuItem*>(node)) {
        item->unselected();
        item->activate();
        return true;
    }
    for (const Target& target : targets_) {
        if (target.node.get() == node) {
            // Run from a copy: the action may call addTarget(), and a growing targets_ would move
            // the function being executed.
            std::function<void()> action = target.press;
            if (action) action();
            return true;
        }
    }
    return false;
}

void MenuFocus::onKeyPressed(KeyCode key, Event* event)
{
    // Tracked even while inactive, so Tab goes the right way once the focus is active again.
    if (key == KeyCode::Shift) shift_ = true;
    // Any key shows that the keys are in use, also one that the play takes for itself.
    if (key != KeyCode::Shift) highlightShown = true;
    if (!active_) return;
    bool used = false;
    switch (key) {
    case KeyCode::Left: used = move(Direction::Left); break;
    case KeyCode::Right: used = move(Direction::Right); break;
    case KeyCode::Up: used = move(Direction::Up); break;
    case KeyCode::Down: used = move(Direction::Down); break;
    case KeyCode::Tab: used = cycle(!shift_); break;
    case KeyCode::Enter:
    case KeyCode::Space:
        if (Node* node = getFocused()) {
            // Only marks the button; onKeyReleased() does the activating.
            pressed_ = node;
            if (auto* item = dynamic_cast<MenuItem*>(node)) item->selected();
            used = true;
        }
        break;
    default: break;
    }
    // A key that moved nothing, such as an arrow with no button that way, is left to other
    // listeners.
    if (used) event->stopPropagation();
}

void MenuFocus::onKeyReleased(KeyCode key, Event* event)
{
    if (key == KeyCode::Shift) shift_ = false;
    if (!active_ || (key != KeyCode::Enter && key != KeyCode::Space)) return;
    // Only a press that began on this screen activates: a key held through a scene change does not.
    if (!pressed_) return;
    // If the button was lost while the key was down, getFocused() now names another one, which
    // must not be activated in its place.
    if (pressed_.get() != getFocused()) {
        pressed_ = nullptr;
        return;
    }
    event->stopPropagation();
    press();
}

void MenuFocus::onPadAxis(PadAxis axis, float value, Event* event)
{
    if (!active_ || (axis != PadAxis::LeftX && axis != PadAxis::LeftY)) return;
    // Each axis has its own latch, so a push sideways does not block one up or down.
    bool& held = stickHeld_[axis == PadAxis::LeftX ? 0 : 1];
    if (std::fabs(value) < kStickRearm) {
        held = false;
        return;
    }
    // Readings of 0.6, 0.9, 0.4, 0.7 move the focus once, at 0.6; only after one below 0.3 does
    // the next push count. The gap between the limits stops a trembling stick from repeating.
    if (held || std::fabs(value) < kStickPush) return;
    held = true;
    highlightShown = true;
    // The stick's y grows downwards.
    const Direction direction = axis == PadAxis::LeftX ? (value > 0 ? Direction::Right : Direction::Left)
                                                              : (value > 0 ? Direction::Down : Direction::Up);
    if (move(direction)) event->stopPropagation();
}

void MenuFocus::visit(Renderer& renderer, const AffineTransform& parentToWorld, bool parentDirty)
{
    // Rebuilt at each visit, so the frame follows a button that moves, and a lost focus is settled
    // without waiting for a key.
    drawHighlight();
    Node::visit(renderer, parentToWorld, parentDirty);
}

void MenuFocus::drawHighlight()
{
    // Cleared before the early returns, so an inactive focus leaves no old frame on screen.
    highlight_->clear();
    if (!active_ || !highlightShown) return;
    Node* node = getFocused();
    if (!node) return;
    const Rect world = worldRect(node);
    const AffineTransform toLocal = getWorldToNodeTransform();
    // The margin is added in world space, so a scaled button does not change it; the result is
    // then brought into this node's space, where the highlight is drawn.
    const Rect r = toLocal.applyToRect(Rect(world.origin.x - kHighlightMargin, world.origin.y - kHighlightMargin,
                                            world.size.width + 2 * kHighlightMargin,
                                            world.size.height + 2 * kHighlightMargin));
    const Vec2 corners[] = {{r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}};
    // Segments with round ends meet as a rectangle with rounded corners.
    for (int i = 0; i < 4; ++i) highlight_->drawSegment(corners[i], corners[(i + 1) % 4], kGlowRadius, kGlow);
    // Drawn after the glow so that it lies on top. The modulo closes the outline from corner 3
    // back to corner 0.
    for (int i = 0; i < 4; ++i) highlight_->drawSegment(corners[i], corners[(i + 1) % 4], kLineRadius, kLine);
}

} // namespace ov
