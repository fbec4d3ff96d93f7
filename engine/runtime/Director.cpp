/*
 * Runs the life cycle of scenes and the steps of a frame, and passes host input on to the
 * dispatcher. A scene request is carried out at once when nothing is running or waiting; otherwise
 * it is stored in next_, which changeScene takes up near the end of update, so a timer or an
 * action that asks for a change does not lose its scene in the middle of its work. Touches are
 * kept by id in touches_, so the later phases of a finger reach listeners as the same Touch.
 * Objects autoreleased during a frame last until draw drains the pool.
 */
#include "runtime/Director.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "core/Ref.h"
#include "runtime/ActionManager.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Scheduler.h"
#include "runtime/Touch.h"
#include "runtime/TransitionFade.h"
#include "scene/Renderer.h"
#include "scene/Scene.h"

#include <utility>

namespace ov {

namespace {

/// Visits without drawing (no backend, or a headless frame without a screenshot).
class NullRenderer final : public Renderer {
public:
    bool isDrawing() const override { return false; }
    void drawTriangles(const Texture2D*, const Vertex*, size_t, const uint16_t*, size_t) override {}
};

// A plain flag outside the class, so it can still be read after the static director has been
// destroyed.
bool directorAlive = false;

/// Drains repeat while releasing objects autoreleases others; this bounds a runaway chain.
constexpr int kMaxResetDrains = 16;

} // namespace

struct DirectorHolder {
    Director director;
};

Director* Director::getInstance()
{
    static DirectorHolder holder;
    return &holder.director;
}

Director* Director::getInstanceIfAlive() { return directorAlive ? getInstance() : nullptr; }

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()), actionManager_(std::make_unique<ActionManager>()),
      dispatcher_(std::make_unique<EventDispatcher>()), nullRenderer_(std::make_unique<NullRenderer>())
{
    // The pool must outlive the director, which drains it one last time.
    AutoreleasePool::instance();
    directorAlive = true;
}

Director::~Director()
{
    // The flag stays true during reset, so code torn down here still gets the director from
    // getInstanceIfAlive. The services themselves are destroyed after it turns false.
    reset();
    directorAlive = false;
}

void Director::reset()
{
    touches_.clear();
    // Both scenes move into locals and the members are cleared before any onExit runs, so a
    // handler that asks for the running scene gets nullptr and not one that is being torn down.
    RefPtr<Scene> running = std::move(running_);
    RefPtr<Scene> next = std::move(next_);
    running_ = nullptr;
    next_ = nullptr;
    if (running) {
        if (running->isTransition()) {
            auto* transition = static_cast<TransitionFade*>(running.get());
            // The steps after this block act on the transition itself, so the two scenes it holds
            // get their own exit and cleanup here.
            for (Scene* scene : {transition->getOutScene(), transition->getInScene()}) {
                if (scene == nullptr) continue;
                if (scene->isRunning()) scene->onExit();
                scene->cleanup();
            }
            transition->releaseScenes();
        }
        if (running->isRunning()) running->onExit();
        running->cleanup();
    }
    running = nullptr;
    next = nullptr;
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    scheduler_->setTimeScale(1);
    dispatcher_->removeAllEventListeners();
    dispatcher_->setEnabled(true);
    for (int i = 0; i < kMaxResetDrains && AutoreleasePool::instance().size() > 0; ++i) {
        AutoreleasePool::instance().drain();
    }
    sceneObserver_ = nullptr;
    renderer_ = nullptr;
    designSize_ = {kDesignWidth, kDesignHeight};
    contentScale_ = 1;
    animationInterval_ = kFrameInterval;
    totalFrames_ = 0;
    totalTime_ = 0;
    paused_ = false;
    animating_ = true;
    clockReset_ = false;
    endRequested_ = false;
    ended_ = false;
}

// --- scenes -------------------------------------------------------------------------------------

void Director::notifySceneChange(Scene* scene)
{
    if (!sceneObserver_) return;
    if (scene->isTransition()) scene = static_cast<TransitionFade*>(scene)->getInScene();
    sceneObserver_(scene);
}

