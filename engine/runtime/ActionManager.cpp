#include "runtime/ActionManager.h"

#include "action/Action.h"
#include "scene/Node.h"

#include <algorithm>

namespace ov {

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (action == nullptr || target == nullptr) return;
    // Running one action object twice at once would step it twice a frame.
    auto running = std::find_if(entries_.begin(), entries_.end(),
                                [action](const Entry& e) { return !e.dead() && e.action.get() == action; });
    if (running != entries_.end()) return;
    // The two marks are independent: a paused action added in an open frame needs resumeTarget
    // first and then still has its deferred frame to wait out.
    uint8_t waiting = (paused ? Entry::kPaused : 0) | (frameOpen_ ? Entry::kDeferred : 0);
    entries_.push_back(Entry{action, target, waiting});
    ++countByTarget_[target];
    // Comes last, so code run by the start already finds the action listed and counted.
    action->startWithTarget(target);
}

// With stop the action is told to end; without it only its target pointer is cleared, so the
// action makes no call that could reach the node.
void ActionManager::kill(size_t index, bool stop)
{
    Entry& entry = entries_[index];
    if (entry.dead()) return;
    entry.waiting |= Entry::kDead;
    auto count = countByTarget_.find(entry.target);
    // A count of zero is erased, so a target missing from the map has no live actions, which the
    // early returns elsewhere rely on.
    if (count != countByTarget_.end() && --count->second == 0) countByTarget_.erase(count);
    // Fetched before stop(), which may lead to addAction and so move the entries; the entry
    // reference is not used after that.
    Action* action = entry.action.get();
    if (stop) {
        if (action->getTarget() != nullptr) action->stop();
    } else {
        action->target_ = nullptr;
    }
    if (updating_) {
        needsCompact_ = true;
    } else {
        compact();
    }
}

void ActionManager::compact()
{
    // Releasing an action may run the destructors of captured objects: take the dead entries
    // out first, then let them go.
    std::vector<Entry> dead;
    // Stable, so the remaining actions keep stepping in the order they were added.
    auto live = std::stable_partition(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead(); });
    dead.assign(std::make_move_iterator(live), std::make_move_iterator(entries_.end()));
    entries_.erase(live, entries_.end());
    needsCompact_ = false;
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    if (countByTarget_.find(target) == countByTarget_.end()) return;
    bool wasUpdating = updating_;
    updating_ = true; // compact once at the end
    // The size is read afresh on each pass, so an action that a stop adds to the same target is
    // removed too.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].dead() && entries_[i].target == target) kill(i, true);
    }
    // Inside an update the old value is true, and the clean-up is left to the end of that update.
    updating_ = wasUpdating;
    if (!updating_) compact();
}

void ActionManager::forgetTarget(Node* target)
{
    if (countByTarget_.find(target) == countByTarget_.end()) return;
    bool wasUpdating = updating_;
    updating_ = true;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].dead() && entries_[i].target == target) kill(i, false);
    }
    updating_ = wasUpdating;
    if (!updating_) compact();
}

void ActionManager::removeAction(Action* action)
{
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].dead() && entries_[i].action.get() == action) {
            kill(i, true);
            // Returns at once, since kill may have compacted the list and shifted the indexes.
            return;
        }
    }
}

// Removes the first match only, the one added earliest.
void ActionManager::removeActionByTag(int tag, Node* target)
{
    if (countByTarget_.find(target) == countByTarget_.end()) return;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (!e.dead() && e.target == target && e.action->getTag() == tag) {
            kill(i, true);
            return;
        }
    }
}

void ActionManager::removeAllActions()
{
    bool wasUpdating = updating_;
    updating_ = true;
    for (size_t i = 0; i < entries_.size(); ++i) {
        kill(i, true);
    }
    updating_ = wasUpdating;
    if (!updating_) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    if (countByTarget_.find(target) == countByTarget_.end()) return nullptr;
    for (const Entry& e : entries_) {
        if (!e.dead() && e.target == target && e.action->getTag() == tag) return e.action.get();
    }
    return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const
{
    auto count = countByTarget_.find(target);
    return count == countByTarget_.end() ? 0 : count->second;
}

// Marks the entries present now; an action added later follows the paused argument of addAction.
void ActionManager::pauseTarget(Node* target)
{
    for (Entry& e : entries_) {
        if (e.target == target) e.waiting |= Entry::kPaused;
    }
}

void ActionManager::resumeTarget(Node* target)
{
    for (Entry& e : entries_) {
        // Clears this one bit, so dead and deferred entries stay as they are.
        if (e.target == target) e.waiting &= static_cast<uint8_t>(~Entry::kPaused);
    }
}

void ActionManager::update(float dt, bool directorPaused)
{
    frameOpen_ = false;
    bool wasUpdating = updating_;
    updating_ = true;
    // A node steps when it is active and, while the director is paused, runs through the pause.
    auto steps = [directorPaused](const Node* target) {
        return target->isActive() && (!directorPaused || target->runsThroughDirectorPause());
    };
    // Actions added while stepping land behind `count` and wait for the next frame.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = entries_[i];
        if (entry.waiting != 0) {
            // Dead and paused entries wait; one added during the last frame waits for the first
            // frame its node steps in.
            if (entry.waiting != Entry::kDeferred || !steps(entry.target)) continue;
            entry.waiting = 0;
            continue;
        }
        if (!steps(entry.target)) continue;
        // The entry keeps the action alive while it steps, even if a call-back removes it.
        Action* action = entry.action.get();
        bool done = action->stepFrame(dt);
        if (done && !entries_[i].dead()) kill(i, true);
    }
    updating_ = wasUpdating;
    if (needsCompact_ && !updating_) compact();
}

size_t ActionManager::actionCount() const
{
    // Dead entries can linger until the end of an update, so the size of the list would count too
    // many.
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead(); }));
}

} // namespace ov
