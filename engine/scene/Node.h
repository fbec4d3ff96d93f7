#pragma once
// The scene graph's element. A node has a transform relative to its parent (position, anchor,
// scale, rotation in degrees clockwise, skew), ordered children (z-order, then order of arrival),
// a tag, visibility, opacity and colour that cascade to the children, and runs actions and timers.

#include "core/Color.h"
#include "core/Math.h"
#include "core/Ref.h"
#include "core/RefVector.h"

#include <functional>
#include <string>

namespace ov {

class Action;
class Renderer;
class Scene;

/// Callback of a node's timer: receives the elapsed time in seconds.
using TimerCallback = std::function<void(float dt)>;

class Node : public Ref {
public:
    /// Tag of a node that was given none.
    static constexpr int kInvalidTag = -1;
    /// Repeat count of a timer that never stops.
    static constexpr unsigned kRepeatForever = 0xffffffffu;

    /// An autoreleased empty node.
    static Node* create();
    virtual bool init();

    // --- children -------------------------------------------------------------------------------
    /// Adds `child` with the child's current z-order and tag.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    /// First child with `tag`, or nullptr.
    Node* getChildByTag(int tag) const;
    /// Children sorted by z-order, then order of arrival.
    const RefVector<Node>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    /// Removes `child` (no effect if it is not a child). With clean-up its actions, timers and
    /// event listeners stop, recursively.
    void removeChild(Node* child, bool cleanup = true);
    /// Removes the first child with `tag` (no effect if there is none).
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    /// Removes this node from its parent (no effect without one).
    void removeFromParent(bool cleanup = true);
    /// Changes the z-order of `child` and re-sorts.
    void reorderChild(Node* child, int zOrder);
    /// Stops actions, timers and listeners of this node and its children.
    virtual void cleanup();

    // --- identity -------------------------------------------------------------------------------
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getLocalZOrder() const { return zOrder_; }
    /// Sets the z-order (the parent re-sorts).
    void setLocalZOrder(int zOrder);
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// Name of the most derived class, without namespace or template arguments ("CoverScene"); the
    /// one place a class name is demangled.
    virtual std::string getClassName() const;
    /// Untyped user pointer; owns nothing.
    void* getUserData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }

