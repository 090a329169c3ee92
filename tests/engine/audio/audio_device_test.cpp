/*
 * Tests voices by the sound they produce and not only by the state they report. The Loopback
 * fixture opens a device that mixes into memory on request, and Measure turns the rendered frames
 * into a loudness for each ear. Time passes there only as frames are rendered, so the frame counts
 * in the tests decide where in a clip a measurement falls. The SilentAudio tests cover the device
 * without sound, whose voices advance through Update, and a voice that is left over after its
 * device.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/audio_device.h"
#include "engine/audio/tone.h"
#include "engine/core/log.h"

using namespace engine;

namespace {

using engine::testing::kRate;
using engine::testing::Tone;

struct Loudness {
    double left = 0, right = 0;
    [[nodiscard]] double both() const { return left + right; }
};

// Root-mean-square of each channel over `frames`, after skipping `skip` frames.
Loudness Measure(AudioDevice& device, int frames, int skip = 0) {
    if (skip > 0) (void)device.Render(skip);
    const auto mix = device.Render(frames);
    Loudness l;
    for (size_t i = 0; i < mix.size(); i += 2) {
        l.left += mix[i] * mix[i];
        l.right += mix[i + 1] * mix[i + 1];
    }
    l.left = std::sqrt(l.left / frames);
    l.right = std::sqrt(l.right / frames);
    return l;
}

class Loopback : public ::testing::Test {
protected:
    void SetUp() override {
        device = AudioDevice::OpenLoopback(kRate);
        // A silent device here would make the loudness checks meaningless, so the test stops
        // before its body runs.
        ASSERT_FALSE(device->IsSilent());
        // Tones are made at kRate and the tests count frames at that rate, so another rate would
        // shift every timing.
        ASSERT_EQ(device->SampleRate(), kRate);
    }
    std::unique_ptr<AudioDevice> device;
};

}  // namespace

TEST_F(Loopback, APlacedSourceIsLouderInTheNearEarFromTheListenersPose) {
    struct Case {
        Vec3 source;
        Vec3 listenerEuler;
        float blend;
        int louder;  ///< -1 left, +1 right, 0 the same
    };
    // With no rotation the listener looks along +z and has +x on the right.
    const Case cases[] = {
        {{3, 0, 0}, {0, 0, 0}, 1, +1},   {{-3, 0, 0}, {0, 0, 0}, 1, -1},
        {{3, 0, 0}, {0, 180, 0}, 1, -1},  // turned round, the right is now on the left
        {{0, 0, -3}, {0, 90, 0}, 1, +1},  // facing +x, what lies at -z is on the right
        {{3, 0, 0}, {0, 0, 0}, 0, 0},     // no place: the same in both ears
        {{0, 0, 5}, {0, 0, 0}, 1, 0},     // straight ahead
    };
    auto voice = device->CreateVoice();
    voice->SetClip(Tone(440, 1, true));
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "source x " << c.source.x << " z " << c.source.z << " yaw "
                                          << c.listenerEuler.y << " blend " << c.blend);
        device->SetListener({0, 0, 0}, EulerToQuat(c.listenerEuler));
        voice->SetPosition(c.source);
        voice->SetSpatialBlend(c.blend);
        voice->Play();
        // The first 480 frames, 10 ms, are left out, so that the change of position and the start
        // of the voice do not colour the measurement.
        const Loudness l = Measure(*device, 4800, 480);
        // Without sound the comparison of the two ears would divide zero by zero.
        ASSERT_GT(l.both(), 0.05);
        if (c.louder > 0) {
            EXPECT_GT(l.right, 2 * l.left);
        } else if (c.louder < 0) {
            EXPECT_GT(l.left, 2 * l.right);
        } else {
            EXPECT_NEAR(l.left / l.right, 1.0, 0.05);
        }
        voice->Stop();
    }
}

TEST_F(Loopback, VolumeFallsWithDistanceButNotWhenFlat) {
    auto voice = device->CreateVoice();
    voice->SetClip(Tone(440, 1, true));
    voice->SetDistances(1, 50);
    // Moves the source straight ahead of the listener, so that both ears stay equal and only
    // distance and blend count. Each call plays and stops the voice, leaving nothing to sound into
    // the next one.
    auto at = [&](float z, float blend) {
        voice->SetPosition({0, 0, z});
        voice->SetSpatialBlend(blend);
        voice->Play();
        const double l = Measure(*device, 4800, 480).both();
        voice->Stop();
        return l;
    };
    // With a minimum of 1 the gains are 1/2 at 2 m and 1/8 at 8 m, a ratio of 4.
    EXPECT_NEAR(at(2, 1) / at(8, 1), 4.0, 0.3);      // min / distance
    EXPECT_NEAR(at(0.5f, 1) / at(1, 1), 1.0, 0.05);  // full inside the minimum distance
    EXPECT_NEAR(at(100, 1) / at(50, 1), 1.0, 0.05);  // no quieter past the maximum
    EXPECT_NEAR(at(8, 0) / at(2, 0), 1.0, 0.05);     // a flat sound has no distance
    const double full = at(2, 0);
    voice->SetVolume(0.5f);
    EXPECT_NEAR(at(2, 0) / full, 0.5, 0.03);
    // The voice keeps its own 0.5, and the two volumes multiply to 0.25.
    device->SetMasterVolume(0.5f);
    EXPECT_NEAR(at(2, 0) / full, 0.25, 0.02);
}

TEST_F(Loopback, OneShotsOverlapAndStopSilencesEverything) {
    // A whole number of cycles apart, the second copy lies exactly on the first, so both together are twice as loud.
    const auto clip = Tone(480, 1.0f);
    auto voice = device->CreateVoice();
    voice->PlayOneShot(clip);
    (void)device->Render(kRate / 10);
    const double one = Measure(*device, 2400).both();
    // By now 4800 + 2400 = 7200 frames have been played. A cycle of 480 Hz takes 100 frames, so
    // the second copy starts after exactly 72 cycles. Changing either count to something that is
    // not a multiple of 100 breaks the doubling.
    voice->PlayOneShot(clip);
    const double two = Measure(*device, 2400, 480).both();
    EXPECT_NEAR(two / one, 2.0, 0.15);
    EXPECT_TRUE(voice->IsPlaying());

    voice->SetClip(Tone(300, 1, true));
    voice->Play();
    // The looping clip joins the one-shots and does not replace them. Tones of different pitch add
    // by power, so the sum is about sqrt(2 * 2 + 1) = 2.24 times a single one.
    EXPECT_GT(Measure(*device, 2400).both(), one * 2);
    voice->Stop();
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_LT(Measure(*device, 4800, 480).both(), 1e-4);
}

TEST_F(Loopback, AClipEndsOnItsOwnUnlessItLoopsAndPauseHolds) {
    auto voice = device->CreateVoice();
    voice->SetClip(Tone(440, 0.1f));
    voice->Play();
    EXPECT_TRUE(voice->IsPlaying());
    (void)device->Render(kRate / 5);
    EXPECT_FALSE(voice->IsPlaying());

    // The loop setting comes with the clip here; the voice itself is not told to loop.
    voice->SetClip(Tone(440, 0.1f, true));
    voice->Play();
    (void)device->Render(kRate / 5);
    EXPECT_TRUE(voice->IsPlaying());
    voice->Pause();
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_LT(Measure(*device, 2400, 480).both(), 1e-4);
    voice->UnPause();
    EXPECT_GT(Measure(*device, 2400, 480).both(), 0.1);
}

TEST(SilentAudio, VoicesKeepTimeSoTheGamePlaysTheSame) {
    auto device = AudioDevice::Silent();
    EXPECT_TRUE(device->IsSilent());
    auto voice = device->CreateVoice();
    auto clip = std::make_shared<AudioClip>();
    // One second at the clip's default sample rate, which is not the kRate of the tones.
    clip->samples.assign(44100, 0.0f);  // one second
    voice->SetClip(clip);
    voice->Play();
    device->Update(0.6f);
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_NEAR(voice->Time(), 0.6f, 1e-4f);
    voice->Pause();
    // Paused time does not count: the clip goes from 0.6 to 0.9 with the next update and passes
    // its end at 1.1 with the one after.
    device->Update(5);
    voice->UnPause();
    device->Update(0.3f);
    EXPECT_TRUE(voice->IsPlaying());
    device->Update(0.2f);
    EXPECT_FALSE(voice->IsPlaying());

    voice->SetLoop(true);
    voice->Play();
    device->Update(2.5f);
    EXPECT_TRUE(voice->IsPlaying());
    voice->Stop();
    voice->PlayOneShot(clip);
    EXPECT_TRUE(voice->IsPlaying());
    // The voice is still set to loop, but that concerns its clip; a one-shot ends after its one
    // second all the same.
    device->Update(1.1f);
    EXPECT_FALSE(voice->IsPlaying());
}

TEST(SilentAudio, NoSoundDeviceGivesOneWarningAndStillRuns) {
    // Asks the sound library for a backend that does not exist; that only works before it has set itself up in
    // this process, which is the case when the test runs on its own.
    setenv("ALSOFT_DRIVERS", "no-such-backend", 1);
    // Has to be in place before the device is opened, because the warning is logged during the
    // opening.
    LogCapture log;
    auto device = AudioDevice::OpenDefault();
    unsetenv("ALSOFT_DRIVERS");
    if (!device->IsSilent()) GTEST_SKIP() << "the sound library had already chosen its backend";
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    auto voice = device->CreateVoice();
    voice->PlayOneShot(Tone(440, 0.1f));
    device->Update(0.016f);
    EXPECT_TRUE(voice->IsPlaying());
}

// There is nothing to compare: the test passes if stopping and destroying the voice does not touch
// the device that has already been destroyed.
TEST(SilentAudio, AVoiceMayOutliveItsDevice) {
    auto device = AudioDevice::OpenLoopback();
    auto voice = device->CreateVoice();
    voice->SetClip(Tone(440, 1));
    voice->Play();
    device.reset();
    voice->Stop();
    voice.reset();
}
