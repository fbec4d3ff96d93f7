#pragma once
// The frame loop without a window: a virtual clock that advances one frame interval a frame, so a
// run with the same input is the same run. Input is handed to the director at once (between
// frames, i.e. at the start of the next frame).

#include "core/FrameTime.h"
#include "core/Math.h"
#include "runtime/Event.h"

#include <cstdint>

namespace ov {

class Director;

class HeadlessLoop final {
public:
    HeadlessLoop();
    explicit HeadlessLoop(Director* director);

    /// One frame: advances the clock and draws a frame unless the frame loop is stopped.
    /// Returns false once the director has ended.
    bool step();
    /// Runs up to `frames` frames; stops early when the director ends. Returns the frames run.
    uint64_t runFrames(uint64_t frames);
    /// Runs frames until the virtual clock reaches `seconds` (or the director ends).
    uint64_t runUntil(double seconds);
    /// Virtual time since the loop started, in seconds (it also runs while the loop is stopped).
    double getTime() const { return static_cast<double>(frames_) * kFrameDelta; }
    /// Frames stepped so far (drawn or not).
    uint64_t getFrameCount() const { return frames_; }

    void touchBegan(int id, const Vec2& location);
    void touchMoved(int id, const Vec2& location);
    void touchEnded(int id, const Vec2& location);
    /// Touch began and ended at `location` (finger 0).
    void tap(const Vec2& location);
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

private:
    Director* director_; // not owned: the process-wide director
    uint64_t frames_ = 0;
};

} // namespace ov
