/*
 * Produces a repeatable stream of numbers: Seed fills the two state words, Next advances them, and
 * the ranged draws are built on Next.
 */
#include "engine/core/random.h"

namespace engine {

static uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Random::Seed(uint64_t seed) {
    state_[0] = SplitMix(seed);
    // SplitMix advances `seed`, so the two words differ and cannot both be zero, a state xorshift
    // would never leave.
    state_[1] = SplitMix(seed);
}

uint64_t Random::Next() {  // xorshift128+
    uint64_t s1 = state_[0];
    const uint64_t s0 = state_[1];
    state_[0] = s0;
    s1 ^= s1 << 23;
    state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return state_[1] + s0;
}

int Random::Range(int min, int maxExclusive) {
    // An empty range uses up no draw, so later numbers do not shift.
    if (maxExclusive <= min) return min;
    // Widened to 64 bits because the span of two ints can exceed an int.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Value() {
    // The top 24 bits divided by their largest value, so both 0 and 1 can occur.
    return static_cast<float>((Next() >> 40) / static_cast<double>((1ull << 24) - 1));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

}  // namespace engine
