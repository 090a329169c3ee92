/*
 * Checks the sample data of every clip, then which clips loop and which are shared, and last
 * renders a placed voice through a loopback device to compare the two ears. The first two tests
 * need no audio device, as they read the clips directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "art/sounds/sounds.h"
#include "engine/audio/audio_device.h"

using namespace filiz;

namespace {

// A NaN never wins the comparison in std::max, so it would pass unseen here; the caller tests each
// sample with isfinite as well.
float Peak(const std::vector<float>& x) {
    float m = 0;
    for (float v : x) m = std::max(m, std::abs(v));
    return m;
}

// The root-mean-square step from one sample to the next: what "no click" is measured against.
float RmsStep(const std::vector<float>& x) {
    // Needs at least two samples, as it divides by the number of steps. For 0, 1, 0 the steps are
    // 1 and -1, so the result is sqrt(2 / 2) = 1.
    double sum = 0;
    for (size_t i = 1; i < x.size(); ++i) sum += double(x[i] - x[i - 1]) * (x[i] - x[i - 1]);
    return static_cast<float>(std::sqrt(sum / double(x.size() - 1)));
}

}  // namespace

TEST(Sounds, NoneClipsAndEachIsShortAudibleAndSeamless) {
    const auto all = sounds::All();
    // The 15 matches the sounds the next test names besides the footsteps, 3 that loop and 12 that
    // do not. Adding one to All() means raising it.
    ASSERT_EQ(all.size(), 15u + sounds::kFootstepVariants);
    for (const auto& clip : all) {
        SCOPED_TRACE(clip->name);
        ASSERT_FALSE(clip->samples.empty());
        EXPECT_GT(clip->sampleRate, 0);
        const float peak = Peak(clip->samples);
        EXPECT_LE(peak, 0.9f);
        EXPECT_GT(peak, 0.1f);
        EXPECT_LT(clip->Length(), 4.0f);
        for (float v : clip->samples) ASSERT_TRUE(std::isfinite(v));
        const float first = clip->samples.front(), last = clip->samples.back();
        if (clip->loop) {
            // Round the loop, the jump from the last sample to the first is no bigger than an ordinary step.
            EXPECT_LE(std::abs(first - last), 3 * RmsStep(clip->samples));
            EXPECT_GT(clip->Length(), 1.0f) << "a short loop is heard as a pattern";
        } else {
            // A clip that plays once starts from and ends in silence, so both ends must be near
            // zero or they would click.
            EXPECT_LT(std::abs(first), 1e-3f);
            EXPECT_LT(std::abs(last), 1e-3f);
        }
    }
}

TEST(Sounds, WhatRunsOnLoopsAndFootstepsVary) {
    for (const auto& clip : {sounds::Tap(), sounds::Fire(), sounds::Bees()}) EXPECT_TRUE(clip->loop) << clip->name;
    for (const auto& clip : {sounds::Click(), sounds::Chime(), sounds::Fanfare(), sounds::Drip(), sounds::Hen(),
                             sounds::Cow(), sounds::Sheep(), sounds::Bird(), sounds::Fox(), sounds::Stork(),
                             sounds::Squirrel(), sounds::Hedgehog(), sounds::Footstep(0)})
        EXPECT_FALSE(clip->loop) << clip->name;
    EXPECT_NE(sounds::Footstep(0)->samples, sounds::Footstep(1)->samples);
    // Compares the clips themselves, not their samples: an index past the end wraps to the same
    // shared clip. Below, -1 wraps to the last, which a plain % would not do.
    EXPECT_EQ(sounds::Footstep(sounds::kFootstepVariants), sounds::Footstep(0));
    EXPECT_EQ(sounds::Footstep(-1), sounds::Footstep(sounds::kFootstepVariants - 1));
    EXPECT_EQ(sounds::Chime(), sounds::Chime()) << "made once and shared";
}

TEST(Sounds, APlacedSoundIsLouderInTheNearEar) {
    auto device = engine::AudioDevice::OpenLoopback(44100);
    ASSERT_FALSE(device->IsSilent());
    auto voice = device->CreateVoice();
    voice->SetClip(sounds::Bees());
    voice->SetSpatialBlend(1);
    for (float side : {-1.0f, 1.0f}) {
        voice->SetPosition({3 * side, 0, 1});
        voice->Play();
        const auto mix = device->Render(22050);
        double left = 0, right = 0;
        // The mix is interleaved, left at even indices and right at odd ones.
        for (size_t i = 0; i < mix.size(); i += 2) {
            left += mix[i] * mix[i];
            right += mix[i + 1] * mix[i + 1];
        }
        const double nearEar = side > 0 ? right : left, farEar = side > 0 ? left : right;
        // These are sums of squares, so twice the energy is about 1.4 times the amplitude.
        EXPECT_GT(nearEar, 2 * farEar) << "side " << side;
        voice->Stop();
    }
}
