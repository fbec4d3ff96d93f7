#pragma once
// A particle emitter read from a particle property list. Particles live in the world (design
// space): moving the system moves where new ones are born. Updated through the scheduler, so it
// stops while the director or the node is paused. All random draws go through ov::Random.

#include "assets/ParticleConfig.h"
#include "assets/Texture2D.h"
#include "core/RefPtr.h"
#include "scene/Node.h"

#include <string>
#include <vector>

namespace ov {

class ParticleSystem : public Node {
public:
    /// An emitter from particle file `plistFile` (see ParticleFile::load); nullptr (one log line)
    /// when the file or its picture is missing or damaged.
    static ParticleSystem* create(const std::string& plistFile);
    /// An emitter from settings already read; `texture` may be null (coloured squares). nullptr
    /// when the settings ask for no particle or more than kMaxParticlesLimit.
    static ParticleSystem* createWithConfig(const ParticleConfig& config, Texture2D* texture);

    /// Starts emitting again from the beginning (clears the particles).
    void resetSystem();
    /// Stops emitting; the living particles run out.
    void stopSystem();
    /// True while emitting.
    bool isActive() const { return active_; }
    /// Removes the node from its parent once it stopped and the last particle died.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    /// Particles alive now.
    size_t getParticleCount() const { return particles_.size(); }
    /// Settings in use (may be changed before the next particle is born).
    ParticleConfig& config() { return config_; }
    Texture2D* getTexture() const { return texture_.get(); }

    void onEnter() override;
    void onExit() override;
    /// Advances emission and particles by `dt` seconds.
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    bool initWithConfig(const ParticleConfig& config, Texture2D* texture);

protected:
    ParticleSystem() = default;
    ~ParticleSystem() override = default;
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);

private:
    struct Particle {
        Vec2 position;  ///< World points.
        Vec2 direction; ///< Velocity, points per second (gravity mode).
        float radialAccel, tangentialAccel;
        float angle, degreesPerSecond, radius, deltaRadius; ///< Radius mode.
        Color4F color, deltaColor;
        float size, deltaSize;
        float rotation, deltaRotation;
        float timeToLive;
        Vec2 startPosition; ///< World position of the emitter at birth.
    };
    void addParticle();

    ParticleConfig config_;
    RefPtr<Texture2D> texture_;
    std::vector<Particle> particles_;
    bool active_ = true;
    bool autoRemove_ = false;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    Vec2 emitterWorld_; ///< World position of the emitter during this update.
};

} // namespace ov
