#pragma once
// The director runs one scene at a time and drives the frame:
//   input (delivered by the host between frames) → scheduler → actions → scene change or
//   transition → visit and draw → autorelease pool drain.
// Pausing stops the scheduler and the actions (but those of nodes that run through the pause);
// the scene is still visited and input delivered.

#include "assets/ContentScale.h"
#include "core/Color.h"
#include "core/FrameTime.h"
#include "core/Math.h"
#include "core/RefPtr.h"
#include "runtime/Event.h"
#include "runtime/Touch.h"
#include "scene/Scene.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace ov {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scheduler;

class Director final {
public:
    /// Design width and height, in points.
    static constexpr float kDesignWidth = 480;
    static constexpr float kDesignHeight = 320;

    /// The process-wide director.
    static Director* getInstance();
    /// The director if it exists and has not been destroyed (nullptr at process exit).
    static Director* getInstanceIfAlive();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // --- scenes ---------------------------------------------------------------------------------
    /// Runs the first scene now (a transition starts from an empty screen).
    void runWithScene(Scene* scene);
    /// Replaces the running scene in the next scene-change phase of a frame (a TransitionFade
    /// animates the change); the old scene is cleaned up and released.
    void replaceScene(Scene* scene);
    /// The scene shown now (a transition while one runs); nullptr before the first.
    Scene* getRunningScene() const { return running_; }
    /// The scene that stays once the changes under way are done: the one a pending change or a
    /// running transition leads to, else the running scene; nullptr before the first.
    Scene* getStayingScene() const;
    /// Called with the new scene (the one inside a transition) when a scene is run or a replace
    /// is asked for.
    void setSceneChangeObserver(std::function<void(Scene*)> observer) { sceneObserver_ = std::move(observer); }
    /// True while a transition runs or one is waiting to start.
    bool isInTransition() const;

    // --- frame loop -----------------------------------------------------------------------------
    /// One frame of `dt` seconds: update(dt), then draw().
    void drawFrame(float dt);
    /// The game's part of a frame: the scheduler and the actions (unless paused), then a pending
    /// scene change or the transition's step. end() takes effect at its end.
    void update(float dt);
    /// The picture's part of a frame: visits (and draws) the running scene, then drains the
    /// autorelease pool. A host that runs several updates in one display frame draws once.
    void draw();
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    /// Stops the host's frame loop (the app went to the background).
    void stopAnimation();
    /// Restarts it; the host's next frame then has an ordinary dt.
    void startAnimation();
    bool isAnimating() const { return animating_; }
    /// True once after startAnimation(): the host resets its clock and uses the frame interval.
    bool takeClockReset();
    /// The loop stops after the current frame.
    void end() { endRequested_ = true; }
    bool hasEnded() const { return ended_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    /// Seconds between frames.
    double getAnimationInterval() const { return animationInterval_; }
    /// Frames updated since start (or reset).
    uint64_t getTotalFrames() const { return totalFrames_; }
    /// Seconds of frame time since start (or reset), counting paused frames too.
    double getTotalTime() const { return totalTime_; }

    // --- display --------------------------------------------------------------------------------
    /// The design area, in points (480 × 320 by default).
    Size getVisibleSize() const { return designSize_; }
    Size getWinSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return {}; }
    void setDesignResolution(float width, float height) { designSize_ = {width, height}; }
    /// Pixels of the pictures per design point (2 for the packaged resources).
    void setContentScaleFactor(float scale)
    {
        contentScale_ = scale;
        ov::setContentScaleFactor(scale);
    } // pictures follow
    float getContentScaleFactor() const { return contentScale_; }
    /// The backend's renderer (not owned); nullptr visits without drawing.
    void setRenderer(Renderer* renderer);
    Renderer* getRenderer() const;

    // --- services -------------------------------------------------------------------------------
    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return dispatcher_.get(); }

    // --- input, in design points (ignored during a transition; a point outside the design area
    // is moved onto its edge, one that is not a number is dropped) ------------------------------
    void touchBegan(int id, const Vec2& location);
    void touchMoved(int id, const Vec2& location);
    void touchEnded(int id, const Vec2& location);
    void touchCancelled(int id, const Vec2& location);
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);
    /// A game-controller button went down or up.
    void padButtonPressed(PadButton button);
    void padButtonReleased(PadButton button);
    /// A game-controller axis moved to `value`, kept to -1…1 (a value that is not a number is
    /// dropped).
    void padAxisMoved(PadAxis axis, float value);

    /// Back to the state before the first scene (tests): drops the scenes, every timer, action,
    /// listener and touch, and drains the pool.
    void reset();

private:
    Director();
    ~Director();
    friend struct DirectorHolder;

    void changeScene(float dt);
    void setRunning(Scene* scene);
    void notifySceneChange(Scene* scene);
    void dispatchTouch(int code, int id, const Vec2& location);

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> dispatcher_;
    std::unique_ptr<Renderer> nullRenderer_;
    Renderer* renderer_ = nullptr;

    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    std::map<int, RefPtr<Touch>> touches_;
    std::function<void(Scene*)> sceneObserver_;

    Size designSize_{kDesignWidth, kDesignHeight};
    float contentScale_ = 1;
    double animationInterval_ = kFrameInterval;
    uint64_t totalFrames_ = 0;
    double totalTime_ = 0;
    bool paused_ = false;
    bool animating_ = true;
    bool clockReset_ = false;
    bool endRequested_ = false;
    bool ended_ = false;
};

} // namespace ov
