#pragma once
#include <cstdint>

namespace engine {

/// The seeded random source of a world; the same seed gives the same run.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    /// An integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    /// A float in [min, max].
    float Range(float min, float max);
    /// A float in [0, 1].
    float Value();
    uint64_t Next();

private:
    uint64_t state_[2]{};
};

}  // namespace engine
