/*
 * Emits particles at a configured rate, moves them and draws each as a square. While the node is
 * entered, the scheduler calls update(), which first emits through addParticle() and then ages and
 * moves the living particles, newborns included; draw() only reads the result. A particle keeps
 * its birth point and an offset from it, both in world points, and the two are added only when it
 * is drawn. After stopSystem() the living particles run out, and resetSystem() starts over with
 * none.
 */
#include "scene/ParticleSystem.h"

#include "assets/ParticleFile.h"
#include "core/Log.h"
#include "core/Random.h"
#include "scene/Renderer.h"

#include <algorithm>
#include <cmath>

namespace ov {
namespace {

/// Emitter duration meaning "for ever".
constexpr float kDurationInfinity = -1;
/// End size meaning "same as the start size".
constexpr float kSizeEqualToStart = -1;
/// Longest step a single update integrates, seconds (a stalled frame must not emit thousands).
constexpr float kMaxStep = 0.25f;
/// Particles per draw call (four vertices each, 16-bit indices).
constexpr size_t kParticlesPerCall = 65536 / 4;

/// A uniform number in [-1, 1) from the shared random source.
float minusOneToOne() { return float(Random::unit() * 2.0 - 1.0); }

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

} // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile)
{
    auto loaded = ParticleFile::load(plistFile); // logs when missing or damaged
    if (!loaded) return nullptr;
    // `loaded` stays in scope through this call, so it still holds the texture when
    // initWithConfig() stores the pointer in texture_.
    return createWithConfig(loaded->config, loaded->texture.get());
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, Texture2D* texture)
{
    ParticleSystem* system = createAutoreleased<ParticleSystem>();
    if (!system || !system->initWithConfig(config, texture)) return nullptr;
    return system;
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config, Texture2D* texture)
{
    // The range check has to come before the cast to size_t below, which would turn a negative
    // count into a huge one.
    if (!Node::init() || config.maxParticles < 1 || config.maxParticles > kMaxParticlesLimit) return false;
    config_ = config;
    texture_ = texture;
    // Emission stops at maxParticles, so push_back() needs no reallocation unless the limit is
    // raised later through config().
    particles_.reserve(size_t(config.maxParticles));
    active_ = true;
    return true;
}

void ParticleSystem::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit()
{
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::resetSystem()
{
    // Needed to revive a system that stopSystem() or the end of its duration switched off.
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleSystem::stopSystem()
{
    active_ = false;
    elapsed_ = config_.duration;
    emitCounter_ = 0;
}

// A randomised value is its base plus its variance times a number in [-1, 1): life 2 with variance
// 0.5 gives 1.5 up to just under 2.5. Changes over the lifetime are stored as rates per second, so
// update() only has to multiply them by dt.
void ParticleSystem::addParticle()
{
    const ParticleConfig& c = config_;
    Particle p{};
    p.timeToLive = std::max(0.0f, c.life + c.lifeVariance * minusOneToOne());
    // update() refreshes emitterWorld_ before its emission loop; the particle keeps this copy, so
    // later moves of the emitter do not drag it along.
    p.startPosition = emitterWorld_;
    p.position = Vec2(c.sourcePositionVariance.x * minusOneToOne(), c.sourcePositionVariance.y * minusOneToOne());

    Color4F start{clamp01(c.startColor.r + c.startColorVariance.r * minusOneToOne()),
                  clamp01(c.startColor.g + c.startColorVariance.g * minusOneToOne()),
                  clamp01(c.startColor.b + c.startColorVariance.b * minusOneToOne()),
                  clamp01(c.startColor.a + c.startColorVariance.a * minusOneToOne())};
    Color4F end{clamp01(c.endColor.r + c.endColorVariance.r * minusOneToOne()),
                clamp01(c.endColor.g + c.endColorVariance.g * minusOneToOne()),
                clamp01(c.endColor.b + c.endColorVariance.b * minusOneToOne()),
                clamp01(c.endColor.a + c.endColorVariance.a * minusOneToOne())};
    // Avoids dividing by zero in the rates below. A particle born with no life is dropped later in
    // the same update, so rates based on 1 never show.
    float life = p.timeToLive > 0 ? p.timeToLive : 1;
    p.color = start;
    p.deltaColor = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                    (end.a - start.a) / life};

    float startSize = std::max(0.0f, c.startSize + c.startSizeVariance * minusOneToOne());
    p.size = startSize;
    // With this marker the end size variance is ignored too, and the size stays constant.
    if (c.endSize == kSizeEqualToStart) {
        p.deltaSize = 0;
    } else {
        float endSize = std::max(0.0f, c.endSize + c.endSizeVariance * minusOneToOne());
        p.deltaSize = (endSize - startSize) / life;
    }
    float startSpin = c.startSpin + c.startSpinVariance * minusOneToOne();
    float endSpin = c.endSpin + c.endSpinVariance * minusOneToOne();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / life;

    float angle = degreesToRadians(c.angle + c.angleVariance * minusOneToOne());
    if (c.emitterType == ParticleConfig::EmitterType::Gravity) {
        float speed = c.speed + c.speedVariance * minusOneToOne();
        p.direction = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAccel = c.radialAcceleration + c.radialAccelerationVariance * minusOneToOne();
        p.tangentialAccel = c.tangentialAcceleration + c.tangentialAccelerationVariance * minusOneToOne();
    } else {
        float startRadius = c.maxRadius + c.maxRadiusVariance * minusOneToOne();
        p.radius = startRadius;
        // The radius runs from the randomised maxRadius to minRadius, which takes no variance:
        // from 100 to 20 over 2 seconds is -40 per second.
        p.deltaRadius = (c.minRadius - startRadius) / life;
        p.angle = angle;
        // Holds radians per second despite its name, because update() adds it to an angle in
        // radians.
        p.degreesPerSecond = degreesToRadians(c.rotatePerSecond + c.rotatePerSecondVariance * minusOneToOne());
    }
    particles_.push_back(p);
}

void ParticleSystem::update(float dt)
{
    dt = std::clamp(dt, 0.0f, kMaxStep);
    const size_t capacity = size_t(config_.maxParticles);
    if (active_ && config_.emissionRate > 0) {
        // Where the emitter is now (not where the last frame drew it: it may have just been added).
        emitterWorld_ = getNodeToWorldTransform().apply(getAnchorPointInPoints());
        // Seconds between two births. At 10 per second this is 0.1, so a step of 0.25 on an empty
        // counter births two particles and leaves about 0.05 for the next update.
        float rate = 1.0f / config_.emissionRate;
        if (particles_.size() < capacity) emitCounter_ += dt;
        while (particles_.size() < capacity && emitCounter_ > rate) {
            addParticle();
            emitCounter_ -= rate;
        }
        // While the system is full, at most one interval is saved up; otherwise slots that come
        // free would be filled in a burst.
        if (particles_.size() >= capacity) emitCounter_ = std::min(emitCounter_, rate);
        elapsed_ += dt;
        // The infinite marker needs its own test, since -1 is less than any elapsed time and would
        // stop the system at once.
        if (config_.duration != kDurationInfinity && config_.duration < elapsed_) stopSystem();
    }

    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap, which avoids shifting the rest but does not keep
            // their order. `i` stays put so that the moved particle is also processed in this
            // pass.
            particles_[i] = particles_.back();
            particles_.pop_back();
            continue;
        }
        if (config_.emitterType == ParticleConfig::EmitterType::Gravity) {
            // The position is an offset, so its direction points away from the birth point; the
            // tangential direction is the same one turned 90° anticlockwise. Velocity changes
            // before position, so a step already includes its own acceleration.
            Vec2 radial = p.position.normalized();
            Vec2 tangential(-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel);
            Vec2 accel = radial * p.radialAccel + tangential + config_.gravity;
            p.direction += accel * dt;
            p.position += p.direction * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius = std::max(0.0f, p.radius + p.deltaRadius * dt);
            p.position = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
        }
        // The channels are not clamped here; draw() clamps a copy.
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }

