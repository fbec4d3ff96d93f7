#pragma once
// Emitter settings read from a particle property list (gravity mode; the radial mode's keys are
// read as well). Times in seconds, angles in degrees (counter-clockwise from +x), lengths in
// points, colours in 0..1.

#include "assets/PlistValue.h"
#include "core/BlendFunc.h"
#include "core/Color.h"
#include "core/Math.h"

#include <optional>
#include <string>

namespace ov {

struct ParticleConfig {
    enum class EmitterType { Gravity = 0, Radius = 1 };

    EmitterType emitterType = EmitterType::Gravity;
    int maxParticles = 0;                ///< Particles alive at most.
    int requestedMaxParticles = 0;       ///< What the file asked for (more than maxParticles when above the limit).
    float duration = -1;                 ///< Seconds of emission; -1 for ever.
    float life = 1, lifeVariance = 0;    ///< Seconds.
    float angle = 90, angleVariance = 0; ///< Degrees.
    float speed = 0, speedVariance = 0;  ///< Points per second.
    Vec2 gravity;                        ///< Points per second².
    Vec2 sourcePositionVariance;         ///< Points.
    float radialAcceleration = 0, radialAccelerationVariance = 0;         ///< Points per second².
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0; ///< Points per second².
    float startSize = 0, startSizeVariance = 0;                           ///< Points.
    float endSize = -1, endSizeVariance = 0;                              ///< Points; -1 keeps the start size.
    float startSpin = 0, startSpinVariance = 0;                           ///< Degrees.
    float endSpin = 0, endSpinVariance = 0;                               ///< Degrees.
    Color4F startColor, startColorVariance{0, 0, 0, 0};
    Color4F endColor, endColorVariance{0, 0, 0, 0};
    // Radial mode.
    float maxRadius = 0, maxRadiusVariance = 0, minRadius = 0; ///< Points.
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;    ///< Degrees per second.
    /// Emission rate, particles per second (maxParticles / life unless the file sets it).
    float emissionRate = 0;
    /// GL blend factors of the file (770/771 = alpha, 770/1 = additive).
    BlendFunc blend = BlendFunc::alpha();
    /// Picture of one particle, relative to the particle file's directory.
    std::string textureFileName;
    /// The picture embedded in the file: base64 of a gzip- (or zlib-) compressed image ("" when none).
    std::string textureImageData;

    /// Reads the settings from a parsed particle file; nullopt with a reason in `error` when
    /// required keys are missing or out of range. A particle count above kMaxParticlesLimit is
    /// lowered to it (requestedMaxParticles keeps the file's number).
    static std::optional<ParticleConfig> fromPlist(const PlistValue& root, std::string* error);
};

/// Most particles one system keeps alive.
constexpr int kMaxParticlesLimit = 10000;

} // namespace ov
