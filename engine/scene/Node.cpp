/*
 * Keeps the tree of nodes, passes opacity, colour and running state down it, and draws it in
 * z-order. Opacity and colour are pushed to the children as soon as they change, while matrices
 * and child order are only marked dirty and redone when needed. A visit asks the renderer once
 * whether it draws, then walks the tree, refreshing world transforms and stamping each visited
 * node with its place in drawing order. Actions, timers and listeners live in the director's
 * managers under the node's address, so cleanup() and the destructor must take them out. Loops
 * that run call-backs work on a copy of the child list, since a call-back may change it.
 */
#include "scene/Node.h"

#include "action/Action.h"
#include "core/Log.h"
#include "runtime/ActionManager.h"
#include "runtime/Director.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Scheduler.h"
#include "scene/Renderer.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace ov {

// Node hands its repeat count to the scheduler unchanged, so the two constants must be equal.
static_assert(Node::kRepeatForever == Scheduler::kRepeatForever, "one repeat-forever count");

namespace {

/// Key of the per-frame update timer of a node.
const std::string kUpdateKey = "update";
/// Largest channel value: channels multiply as value / kFull.
constexpr unsigned kFull = 255;

// Last stamp given out, shared by all nodes. Stamps compare across the whole tree, which is how
// MenuFocus finds the front-most menu.
uint32_t visitCounter = 0;

/// The renderer of the visit under way and whether it draws: a renderer is asked once a visit,
/// not once a node (whether it draws holds for the whole frame).
struct VisitFrame {
    const Renderer* renderer = nullptr;
    bool drawing = false;
};
// The renderer is null outside a visit; visit() compares it to tell an outermost call from a
// nested one.
VisitFrame currentVisit;

/// Puts the visit frame of an outermost visit in place and restores the one before it.
class VisitFrameScope final {
public:
    // Saving the old frame lets a visit with a second renderer run inside another and hand back to
    // it.
    explicit VisitFrameScope(const Renderer& renderer) : saved_(currentVisit)
    {
        currentVisit = {&renderer, renderer.isDrawing()};
    }
    ~VisitFrameScope() { currentVisit = saved_; }
    VisitFrameScope(const VisitFrameScope&) = delete;
    VisitFrameScope& operator=(const VisitFrameScope&) = delete;

private:
    VisitFrame saved_;
};

// The product is formed in a wider type, so 255 × 255 does not overflow. Division rounds down: 128
// × 128 / 255 gives 64, and 255 leaves the other value as it is.
uint8_t multiply(uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / kFull); }

} // namespace

Node::Node() = default;

Node::~Node()
{
    // A child held by someone else outlives its parent and must not keep a pointer to it.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
    }
    // A node may die without a clean-up (removed without it, never added): drop whatever still
    // points at it.
    if (Director* director = Director::getInstanceIfAlive()) {
        director->getActionManager()->forgetTarget(this);
        director->getScheduler()->unscheduleAllForTarget(this);
        director->getEventDispatcher()->removeEventListenersForTarget(this);
    }
}

Node* Node::create()
{
    Node* node = createAutoreleased<Node>();
    // The object is exactly a Node, so its visit() and draw() are the base ones. The visiting code
    // relies on this flag to skip those virtual calls; a subclass that draws must not set it.
    node->plain_ = true;
    node->updatePlainLeaf();
    return node;
}

bool Node::init() { return true; }

std::string Node::getClassName() const
{
    // typeid on a polymorphic object names its real class, not Node.
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler returns a buffer from malloc, hence free as the deleter. If it fails, the raw
    // name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    const std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // "ov::Layer" is "Layer"; a template's arguments are not part of the class's name.
    const std::string plain = name.substr(0, name.find('<'));
    // Searched after the template arguments are cut off, so a "::" inside them cannot mislead:
    // "ov::Box<ov::Item>" becomes "ov::Box", then "Box".
    const size_t colons = plain.rfind("::");
    return colons == std::string::npos ? plain : plain.substr(colons + 2);
}

// --- children -----------------------------------------------------------------------------------

void Node::addChild(Node* child)
{
    // Keeps the z-order and tag the child already has. A null child goes on to the full overload,
    // which logs it.
    if (child)
        addChild(child, child->zOrder_, child->tag_);
    else
        addChild(child, 0, kInvalidTag);
}

