#pragma once
// The few building blocks the game's sounds are made of. Everything is seeded, so a sound is the same on every run.
#include <cstdint>
#include <functional>
#include <vector>

namespace filiz::synth {

inline constexpr int kRate = 44100;  ///< samples per second of every sound
inline constexpr float kTau = 6.28318530718f;

/// A small, fast, fully specified generator, so that no library's distribution changes a sound.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    /// Uniform in [0, 1).
    float Uniform();
    /// Uniform in [-1, 1).
    float White() { return Uniform() * 2 - 1; }

private:
    uint32_t state_;
};

[[nodiscard]] int Samples(float seconds);

/// Attack, then an exponential fall that has lost 60 dB after `decay` seconds.
[[nodiscard]] float Pluck(float t, float attack, float decay);

/// A tone made of harmonics of a fundamental that may glide: `hz(t)` in hertz, `harmonic[k]` the weight of the
/// (k+1)th. Harmonics above the top of the band are left out.
[[nodiscard]] std::vector<float> Harmonic(float seconds, const std::function<float(float)>& hz,
                                          const std::vector<float>& harmonic);

/// One-pole filters, in place; the corner in hertz.
void LowPass(std::vector<float>& x, float hz);
void HighPass(std::vector<float>& x, float hz);
/// A resonant band around `hz`, of width `hz / q`.
void BandPass(std::vector<float>& x, float hz, float q);

/// Adds `src` into `dst` from sample `at`, growing `dst` as needed.
void Mix(std::vector<float>& dst, const std::vector<float>& src, int at = 0, float gain = 1);
/// Scales so the loudest sample is `peak`.
void Normalize(std::vector<float>& x, float peak);
/// Short fades at both ends, so a one-shot starts and ends at rest.
void FadeEnds(std::vector<float>& x, float seconds = 0.004f);
/// Folds a sound `seconds` longer than the loop back over its start, so that its end runs into its start without
/// a seam. Returns the loop.
[[nodiscard]] std::vector<float> CloseLoop(std::vector<float> x, float seconds);

}  // namespace filiz::synth
