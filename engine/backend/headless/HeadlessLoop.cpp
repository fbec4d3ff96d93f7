#include "backend/headless/HeadlessLoop.h"

#include "runtime/Director.h"

namespace ov {

HeadlessLoop::HeadlessLoop() : HeadlessLoop(Director::getInstance()) {}

HeadlessLoop::HeadlessLoop(Director* director) : director_(director) {}

bool HeadlessLoop::step()
{
    if (director_->hasEnded()) return false;
    ++frames_;
    // While the frame loop is stopped (background) the clock runs on and nothing is drawn; the
    // first frame after the restart is an ordinary one.
    director_->takeClockReset();
    if (director_->isAnimating()) director_->drawFrame(kFrameDelta);
    return !director_->hasEnded();
}

uint64_t HeadlessLoop::runFrames(uint64_t frames)
{
    uint64_t run = 0;
    while (run < frames && !director_->hasEnded()) {
        step();
        ++run;
    }
    return run;
}

uint64_t HeadlessLoop::runUntil(double seconds)
{
    uint64_t run = 0;
    // Half a frame of slack: the clock is a whole number of frames.
    while (getTime() + kFrameDelta / 2 < seconds && !director_->hasEnded()) {
        step();
        ++run;
    }
    return run;
}

void HeadlessLoop::touchBegan(int id, const Vec2& location) { director_->touchBegan(id, location); }

void HeadlessLoop::touchMoved(int id, const Vec2& location) { director_->touchMoved(id, location); }

void HeadlessLoop::touchEnded(int id, const Vec2& location) { director_->touchEnded(id, location); }

void HeadlessLoop::tap(const Vec2& location)
{
    director_->touchBegan(0, location);
    director_->touchEnded(0, location);
}

void HeadlessLoop::keyPressed(KeyCode key) { director_->keyPressed(key); }

void HeadlessLoop::keyReleased(KeyCode key) { director_->keyReleased(key); }

} // namespace ov
