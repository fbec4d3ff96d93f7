#pragma once
// Where a backend hands the input it reads: the host passes it on to the game through the game's
// entry, so a window's mouse, keys and controllers reach the game the way a device's do.

#include <string>

namespace ov {

class InputSink {
public:
    virtual ~InputSink() = default;

    /// A touch (finger `id`) began, moved, ended or was cancelled at (x, y) in design points.
    virtual void touchDown(int id, float x, float y) = 0;
    virtual void touchMove(int id, float x, float y) = 0;
    virtual void touchUp(int id, float x, float y) = 0;
    virtual void touchCancel(int id, float x, float y) = 0;
    /// A key went down or up, by its desktop name ("Escape", "Return", "Left"); a held key's
    /// repeats are not reported.
    virtual void keyDown(const std::string& name) = 0;
    virtual void keyUp(const std::string& name) = 0;
    /// A game-controller button went down or up, by its short name ("a", "start", "dpleft").
    virtual void padButtonDown(const std::string& name) = 0;
    virtual void padButtonUp(const std::string& name) = 0;
    /// A game-controller axis moved ("leftx", "lefty", ...): sticks -1…1, triggers 0…1.
    virtual void padAxis(const std::string& name, float value) = 0;
};

} // namespace ov