    // --- transform ------------------------------------------------------------------------------
    /// Position of the anchor point in the parent's space, in points.
    const Vec2& getPosition() const { return position_; }
    /// Stores the position and marks the transforms stale (they are recomputed by the next visit).
    virtual void setPosition(const Vec2& position)
    {
        position_ = position;
        transformDirty_ = true;
        worldDirty_ = true;
    }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    /// Anchor point in units of the content size (0,0 bottom left .. 1,1 top right).
    const Vec2& getAnchorPoint() const { return anchor_; }
    virtual void setAnchorPoint(const Vec2& anchor);
    /// Anchor point in points of the content.
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }
    /// Untransformed size, in points.
    const Size& getContentSize() const { return contentSize_; }
    virtual void setContentSize(const Size& size);
    /// When true, the anchor is ignored for positioning (the node's origin sits at its position);
    /// scenes and layers ignore it.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    /// The x scale (meaningful when x and y scale are equal).
    float getScale() const { return scaleX_; }
    void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    /// Rotation in degrees, clockwise.
    float getRotation() const { return rotation_; }
    virtual void setRotation(float degrees);
    /// Skew in degrees.
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);

    /// Transform from this node's space to the parent's (cached behind a dirty flag).
    const AffineTransform& getNodeToParentTransform() const;
    /// Transform from this node's space to world (design) space.
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    /// Bounding box in the parent's space.
    Rect getBoundingBox() const;

    // --- appearance -----------------------------------------------------------------------------
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible)
    {
        visible_ = visible;
        updatePlainLeaf();
    }
    /// Own opacity 0..255.
    uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(uint8_t opacity);
    /// Opacity after multiplying by the cascading parents' (what is drawn).
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    const Color3B& getColor() const { return color_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    /// Whether this node's opacity / colour multiply into its children's (default true).
    void setCascadeOpacityEnabled(bool enabled);
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    /// Recomputes the displayed opacity from the parent's displayed opacity (used by the cascade).
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // --- running scene --------------------------------------------------------------------------
    /// True between onEnter and onExit: the node is in the running scene.
    bool isRunning() const { return running_; }
    /// Called when the node (or an ancestor) enters the running scene; call the base.
    virtual void onEnter();
    /// Called when the node enters and a transition into its scene has finished.
    virtual void onEnterTransitionDidFinish();
    /// Called when the node leaves the running scene; call the base.
    virtual void onExit();
    /// Order stamp of the last visit (front-most drawn last = higher); used for touch priority.
    uint32_t getVisitOrder() const { return visitOrder_; }
    /// Restarts the visit order stamps (done before each visit of the running scene).
    static void resetVisitOrder();

    // --- actions --------------------------------------------------------------------------------
    /// Starts `action` on this node; returns it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    /// Number of actions running on this node.
    size_t getNumberOfRunningActions() const;

    // --- timers ---------------------------------------------------------------------------------
    /// Calls `update(dt)` every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    /// Called every frame after scheduleUpdate().
    virtual void update(float dt);
    /// Calls `callback` every `interval` seconds (0: every frame), `repeat` extra times after the
    /// first (kRepeatForever for ever), the first time after `delay`. `key` names the timer.
    void schedule(TimerCallback callback, float interval, unsigned repeat, float delay, const std::string& key);
    void schedule(TimerCallback callback, float interval, const std::string& key);
    /// Calls `callback` once after `delay` seconds.
    void scheduleOnce(TimerCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    /// Pauses this node's actions and timers (the director's pause is separate).
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    /// Running and not paused: actions, timers and listeners of the node are live.
    bool isActive() const { return running_ && !paused_; }
    /// Lets this node's actions go on while the director is paused (a notice shown over a pause
    /// menu); its timers and its children's actions still stop.
    void setRunsThroughDirectorPause(bool runs) { runsThroughDirectorPause_ = runs; }
    bool runsThroughDirectorPause() const { return runsThroughDirectorPause_; }

    // --- drawing --------------------------------------------------------------------------------
    /// Visits the subtree: updates world transforms and cascaded state, draws children with
    /// z < 0, itself, then the others.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld, bool parentDirty);
    /// Draws this node alone with its world transform. Nodes without pictures draw nothing.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

protected:
    Node();
    ~Node() override;
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);
    /// Marks the cached transforms stale.
    void setTransformDirty();
    /// The world transform computed during the last visit.
    const AffineTransform& lastWorldTransform() const { return worldTransform_; }

private:
    /// visit() when no visit with `renderer` is under way: asks it whether it draws, for the
    /// whole visit.
    void visitOutermost(Renderer& renderer, const AffineTransform& parentToWorld, bool parentDirty);
    /// The visit once the renderer was asked whether it draws (`drawing`); short for a leaf.
    void visitSubtree(Renderer& renderer, const AffineTransform& parentToWorld, bool parentDirty, bool drawing);
    /// The rest of the visit of a node with children, its world transform brought up to date
    /// (`dirty`: it changed).
    void visitWithChildren(Renderer& renderer, bool dirty, bool drawing);
    /// Visits the children from index `first` up to `count` (only those drawn behind this node,
    /// z < 0, when `behindOnly`); returns the index after the last one visited. Plain children
    /// are visited without a virtual call, plain leaves without any call.
    template <bool behindOnly>
    size_t visitChildren(size_t first, size_t count, Renderer& renderer, bool dirty, bool drawing);
    /// Recomputes plainLeaf_ (after a change of visibility or of the children).
    void updatePlainLeaf() { plainLeaf_ = plain_ && visible_ && children_.empty(); }
    /// Brings the world transform up to date; returns whether it changed (the children's are stale).
    bool refreshWorldTransform(const AffineTransform& parentToWorld, bool parentDirty);
    void insertChild(Node* child, int zOrder);
    void sortChildrenIfNeeded() const;
    void detachChild(Node* child, size_t index, bool cleanup);

    // Fields read by every visit and every action step come first, together: the flags and the
    // position (a move), then the transforms and the children (a visit).
    int zOrder_ = 0;
    uint32_t visitOrder_ = 0;
    bool visible_ = true;
    /// Made by Node::create(): exactly a Node, so its visit and draw are the ones above (draw
    /// draws nothing) and a parent visits it without virtual calls.
    bool plain_ = false;
    /// A plain node without children that shows: its visit is one transform update.
    bool plainLeaf_ = false;
    mutable bool transformDirty_ = true;
    bool worldDirty_ = true;
    bool running_ = false;
    bool paused_ = false;
    bool runsThroughDirectorPause_ = false;
    mutable bool linearDirty_ = true;
    mutable bool childrenDirty_ = false;
    Vec2 position_;
    mutable AffineTransform transform_;
    AffineTransform worldTransform_;
    mutable RefVector<Node> children_;
    bool ignoreAnchor_ = false;

    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float skewX_ = 0, skewY_ = 0;

    Node* parent_ = nullptr; // not owned: the parent retains us
    uint64_t arrivalCounter_ = 0;
    uint64_t arrival_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;
    void* userData_ = nullptr;

    uint8_t opacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    Color3B color_;
    Color3B displayedColor_;
    bool cascadeOpacity_ = true;
    bool cascadeColor_ = true;
};

} // namespace ov