void Director::runWithScene(Scene* scene)
{
    if (scene == nullptr) {
        log("Director::runWithScene: no scene");
        return;
    }
    // This test and the opposite one in replaceScene exclude each other, so the two methods can
    // hand over without looping. Both come before the notification, which goes out once per
    // request.
    if (running_ || next_) {
        replaceScene(scene);
        return;
    }
    notifySceneChange(scene);
    running_ = scene;
    if (scene->isTransition()) {
        auto* transition = static_cast<TransitionFade*>(scene);
        transition->onEnter();
        transition->start(nullptr);
    } else {
        scene->onEnter();
        scene->onEnterTransitionDidFinish();
    }
}

void Director::replaceScene(Scene* scene)
{
    if (scene == nullptr) {
        log("Director::replaceScene: no scene");
        return;
    }
    if (!running_ && !next_) {
        runWithScene(scene);
        return;
    }
    notifySceneChange(scene);
    // A second request made before the change happens overwrites the first: that scene is dropped
    // without entering, though the observer was told of it.
    next_ = scene;
}

Scene* Director::getStayingScene() const
{
    Scene* scene = next_ ? next_.get() : running_.get();
    if (scene != nullptr && scene->isTransition()) scene = static_cast<TransitionFade*>(scene)->getInScene();
    return scene;
}

bool Director::isInTransition() const
{
    return (running_ && running_->isTransition()) || (next_ && next_->isTransition());
}

