/*
 * Makes and shapes sounds held as plain vectors of samples at kRate. Harmonic renders a tone from
 * nothing, the filters and fades rework a vector in place, and Mix lays one over another. Only
 * Noise keeps state between calls, so its values depend on how many were drawn before. Each filter
 * starts from rest, so filtering after CloseLoop would bring back a step at the seam.
 */
#include "art/sounds/synth.h"

#include <algorithm>
#include <cmath>

namespace filiz::synth {

float Noise::Uniform() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly, so the result cannot round up to 1.
    return static_cast<float>(state_ >> 8) / 16777216.0f;
}

int Samples(float seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}

float Pluck(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    // The fall is timed from the end of the attack: with attack 0.01 and decay 0.3 the level is
    // about 0.001 at t = 0.31.
    return std::exp(-6.9f * (t - attack) / decay);
}

std::vector<float> Harmonic(float seconds, const std::function<float(float)>& hz, const std::vector<float>& harmonic) {
    std::vector<float> out(Samples(seconds));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float f = hz(t);
        float s = 0;
        for (size_t k = 0; k < harmonic.size(); ++k) {
            // The limit is 19845 Hz, below half the sample rate, so nothing folds back as a false
            // tone. At f = 5000 three harmonics sound and the fourth, 20000, is dropped.
            if (f * (k + 1) > kRate * 0.45f) break;
            s += harmonic[k] * std::sin(static_cast<float>(phase * (k + 1)));
        }
        out[i] = s;
        // Phase is summed step by step, not taken as f * t, so a gliding pitch never makes the
        // wave jump.
        phase += kTau * f / kRate;
        if (phase >= kTau) phase -= kTau;  // every harmonic is a whole number of turns
    }
    return out;
}

void LowPass(std::vector<float>& x, float hz) {
    const float a = 1 - std::exp(-kTau * hz / kRate);
    float y = 0;
    for (float& v : x) v = y += a * (v - y);
}

void HighPass(std::vector<float>& x, float hz) {
    const float a = 1 - std::exp(-kTau * hz / kRate);
    float low = 0;
    for (float& v : x) {
        low += a * (v - low);
        v -= low;
    }
}

void BandPass(std::vector<float>& x, float hz, float q) {
    // The cookbook band-pass with 0 dB peak gain.
    const float w = kTau * hz / kRate;
    const float alpha = std::sin(w) / (2 * q);
    const float a0 = 1 + alpha;
    const float b0 = alpha / a0, b2 = -alpha / a0, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& v : x) {
        const float y = b0 * v + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = v;
        y2 = y1;
        y1 = y;
        v = y;
    }
}

void Mix(std::vector<float>& dst, const std::vector<float>& src, int at, float gain) {
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[at + i] += gain * src[i];
}

void Normalize(std::vector<float>& x, float peak) {
    float m = 0;
    for (float v : x) m = std::max(m, std::abs(v));
    // Silence stays as it is, without a division by zero.
    if (m <= 0) return;
    for (float& v : x) v *= peak / m;
}

void FadeEnds(std::vector<float>& x, float seconds) {
    // Capped at half the length, so the two fades never overlap in a very short sound.
    const size_t n = std::min(x.size() / 2, static_cast<size_t>(Samples(seconds)));
    for (size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        x[i] *= g;
        x[x.size() - 1 - i] *= g;
    }
}

std::vector<float> CloseLoop(std::vector<float> x, float seconds) {
    const size_t fold = std::min(x.size() / 2, static_cast<size_t>(Samples(seconds)));
    const size_t n = x.size() - fold;
    // Equal power, since what is folded over is mostly unlike what lies under it.
    for (size_t i = 0; i < fold; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(fold);
        // The tail fades out as the start fades in. The first sample is then nearly x[n], which
        // originally followed x[n - 1], the loop's new last sample, so the wrap is continuous.
        // With seconds = 0.5, a 2.5 s input gives a 2 s loop.
        x[i] = x[i] * std::sin(t * kTau / 4) + x[n + i] * std::cos(t * kTau / 4);
    }
    x.resize(n);
    return x;
}

}  // namespace filiz::synth
