#include "core/Random.h"

namespace ov {

namespace {
// xorshift64*: small, fast and good enough for a game; the state is never zero.
uint64_t state = 0x9E3779B97F4A7C15ull;
} // namespace

void Random::seed(uint32_t seed)
{
    state = (static_cast<uint64_t>(seed) << 1 | 1u) * 0x9E3779B97F4A7C15ull;
    if (state == 0) state = 1;
}

uint32_t Random::next()
{
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return static_cast<uint32_t>((state * 0x2545F4914F6CDD1Dull) >> 33);
}

double Random::unit() { return static_cast<double>(next()) / static_cast<double>(kRange); }

float Random::range(float low, float high) { return low + static_cast<float>(unit()) * (high - low); }

uint32_t Random::below(uint32_t n) { return next() % n; }

} // namespace ov