// Steps or ends the running transition, then starts the pending change. While the transition is
// unfinished, the early return leaves next_ waiting. In the call that finishes it, control goes on
// to next_, so a scene queued meanwhile starts in that same frame.
void Director::changeScene(float dt)
{
    if (running_ && running_->isTransition()) {
        RefPtr<TransitionFade> transition(static_cast<TransitionFade*>(running_.get()));
        transition->advance(dt);
        if (!transition->isFinished()) return;
        // Holds the incoming scene before releaseScenes makes the transition let go of it. Its
        // onEnter is not called here, just the notice that the transition is over.
        RefPtr<Scene> in(transition->getInScene());
        transition->onExit();
        transition->releaseScenes();
        running_ = in;
        in->onEnterTransitionDidFinish();
        // Lives to the end of the frame, like every node let go of during one.
        transition->retain();
        transition->autorelease();
    }
    if (!next_) return;
    // next_ is emptied before the new scene is entered, so a replaceScene made from its onEnter is
    // kept for the next frame and not wiped out.
    RefPtr<Scene> next = std::move(next_);
    next_ = nullptr;
    RefPtr<Scene> old = running_;
    running_ = next;
    if (next->isTransition()) {
        // The old scene keeps running under the colour until the midpoint.
        touches_.clear();
        auto* transition = static_cast<TransitionFade*>(next.get());
        transition->onEnter();
        transition->start(old);
        return;
    }
    if (old) {
        if (old->isRunning()) old->onExit();
        old->cleanup();
        old->retain();
        old->autorelease();
    }
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

// --- frame loop ---------------------------------------------------------------------------------

void Director::drawFrame(float dt)
{
    if (ended_) return;
    update(dt);
    draw();
}

void Director::update(float dt)
{
    if (ended_) return;
    ++totalFrames_;
    totalTime_ += dt;
    if (!paused_) {
        actionManager_->beginFrame();
        scheduler_->update(dt);
        actionManager_->update(dt);
    } else {
        // Only nodes that run through the pause move (a notice over a pause menu).
        actionManager_->update(dt, true);
    }
    // Transitions go on while paused: a scene change asked for from a pause menu still happens.
    changeScene(dt);
    // Taken up last, so the frame still completes its scene change, and drawFrame still draws it.
    // The next update or drawFrame returns at once.
    if (endRequested_) ended_ = true;
}

void Director::draw()
{
    if (running_) {
        RefPtr<Scene> scene = running_;
        Node::resetVisitOrder();
        scene->visit(renderer_ != nullptr ? *renderer_ : *nullRenderer_, AffineTransform::identity(), false);
    }
    AutoreleasePool::instance().drain();
}

void Director::pause() { paused_ = true; }

void Director::resume() { paused_ = false; }

void Director::stopAnimation() { animating_ = false; }

void Director::startAnimation()
{
    if (!animating_) clockReset_ = true;
    animating_ = true;
}

bool Director::takeClockReset() { return std::exchange(clockReset_, false); }

void Director::setRenderer(Renderer* renderer) { renderer_ = renderer; }

Renderer* Director::getRenderer() const { return renderer_; }

// --- input --------------------------------------------------------------------------------------

void Director::dispatchTouch(int code, int id, const Vec2& reported)
{
    if (isInTransition()) return;
    // A touch is a point on the screen: a host that reports one outside it (a stray driver
    // value, a script) is kept to the edge, so nothing downstream meets a coordinate it cannot
    // draw. A coordinate that is not a number at all is dropped.
    if (!std::isfinite(reported.x) || !std::isfinite(reported.y)) return;
    // With the default area of 480 by 320, a report at (500, -10) becomes (480, 0). The finite
    // check has to come first, because clamp lets a NaN through.
    const Vec2 location(std::clamp(reported.x, 0.0f, designSize_.width),
                        std::clamp(reported.y, 0.0f, designSize_.height));
    auto kind = static_cast<EventTouch::Code>(code);
    RefPtr<Touch> touch;
    auto found = touches_.find(id);
    if (kind == EventTouch::Code::Began) {
        // If id 3 began at (10, 10) and begins again at (50, 60), listeners get Cancelled at (10,
        // 10), then Began at (50, 60) with a new Touch. The nested call erases the map entry, so
        // found must not be used after it.
        if (found != touches_.end()) {
            // The host lost the end of this finger's last touch: close it first.
            dispatchTouch(static_cast<int>(EventTouch::Code::Cancelled), id, found->second->getLocation());
        }
        touch = RefPtr<Touch>(new Touch(id, location));
        touch->release(); // the RefPtr holds the only reference
        touches_[id] = touch;
    } else {
        if (found == touches_.end()) return;
        touch = found->second;
        touch->moveTo(location);
        // The entry goes before the dispatch, so the id is already free while listeners run. The
        // local RefPtr keeps the Touch alive until the event is done.
        if (kind != EventTouch::Code::Moved) touches_.erase(found);
    }
    EventTouch event(kind, {touch.get()});
    dispatcher_->dispatchEvent(&event);
}

void Director::touchBegan(int id, const Vec2& location)
{
    dispatchTouch(static_cast<int>(EventTouch::Code::Began), id, location);
}

void Director::touchMoved(int id, const Vec2& location)
{
    dispatchTouch(static_cast<int>(EventTouch::Code::Moved), id, location);
}

void Director::touchEnded(int id, const Vec2& location)
{
    dispatchTouch(static_cast<int>(EventTouch::Code::Ended), id, location);
}

void Director::touchCancelled(int id, const Vec2& location)
{
    dispatchTouch(static_cast<int>(EventTouch::Code::Cancelled), id, location);
}

void Director::keyPressed(KeyCode key)
{
    if (isInTransition()) return;
    EventKeyboard event(key, true);
    dispatcher_->dispatchEvent(&event);
}

void Director::keyReleased(KeyCode key)
{
    // Releases are dropped as well as presses, so a listener that tracks held keys cannot expect a
    // release for each press.
    if (isInTransition()) return;
    EventKeyboard event(key, false);
    dispatcher_->dispatchEvent(&event);
}

void Director::padButtonPressed(PadButton button)
{
    if (isInTransition()) return;
    EventController event(button, true);
    dispatcher_->dispatchEvent(&event);
}

void Director::padButtonReleased(PadButton button)
{
    if (isInTransition()) return;
    EventController event(button, false);
    dispatcher_->dispatchEvent(&event);
}

void Director::padAxisMoved(PadAxis axis, float value)
{
    // Infinities are dropped too, not clamped; a finite 1.5 becomes 1.
    if (isInTransition() || !std::isfinite(value)) return;
    EventController event(axis, std::clamp(value, -1.0f, 1.0f));
    dispatcher_->dispatchEvent(&event);
}

} // namespace ov
