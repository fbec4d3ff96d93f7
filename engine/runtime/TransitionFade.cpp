/*
 * Moves from one scene to another behind a colour quad as large as the visible area, driven by
 * elapsed time. start() resets the state, advance() swaps the scenes at half the duration and sets
 * finished_ at the end, and visit() draws whichever scene swapped_ selects, with the colour over
 * it.
 */
#include "runtime/TransitionFade.h"

#include "action/Action.h"
#include "runtime/Director.h"
#include "scene/Renderer.h"

#include <algorithm>
#include <cmath>

namespace ov {

namespace {
constexpr float kOpaque = 255;
} // namespace

TransitionFade::TransitionFade(float duration, Scene* next, const Color3B& color)
    : duration_(std::max(0.0f, duration)), in_(next), color_(color)
{}

TransitionFade* TransitionFade::create(float duration, Scene* next, const Color3B& color)
{
    if (next == nullptr) return nullptr;
    return createAutoreleased<TransitionFade>(duration, next, color);
}

void TransitionFade::start(Scene* out)
{
    out_ = out;
    elapsed_ = 0;
    swapped_ = false;
    finished_ = false;
    // With no duration the half is 0 as well, so this one call swaps the scenes and finishes.
    if (duration_ <= 0) advance(0);
}

void TransitionFade::advance(float dt)
{
    if (finished_) return;
    elapsed_ += dt;
    double half = duration_ / 2.0;
    // A long step can pass both the midpoint and the end, so the swap is tested before the finish.
    if (!swapped_ && elapsed_ + kTimeTolerance >= half) {
        swapped_ = true;
        if (out_) {
            if (out_->isRunning()) out_->onExit();
            out_->cleanup();
        }
        if (!in_->isRunning()) in_->onEnter();
    }
    if (elapsed_ + kTimeTolerance >= duration_) finished_ = true;
}

void TransitionFade::releaseScenes()
{
    out_ = nullptr;
    in_ = nullptr;
}

uint8_t TransitionFade::getColorOpacity() const
{
    // Returning early also keeps `half` from being zero in the divisions.
    if (finished_ || duration_ <= 0) return 0;
    double half = duration_ / 2.0;
    // For a duration of 2, elapsed 0.5 and 1.5 both give level 0.5, which rounds to 128.
    double level = swapped_ ? 1.0 - (elapsed_ - half) / half : elapsed_ / half;
    level = std::clamp(level, 0.0, 1.0);
    return static_cast<uint8_t>(std::lround(level * kOpaque));
}

void TransitionFade::visit(Renderer& renderer, const AffineTransform& parentToWorld, bool parentDirty)
{
    Scene* shown = swapped_ ? in_.get() : out_.get();
    if (shown != nullptr) {
        // Holds a reference so the scene outlives its own visit even if the transition drops it
        // meanwhile.
        RefPtr<Scene> keep(shown);
        shown->visit(renderer, parentToWorld, parentDirty);
    }
    if (renderer.isDrawing()) drawColor(renderer);
}

void TransitionFade::drawColor(Renderer& renderer) const
{
    Size size = Director::getInstance()->getVisibleSize();
    Color4B color{color_.r, color_.g, color_.b, getColorOpacity()};
    Vertex quad[4] = {{{0, 0}, color, 0, 0},
                      {{size.width, 0}, color, 1, 0},
                      {{size.width, size.height}, color, 1, 1},
                      {{0, size.height}, color, 0, 1}};
    static const uint16_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    renderer.drawTriangles(nullptr, quad, 4, kQuadIndices, 6);
}

void TransitionFade::onExit() { Scene::onExit(); }

} // namespace ov
