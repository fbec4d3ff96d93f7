/*
 * Turns a parsed particle property list into emitter settings, or into nullopt with a reason.
 * Reader looks up the numbers and remembers a failure, so fromPlist() can read them all in one run
 * and test for errors once afterwards. Only then come the range checks, the cap on the particle
 * count and the emission rate that depends on it. The two texture strings are taken last and are
 * not judged here.
 */
#include "assets/ParticleConfig.h"

#include <algorithm>
#include <cmath>

namespace ov {
namespace {

/// Largest magnitude any number of a particle file may have.
constexpr double kMaxParticleValue = 1e6;

class Reader {
public:
    Reader(const PlistValue& root, std::string* error) : root_(root), error_(error) {}

    /// Number `key`, or `fallback` when the file does not have it. Fails on non-numbers and huge values.
    float number(const char* key, float fallback)
    {
        const PlistValue* value = root_.find(key);
        if (!value) return fallback;
        // NaN as the default makes a value that is not a number recognisable; a missing key has
        // already returned above.
        double n = value->asNumber(std::nan(""));
        if (std::isnan(n) || std::abs(n) > kMaxParticleValue) {
            // Only the first failure writes its reason. Later ones leave it alone, and ok_ never
            // goes back to true.
            if (ok_ && error_) *error_ = std::string("bad value for \"") + key + "\"";
            ok_ = false;
            return fallback;
        }
        return float(n);
    }
    bool has(const char* key) const { return root_.find(key) != nullptr; }
    bool ok() const { return ok_; }

private:
    const PlistValue& root_;
    std::string* error_;
    bool ok_ = true;
};

// Builds four keys from the prefix: "startColor" gives "startColorRed", "startColorGreen" and so
// on. A missing channel takes its own fallback, so a file may set just some of them.
Color4F color(Reader& r, const char* prefix, const Color4F& fallback)
{
    std::string p = prefix;
    return {r.number((p + "Red").c_str(), fallback.r), r.number((p + "Green").c_str(), fallback.g),
            r.number((p + "Blue").c_str(), fallback.b), r.number((p + "Alpha").c_str(), fallback.a)};
}

} // namespace

std::optional<ParticleConfig> ParticleConfig::fromPlist(const PlistValue& root, std::string* error)
{
    if (!root.isDictionary()) {
        if (error) *error = "not a dictionary";
        return std::nullopt;
    }
    Reader r(root, error);
    // Tested apart, because number() would quietly put its fallback in place of the missing key.
    if (!r.has("maxParticles")) {
        if (error) *error = "no maxParticles";
        return std::nullopt;
    }
    ParticleConfig c;
    float maxParticles = r.number("maxParticles", 0);
    // The cast is defined even for a bad file: number() returns either a value of at most 1e6 in
    // magnitude or the fallback.
    int type = int(r.number("emitterType", 0));
    c.duration = r.number("duration", -1);
    c.life = r.number("particleLifespan", 1);
    c.lifeVariance = r.number("particleLifespanVariance", 0);
    c.angle = r.number("angle", 90);
    c.angleVariance = r.number("angleVariance", 0);
    c.speed = r.number("speed", 0);
    c.speedVariance = r.number("speedVariance", 0);
    c.gravity = Vec2(r.number("gravityx", 0), r.number("gravityy", 0));
    c.sourcePositionVariance = Vec2(r.number("sourcePositionVariancex", 0), r.number("sourcePositionVariancey", 0));
    c.radialAcceleration = r.number("radialAcceleration", 0);
    // The key is shorter than the field's name. A misspelt key would raise no error here, only
    // give 0.
    c.radialAccelerationVariance = r.number("radialAccelVariance", 0);
    c.tangentialAcceleration = r.number("tangentialAcceleration", 0);
    c.tangentialAccelerationVariance = r.number("tangentialAccelVariance", 0);
    c.startSize = r.number("startParticleSize", 0);
    c.startSizeVariance = r.number("startParticleSizeVariance", 0);
    c.endSize = r.number("finishParticleSize", -1);
    c.endSizeVariance = r.number("finishParticleSizeVariance", 0);
    c.startSpin = r.number("rotationStart", 0);
    c.startSpinVariance = r.number("rotationStartVariance", 0);
    c.endSpin = r.number("rotationEnd", 0);
    c.endSpinVariance = r.number("rotationEndVariance", 0);
    c.startColor = color(r, "startColor", {1, 1, 1, 1});
    c.startColorVariance = color(r, "startColorVariance", {0, 0, 0, 0});
    c.endColor = color(r, "finishColor", {1, 1, 1, 1});
    c.endColorVariance = color(r, "finishColorVariance", {0, 0, 0, 0});
    c.maxRadius = r.number("maxRadius", 0);
    c.maxRadiusVariance = r.number("maxRadiusVariance", 0);
    c.minRadius = r.number("minRadius", 0);
    c.rotatePerSecond = r.number("rotatePerSecond", 0);
    c.rotatePerSecondVariance = r.number("rotatePerSecondVariance", 0);
    c.blend.source = int(r.number("blendFuncSource", float(kBlendSrcAlpha)));
    c.blend.destination = int(r.number("blendFuncDestination", float(kBlendOneMinusSrcAlpha)));
    // -1 stands for a rate the file does not set. A rate of 0 or less is replaced below by the
    // particle count divided by the life.
    float rate = r.number("emissionRate", -1);
    if (!r.ok()) return std::nullopt;

    if (maxParticles < 1) {
        if (error) *error = "maxParticles below 1";
        return std::nullopt;
    }
    if (type != int(EmitterType::Gravity) && type != int(EmitterType::Radius)) {
        if (error) *error = "unknown emitterType";
        return std::nullopt;
    }
    if (c.life < 0 || c.lifeVariance < 0) {
        if (error) *error = "negative particle lifespan";
        return std::nullopt;
    }
    c.requestedMaxParticles = int(maxParticles);
    // The derived rate uses the lowered count: 20000 requested particles with a life of 2 seconds
    // give 10000 / 2 = 5000 per second.
    c.maxParticles = std::min(c.requestedMaxParticles, kMaxParticlesLimit);
    c.emitterType = EmitterType(type);
    // A life of 0 would emit infinitely fast; the rate of a short-lived file is bounded by its count.
    c.emissionRate = rate > 0 ? rate : (c.life > 0 ? float(c.maxParticles) / c.life : 0);
    if (const PlistValue* texture = root.find("textureFileName")) c.textureFileName = texture->asString();
    if (const PlistValue* data = root.find("textureImageData")) c.textureImageData = data->asString();
    return c;
}

} // namespace ov
