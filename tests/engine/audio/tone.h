/*
 * Supplies the audio tests with a clip whose pitch, length and loudness are known exactly.
 */
#pragma once
// A plain sine tone for the sound tests.
#include <cmath>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace engine::testing {

inline constexpr int kRate = 48000;

// At an amplitude of 0.5, two copies in step peak at 1. A loop is seamless only if hz * seconds is
// whole, as 440 * 0.1 = 44.
inline AudioClipPtr Tone(float hz, float seconds, bool loop = false) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "tone";
    clip->sampleRate = kRate;
    clip->loop = loop;
    clip->samples.resize(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < clip->samples.size(); ++i)
        clip->samples[i] = 0.5f * std::sin(2 * kPi * hz * static_cast<float>(i) / kRate);
    return clip;
}

}  // namespace engine::testing
