#pragma once
// Steps every running action once a frame. An action runs while its node runs (in the running
// scene, not paused) and the action is not paused. Actions added during a frame first count
// time in the next frame; done actions are stopped and dropped.

#include "action/Action.h"
#include "core/RefPtr.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace ov {

class Node;

class ActionManager final {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// Starts `action` on `target` (ignored when either is nullptr).
    void addAction(Action* action, Node* target, bool paused);
    /// Stops and drops every action of `target` (no effect when it has none).
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActions();
    /// Drops the actions of a node that is being destroyed, without stopping them (stopping
    /// would touch the dying node).
    void forgetTarget(Node* target);
    /// First running action of `target` with `tag`, or nullptr.
    Action* getActionByTag(int tag, const Node* target) const;
    size_t numberOfRunningActionsInTarget(const Node* target) const;
    /// Holds / releases every action of `target`.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    /// Marks the start of a frame: actions added from here on count time from the next frame.
    void beginFrame() { frameOpen_ = true; }
    /// Steps the actions by `dt` seconds. While the director is paused (`directorPaused`) only
    /// the actions of nodes that run through its pause step; the others wait as they are.
    void update(float dt, bool directorPaused = false);
    /// Number of live actions.
    size_t actionCount() const;

private:
    struct Entry {
        /// Bits of `waiting`.
        static constexpr uint8_t kPaused = 1, kDeferred = 2, kDead = 4;
        RefPtr<Action> action;
        Node* target; // not owned: a node drops its actions before it dies
        /// Why the entry does not step (paused, added during the frame, dead); 0 when it steps,
        /// so that the common case is one test.
        uint8_t waiting;
        bool dead() const { return (waiting & kDead) != 0; }
    };
    void kill(size_t index, bool stop);
    void compact();

    std::vector<Entry> entries_;
    std::unordered_map<const Node*, unsigned> countByTarget_;
    bool frameOpen_ = false;
    bool updating_ = false;
    bool needsCompact_ = false;
};

} // namespace ov
