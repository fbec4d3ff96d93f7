#pragma once
// The window backend's input handed on to the game's entry: the one way a window's mouse, keys
// and game controllers reach the game, as a device's touches and keys do.

#include "backend/InputSink.h"
#include "entry/GameEntry.h"

namespace ov {

class EntryInput final : public InputSink {
public:
    /// `entry` must outlive this object.
    explicit EntryInput(GameEntry& entry) : entry_(entry) {}

    void touchDown(int id, float x, float y) override { entry_.touchDown(id, x, y); }
    void touchMove(int id, float x, float y) override { entry_.touchMove(id, x, y); }
    void touchUp(int id, float x, float y) override { entry_.touchUp(id, x, y); }
    void touchCancel(int id, float x, float y) override { entry_.touchCancel(id, x, y); }
    void keyDown(const std::string& name) override { entry_.keyDown(name); }
    void keyUp(const std::string& name) override { entry_.keyUp(name); }
    void padButtonDown(const std::string& name) override { entry_.padButtonDown(name); }
    void padButtonUp(const std::string& name) override { entry_.padButtonUp(name); }
    void padAxis(const std::string& name, float value) override { entry_.padAxis(name, value); }

private:
    GameEntry& entry_;
};

} // namespace ov
