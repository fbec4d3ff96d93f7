#pragma once
// The one random source of engine and game. Seedable, so a run with the same seed and the same
// input is repeated bit for bit.

#include <cstdint>

namespace ov {

class Random final {
public:
    /// Largest draw plus one: draws are uniform in [0, 2^31).
    static constexpr uint32_t kRange = 0x80000000u;

    /// Restarts the sequence from `seed`.
    static void seed(uint32_t seed);
    /// A uniform integer in [0, 2^31).
    static uint32_t next();
    /// A uniform number in [0, 1): next() / 2^31.
    static double unit();
    /// A uniform float in [low, high).
    static float range(float low, float high);
    /// next() modulo `n` (n > 0).
    static uint32_t below(uint32_t n);
};

} // namespace ov
