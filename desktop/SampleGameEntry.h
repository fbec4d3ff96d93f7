#pragma once
// The host's game entry when the build has no game library: it sets up the director the way
// the game does and runs the host's sample scene.

#include "desktop/GameEntry.h"

namespace ov {

class SampleGameEntry final : public GameEntry {
public:
    void start(const GameLaunchOptions& options) override;
    void frame(float dt) override;
    void touchDown(int id, float x, float y) override;
    void touchMove(int id, float x, float y) override;
    void touchUp(int id, float x, float y) override;
    void keyPressed(int keyCode) override;
    void keyReleased(int keyCode) override;
    void pause() override;
    void resume() override;
    void nativeVideoCompleted(int code) override;
    void nativeSoundStatusChange(int status) override;
    bool hasEnded() const override;
};

} // namespace ov