void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int zOrder, int tag)
{
    if (child == nullptr) {
        log("Node::addChild: no child to add");
        return;
    }
    // A node has one parent at a time: to move it, remove it from the old one first.
    if (child->parent_ != nullptr || child == this) {
        log("Node::addChild: the node already has a parent");
        return;
    }
    child->tag_ = tag;
    insertChild(child, zOrder);
    // Its world transform belonged to another place in the tree, even if its own position did not
    // change.
    child->worldDirty_ = true;
    // The displayed values are settled before onEnter(), so the child's call-backs see the final
    // ones.
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : kFull);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::white());
    // In a running tree the child has missed both call-backs, so it gets them now; otherwise they
    // come when this node itself enters.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int zOrder)
{
    child->zOrder_ = zOrder;
    // A rising number fixes the order among siblings of equal z-order.
    child->arrival_ = ++arrivalCounter_;
    child->parent_ = this;
    children_.pushBack(child);
    plainLeaf_ = false;
    // Sorting is put off, so adding many children in a row costs one sort.
    childrenDirty_ = true;
}

Node* Node::getChildByTag(int tag) const
{
    // Looks at direct children only. With duplicate tags the first in the list wins, and the list
    // may not be sorted yet.
    for (const auto& child : children_) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

const RefVector<Node>& Node::getChildren() const
{
    // Callers get the children in drawing order. The reference is to the live list, so copy it
    // before doing anything that adds or removes children.
    sortChildrenIfNeeded();
    return children_;
}

void Node::sortChildrenIfNeeded() const
{
    if (!childrenDirty_) return;
    auto& items = children_.storage();
    // Arrival numbers differ among siblings, so std::sort, which is not stable, still gives one
    // definite order.
    std::sort(items.begin(), items.end(), [](const RefPtr<Node>& l, const RefPtr<Node>& r) {
        return l->zOrder_ != r->zOrder_ ? l->zOrder_ < r->zOrder_ : l->arrival_ < r->arrival_;
    });
    childrenDirty_ = false;
}

void Node::removeChild(Node* child, bool cleanup)
{
    // A node that is not a child of this one is ignored without a log line.
    if (child == nullptr || child->parent_ != this) return;
    detachChild(child, 0, cleanup);
}

void Node::detachChild(Node* child, size_t, bool cleanup)
{
    // Whoever removes a node inside a call-back may still be using it: it stays alive until the
    // pool drains at the end of the frame.
    child->retain();
    child->autorelease();
    // Runs while parent_ is still set, so an override can still reach the parent.
    if (running_) child->onExit();
    // Without clean-up the node keeps its actions, timers and listeners, for a caller that will
    // add it again.
    if (cleanup) child->cleanup();
    // The call-backs above may have changed the children: look the child up again.
    if (child->parent_ == this) {
        // Skipped when a call-back has already detached the child, so it is not erased twice.
        child->parent_ = nullptr;
        children_.eraseObject(child);
        // With its last child gone, a plain node may qualify again for the quick path in
        // visitChildren().
        updatePlainLeaf();
    }
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup)
{
    // removeChild() shrinks children_ and its call-backs may change it further, so the loop needs
    // a copy. A child already taken out fails the parent test there.
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (const auto& child : children) {
        removeChild(child.get(), cleanup);
    }
}

void Node::removeFromParent(bool cleanup)
{
    if (parent_ != nullptr) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int zOrder)
{
    if (child == nullptr || child->parent_ != this) return;
    child->zOrder_ = zOrder;
    // A fresh number puts the child last among its equals, even when the z-order stays the same:
    // with A and B both at 0, setting A to 0 again draws B before A.
    child->arrival_ = ++arrivalCounter_;
    childrenDirty_ = true;
}

void Node::setLocalZOrder(int zOrder)
{
    if (parent_ != nullptr) {
        parent_->reorderChild(this, zOrder);
    } else {
        // Without siblings to sort, the value just waits for addChild(child) to use it.
        zOrder_ = zOrder;
    }
}

void Node::cleanup()
{
    stopAllActions();
    unscheduleAllCallbacks();
    if (Director* director = Director::getInstanceIfAlive()) {
        director->getEventDispatcher()->removeEventListenersForTarget(this);
    }
    // The children stay attached; only what the managers hold for them is dropped. The copy guards
    // against overrides that change the list.
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (const auto& child : children) {
        child->cleanup();
    }
}

// --- transform ----------------------------------------------------------------------------------

void Node::setAnchorPoint(const Vec2& anchor)
{
    anchor_ = anchor;
    // The anchor moves only the offset, so linearDirty_ stays as it is and the sine and cosine are
    // not worked out again.
    transformDirty_ = true;
    worldDirty_ = true;
}

void Node::setContentSize(const Size& size)
{
    contentSize_ = size;
    transformDirty_ = true;
    worldDirty_ = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    ignoreAnchor_ = ignore;
    transformDirty_ = true;
    worldDirty_ = true;
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY)
{
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    setTransformDirty();
}

void Node::setScaleX(float scaleX) { setScale(scaleX, scaleY_); }

void Node::setScaleY(float scaleY) { setScale(scaleX_, scaleY); }

void Node::setRotation(float degrees)
{
    rotation_ = degrees;
    setTransformDirty();
}

void Node::setSkewX(float degrees)
{
    skewX_ = degrees;
    setTransformDirty();
}

void Node::setSkewY(float degrees)
{
    skewY_ = degrees;
    setTransformDirty();
}

void Node::setTransformDirty()
{
    transformDirty_ = true;
    // Scale, rotation and skew change the four linear terms as well as the offset.
    linearDirty_ = true;
    // Only this node is marked. Its descendants learn of the change through the dirty flag that a
    // visit hands down.
    worldDirty_ = true;
}

const AffineTransform& Node::getNodeToParentTransform() const
{
    if (!transformDirty_) return transform_;
    if (linearDirty_) {
        // Scale, then turn clockwise; a skew shears before both.
        float radians = degreesToRadians(rotation_);
        float cosine = std::cos(radians), sine = std::sin(radians);
        // With y upwards, 90 degrees at scale 1 gives a = 0, b = -1, c = 1, d = 0: the x axis
        // points down, a clockwise turn.
        float a = cosine * scaleX_, b = -sine * scaleX_;
        float c = sine * scaleY_, d = cosine * scaleY_;
        if (skewX_ != 0 || skewY_ != 0) {
            float tanX = std::tan(degreesToRadians(skewX_));
            float tanY = std::tan(degreesToRadians(skewY_));
            // New values go into temporaries because c2 and d2 still need the old a and b.
            float a2 = a + c * tanY, b2 = b + d * tanY;
            float c2 = a * tanX + c, d2 = b * tanX + d;
            a = a2, b = b2, c = c2, d = d2;
        }
        transform_.a = a, transform_.b = b, transform_.c = c, transform_.d = d;
        linearDirty_ = false;
    }
    // The anchor point sits at the position (at position + anchor when the anchor is ignored).
    Vec2 pivot = getAnchorPointInPoints();
    Vec2 placement = ignoreAnchor_ ? position_ + pivot : position_;
    // The offset is chosen so that the pivot lands on the placement. Unscaled and unturned, with
    // pivot (20, 10) and position (100, 50), the origin falls at (80, 40), or at (100, 50) when
    // the anchor is ignored.
    transform_.tx = placement.x - (transform_.a * pivot.x + transform_.c * pivot.y);
    transform_.ty = placement.y - (transform_.b * pivot.x + transform_.d * pivot.y);
    transformDirty_ = false;
    return transform_;
}

AffineTransform Node::getNodeToWorldTransform() const
{
    // Built from the local matrices up to the root, because worldTransform_ is only as fresh as
    // the last visit. The cost grows with the depth of the node.
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p != nullptr; p = p->parent_) {
        t = t.concat(p->getNodeToParentTransform());
    }
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Rect Node::getBoundingBox() const
{
    // The result is in the parent's space; for a turned node it is the upright box around the
    // turned corners.
    return getNodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- appearance ---------------------------------------------------------------------------------

void Node::setOpacity(uint8_t opacity)
{
    opacity_ = opacity;
    // Under a parent that does not cascade, full opacity stands in for the parent's, so the node
    // shows its own value.
    updateDisplayedOpacity(parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : kFull);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity)
{
    displayedOpacity_ = multiply(opacity_, parentOpacity);
    // With cascading off, the children are reset to full opacity from here down, not skipped.
    uint8_t passed = cascadeOpacity_ ? displayedOpacity_ : kFull;
    for (const auto& child : children_) {
        child->updateDisplayedOpacity(passed);
    }
}

void Node::setColor(const Color3B& color)
{
    color_ = color;
    updateDisplayedColor(parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::white());
}

void Node::updateDisplayedColor(const Color3B& parentColor)
{
    displayedColor_ = {multiply(color_.r, parentColor.r), multiply(color_.g, parentColor.g),
                       multiply(color_.b, parentColor.b)};
    // White is the neutral colour: multiplying by it leaves the children's own colours unchanged.
    Color3B passed = cascadeColor_ ? displayedColor_ : Color3B::white();
    for (const auto& child : children_) {
        child->updateDisplayedColor(passed);
    }
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    cascadeOpacity_ = enabled;
    // Setting the same value again pushes the changed cascade through the whole subtree.
    setOpacity(opacity_);
}

void Node::setCascadeColorEnabled(bool enabled)
{
    cascadeColor_ = enabled;
    setColor(color_);
}

// --- running scene ------------------------------------------------------------------------------

void Node::onEnter()
{
    // Set first, so a child added by a call-back below is entered by addChild(). The tests in the
    // loop skip a child that was removed or has already entered in the meantime.
    running_ = true;
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (const auto& child : children) {
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish()
{
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (const auto& child : children) {
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExit()
{
    // Cleared first, so a child added during the call-backs does not enter a tree that is leaving.
    running_ = false;
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (const auto& child : children) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

// --- actions ------------------------------------------------------------------------------------

Action* Node::runAction(Action* action)
{
    if (action == nullptr) return nullptr;
    Director::getInstance()->getActionManager()->addAction(action, this, false);
    return action;
}

void Node::stopAllActions()
{
    // cleanup() leads here and may run at shutdown, when there may be no director left to ask.
    if (Director* director = Director::getInstanceIfAlive()) {
        director->getActionManager()->removeAllActionsFromTarget(this);
    }
}

void Node::stopAction(Action* action)
{
    // An action running on another node is left alone.
    if (action != nullptr && action->getTarget() == this) {
        Director::getInstance()->getActionManager()->removeAction(action);
    }
}

void Node::stopActionByTag(int tag) { Director::getInstance()->getActionManager()->removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const
{
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const
{
    return Director::getInstance()->getActionManager()->numberOfRunningActionsInTarget(this);
}

// --- timers -------------------------------------------------------------------------------------

void Node::scheduleUpdate()
{
    // An ordinary timer under the key "update", so a node's own timers need other keys. The lambda
    // holds a bare `this`; the destructor removes the timer before the pointer goes stale.
    Director::getInstance()->getScheduler()->schedule([this](float dt) { update(dt); }, this, 0, kRepeatForever, 0,
                                                      false, kUpdateKey);
}

void Node::unscheduleUpdate() { unschedule(kUpdateKey); }

void Node::update(float) {}

void Node::schedule(TimerCallback callback, float interval, unsigned repeat, float delay, const std::string& key)
{
    Director::getInstance()->getScheduler()->schedule(std::move(callback), this, interval, repeat, delay, false, key);
}

void Node::schedule(TimerCallback callback, float interval, const std::string& key)
{
    schedule(std::move(callback), interval, kRepeatForever, 0, key);
}

void Node::scheduleOnce(TimerCallback callback, float delay, const std::string& key)
{
    // With interval and repeat both 0, the delay alone decides when the call comes.
    schedule(std::move(callback), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) { Director::getInstance()->getScheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const
{
    return Director::getInstance()->getScheduler()->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks()
{
    if (Director* director = Director::getInstanceIfAlive()) {
        director->getScheduler()->unscheduleAllForTarget(this);
    }
}

// Sets this node's flag only; the children keep their own.
void Node::pause() { paused_ = true; }

void Node::resume() { paused_ = false; }

// --- drawing ------------------------------------------------------------------------------------

void Node::resetVisitOrder() { visitCounter = 0; }

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld, bool parentDirty)
{
    // The first node visited with this renderer opens the visit frame; nodes below it find the
    // frame in place and go straight on.
    if (currentVisit.renderer != &renderer) {
        visitOutermost(renderer, parentToWorld, parentDirty);
        return;
    }
    visitSubtree(renderer, parentToWorld, parentDirty, currentVisit.drawing);
}

void Node::visitOutermost(Renderer& renderer, const AffineTransform& parentToWorld, bool parentDirty)
{
    // Must live until the whole subtree is done: nested visit() calls read the frame it sets.
    VisitFrameScope frame(renderer);
    visitSubtree(renderer, parentToWorld, parentDirty, currentVisit.drawing);
}

inline bool Node::refreshWorldTransform(const AffineTransform& parentToWorld, bool parentDirty)
{
    // A node is recomputed when it or something above it changed. The returned flag goes to the
    // children, so one moved node refreshes everything visited below it.
    bool dirty = parentDirty || worldDirty_;
    if (dirty) {
        const AffineTransform& local = transformDirty_ ? getNodeToParentTransform() : transform_;
        worldTransform_ = local.concat(parentToWorld);
        worldDirty_ = false;
    }
    return dirty;
}

template <bool behindOnly>
inline size_t Node::visitChildren(size_t first, size_t count, Renderer& renderer, bool dirty, bool drawing)
{
    const auto& items = children_.storage();
    // Stopping at the first child with z-order 0 or more relies on the list being sorted. The
    // count is tested first so that the index stays in range.
    auto inRange = [&](size_t i) { return i < count && (!behindOnly || items[i]->zOrder_ < 0); };
    size_t i = first;
    while (inRange(i)) {
        Node& child = *items[i];
        if (child.plainLeaf_) {
            // A run of plain leaves, the bulk of a tree: their whole visits are done here, without
            // a call (a plain node draws nothing). Nothing in the run reads the visit counter or
            // changes this node's world transform, so both stay in registers.
            const AffineTransform world = worldTransform_;
            uint32_t stamp = visitCounter;
            do {
                Node& leaf = *items[i];
                // The run tests neither visibility nor children: it counts on plainLeaf_ being
                // true only for nodes where neither matters.
                leaf.refreshWorldTransform(world, dirty);
                leaf.visitOrder_ = ++stamp;
                ++i;
            } while (inRange(i) && items[i]->plainLeaf_);
            // Written back before the next child that is not a plain leaf, whose subtree goes on
            // counting from here.
            visitCounter = stamp;
        } else {
            if (child.plain_) {
                // A plain node has the base visit(), and the frame is already open, so the virtual
                // call can be left out.
                child.visitSubtree(renderer, worldTransform_, dirty, drawing);
            } else {
                // Any other class may override visit(), as MenuFocus does to prepare its
                // highlight, so it gets the virtual call.
                child.visit(renderer, worldTransform_, dirty);
            }
            ++i;
        }
    }
    // The index where the other pass goes on: for z-orders -2, -1, 0, 3 the first pass returns 2.
    return i;
}

inline void Node::visitSubtree(Renderer& renderer, const AffineTransform& parentToWorld, bool parentDirty, bool drawing)
{
    if (!visible_) {
        // The world transform is brought up to date when the node shows again.
        if (parentDirty) worldDirty_ = true;
        return;
    }
    bool dirty = refreshWorldTransform(parentToWorld, parentDirty);
    if (!children_.empty()) {
        visitWithChildren(renderer, dirty, drawing);
        return;
    }
    visitOrder_ = ++visitCounter;
    // A plain node's draw draws nothing: it is not called.
    if (drawing && !plain_) draw(renderer, worldTransform_);
}

void Node::visitWithChildren(Renderer& renderer, bool dirty, bool drawing)
{
    // Both passes below need the sorted order, so this must come before them.
    if (childrenDirty_) sortChildrenIfNeeded();
    // Children added while visiting wait for the next visit.
    size_t count = children_.size();
    size_t behind = visitChildren<true>(0, count, renderer, dirty, drawing);
    // Children behind were stamped first: the stamp of a node is its place in drawing order.
    visitOrder_ = ++visitCounter;
    if (drawing && !plain_) draw(renderer, worldTransform_);
    // Starts where the first pass stopped, so no child is visited twice or left out.
    visitChildren<false>(behind, count, renderer, dirty, drawing);
}

// Must stay empty: for plain nodes the visit skips this call altogether.
void Node::draw(Renderer&, const AffineTransform&) {}

} // namespace ov
