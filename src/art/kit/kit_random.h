#pragma once
// A small random source of our own (SplitMix64), so that a model made from a seed comes out the same with every
// compiler and standard library; the standard distributions do not promise that.
#include <cstdint>
#include <span>

namespace filiz::kit {

class KitRandom {
public:
    explicit constexpr KitRandom(uint64_t seed) : state_(seed ^ 0x6A09E667F3BCC909ull) {}

    constexpr uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// In [0, 1).
    constexpr float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
    constexpr float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    /// In [lo, hi], both included.
    constexpr int Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }
    constexpr bool Chance(float p) { return Unit() < p; }
    /// -1 or 1.
    constexpr float Sign() { return (Next() & 1) ? 1.0f : -1.0f; }
    template <class T>
    constexpr const T& Pick(std::span<const T> items) {
        return items[Next() % items.size()];
    }
    /// An independent stream for a part of a model, so that adding a detail does not reshuffle the rest.
    [[nodiscard]] constexpr KitRandom Fork(uint64_t salt) const {
        return KitRandom(state_ * 31 + salt * 0x2545F491ull);
    }

private:
    uint64_t state_;
};

}  // namespace filiz::kit
