#pragma once
// The host's game entry when the build has no game library: it sets up the director the way
// the game does and runs the engine's sample scene (a sprite from an atlas, a bitmap label, a
// particle system, a menu button, a fade), whose small resources it writes into a scratch folder
// first. When they cannot be written, the host's own plain SampleLayer runs instead.

#include "desktop/GameEntry.h"

#include <string>

namespace ov {

class SampleGameEntry final : public GameEntry {
public:
    SampleGameEntry() = default;
    ~SampleGameEntry() override;
    SampleGameEntry(const SampleGameEntry&) = delete;
    SampleGameEntry& operator=(const SampleGameEntry&) = delete;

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

private:
    std::string resourceDir_; ///< scratch folder of the sample's resources, removed at the end
};

} // namespace ov