    // Comes last so that no member is touched after the node has left its parent.
    if (!active_ && particles_.empty() && autoRemove_ && getParent()) removeFromParent(true);
}

// The node's transform is ignored because the birth point already went through it in update();
// applying it here would move the particles twice.
void ParticleSystem::draw(Renderer& renderer, const AffineTransform& /*nodeToWorld*/)
{
    if (particles_.empty() || !renderer.isDrawing()) return;
    const BlendFunc previousBlend = renderer.getBlendFunc();
    renderer.setBlendFunc(config_.blend);
    // Particles live in world space: born where the emitter was, they stay when it moves.
    float opacity = float(getDisplayedOpacity()) / 255;
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    auto flush = [&] {
        if (!vertices.empty())
            renderer.drawTriangles(texture_.get(), vertices.data(), vertices.size(), indices.data(), indices.size());
        vertices.clear();
        indices.clear();
    };
    for (const Particle& p : particles_) {
        // 16384 squares use vertices 0 to 65535, the whole range of a 16-bit index, so a full
        // batch must go out before the next square is added.
        if (vertices.size() / 4 == kParticlesPerCall) flush();
        Color4F cf{clamp01(p.color.r), clamp01(p.color.g), clamp01(p.color.b), clamp01(p.color.a) * opacity};
        Color4B c = cf.toColor4B();
        Vec2 centre = p.startPosition + p.position;
        float half = p.size / 2;
        // Spin is clockwise in degrees, like node rotation.
        float r = -degreesToRadians(p.rotation);
        float cr = std::cos(r) * half, sr = std::sin(r) * half;
        // Half edges of the turned square, already scaled by `half`, so that adding or subtracting
        // both from the centre gives the four corners.
        Vec2 ax(cr, sr), ay(-sr, cr);
        auto base = uint16_t(vertices.size());
        vertices.push_back({centre - ax - ay, c, 0, 1});
        vertices.push_back({centre + ax - ay, c, 1, 1});
        vertices.push_back({centre - ax + ay, c, 0, 0});
        vertices.push_back({centre + ax + ay, c, 1, 0});
        for (uint16_t i : {0, 1, 2, 2, 1, 3}) indices.push_back(uint16_t(base + i));
    }
    // Sends the last batch, which is usually only partly filled.
    flush();
    renderer.setBlendFunc(previousBlend);
}

} // namespace ov
