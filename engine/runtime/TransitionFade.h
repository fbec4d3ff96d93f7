#pragma once
// A scene change through a colour: during the first half the old scene is drawn under the colour
// rising from transparent to opaque, then the old scene leaves, the new one enters and is drawn
// under the colour falling back to transparent. When the duration is over the new scene becomes
// the running scene and the old one is released.

#include "core/Color.h"
#include "core/RefPtr.h"
#include "scene/Scene.h"

namespace ov {

class TransitionFade final : public Scene {
public:
    /// nullptr when `next` is nullptr. `duration` in seconds.
    static TransitionFade* create(float duration, Scene* next, const Color3B& color = Color3B::black());
    bool isTransition() const override { return true; }

    /// The scene shown when the transition ends.
    Scene* getInScene() const { return in_; }
    /// The scene being left (nullptr when the first scene fades in).
    Scene* getOutScene() const { return out_; }
    float getDuration() const { return duration_; }
    /// The colour the change fades through.
    const Color3B& getFadeColor() const { return color_; }
    /// Seconds since the transition started.
    double getElapsed() const { return elapsed_; }
    /// Opacity of the colour now (0..255).
    uint8_t getColorOpacity() const;
    /// True once the duration is over.
    bool isFinished() const { return finished_; }

    /// Starts from `out` (may be nullptr); called by the director.
    void start(Scene* out);
    /// Advances by `dt` seconds (the old scene leaves at the midpoint); called by the director.
    void advance(float dt);
    /// Lets go of both scenes once the director has taken the new one.
    void releaseScenes();

    void visit(Renderer& renderer, const AffineTransform& parentToWorld, bool parentDirty) override;
    void onExit() override;

protected:
    TransitionFade(float duration, Scene* next, const Color3B& color);
    ~TransitionFade() override = default;
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);

private:
    void drawColor(Renderer& renderer) const;

    float duration_;
    RefPtr<Scene> in_;
    RefPtr<Scene> out_;
    Color3B color_;
    double elapsed_ = 0;
    bool swapped_ = false;
    bool finished_ = false;
};

} // namespace ov
