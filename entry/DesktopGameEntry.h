#pragma once
// The desktop host's way into the game: the same entry points the Android host reaches through
// the JNI natives, called in-process.

#include "entry/GameEntry.h"

class DesktopGameEntry final : public ov::GameEntry {
public:
    /// Start hook, then launch at once (the desktop window exists); `--play` opens the play scene.
    void start(const ov::GameLaunchOptions& options) override;
    void update(float dt) override;
    void draw() override;
    void touchDown(int id, float x, float y) override;
    void touchMove(int id, float x, float y) override;
    void touchUp(int id, float x, float y) override;
    void touchCancel(int id, float x, float y) override;
    void keyPressed(int keyCode) override;
    void keyReleased(int keyCode) override;
    void keyDown(const std::string& name) override;
    void keyUp(const std::string& name) override;
    void padButtonDown(const std::string& name) override;
    void padButtonUp(const std::string& name) override;
    void padAxis(const std::string& name, float value) override;
    void pause() override;
    void resume() override;
    void nativeVideoCompleted(int code) override;
    void nativeSoundStatusChange(int status) override;
    bool hasEnded() const override;
    void setReportObserver(ReportObserver observer) override;
    /// The atlases under the game's resource directory.
    std::vector<std::string> requiredResources() const override;
};
