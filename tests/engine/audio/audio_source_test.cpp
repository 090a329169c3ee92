/*
 * Tests AudioSource, AudioListener and AudioSystem through a whole World, listening to the result.
 * The WorldSound fixture installs a loopback device and then builds the world, so changes to
 * components reach the ears by way of World::Step and the device's mix. Hear does both in that
 * order: it steps one frame, then renders and measures. The last test runs a world with no device
 * installed and checks that sources still keep time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/tone.h"
#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

using engine::testing::kRate;
using engine::testing::Tone;
constexpr float kFrame = 1.0f / 60;

struct Ears {
    double left = 0, right = 0;
    [[nodiscard]] double both() const { return left + right; }
};

// A world that plays into a loopback device; `Hear` steps a frame and mixes what that frame would have sounded.
class WorldSound : public ::testing::Test {
protected:
    void SetUp() override {
        device = AudioDevice::OpenLoopback(kRate);
        ASSERT_FALSE(device->IsSilent());
        // Installed before the world exists, so that the world's audio finds this device whenever
        // it first asks for one.
        AudioDevice::Install(device);
        world = std::make_unique<World>();
    }
    void TearDown() override {
        // The world goes first, while the device its sources play through is still installed.
        // Clearing the installed device keeps it from reaching the next test.
        world.reset();
        AudioDevice::Install(nullptr);
    }

    Ears Hear(int frames = 4800) {
        // Moved transforms and changed settings are passed on to the voices by the step, so
        // rendering without it would sound the old state.
        world->Step(kFrame);
        (void)device->Render(240);  // past the short fade with which the mix follows a change
        const auto mix = device->Render(frames);
        Ears e;
        for (size_t i = 0; i < mix.size(); i += 2) {
            e.left += mix[i] * mix[i];
            e.right += mix[i + 1] * mix[i + 1];
        }
        e.left = std::sqrt(e.left / frames);
        e.right = std::sqrt(e.right / frames);
        return e;
    }

    AudioSource& MakeSource(std::string name, AudioClipPtr clip, Vec3 position, bool playOnAwake) {
        // Holds back waking until the function returns. Without it the source would wake inside
        // AddComponent, before its clip and playOnAwake are set, and play nothing.
        World::WakeScope scope(*world);
        GameObject& o = world->CreateObject(std::move(name));
        o.transform().SetPosition(position);
        auto& source = o.AddComponent<AudioSource>();
        source.clip = std::move(clip);
        source.playOnAwake = playOnAwake;
        return source;
    }

    std::shared_ptr<AudioDevice> device;
    std::unique_ptr<World> world;
};

}  // namespace

TEST_F(WorldSound, ASourceOnTheRightIsLouderOnTheRightAndFollowsBothTransforms) {
    GameObject& ears = world->CreateObject("camera");
    ears.AddComponent<AudioListener>();
    AudioSource& source = MakeSource("bees", Tone(440, 1, true), {3, 0, 0}, true);
    // Fully placed; a flat source would sound the same in both ears wherever it stood.
    source.spatialBlend = 1;

    Ears e = Hear();
    EXPECT_GT(e.right, 2 * e.left);

    source.transform().SetPosition({-3, 0, 0});
    e = Hear();
    EXPECT_GT(e.left, 2 * e.right);

    ears.transform().SetEulerAngles({0, 180, 0});  // turned round, the source is on the right again
    e = Hear();
    EXPECT_GT(e.right, 2 * e.left);

    // The listener now shares x = -3 with the source, so nothing pulls the sound to one side, and
    // the distance grows from 3 to 20.
    ears.transform().SetPosition({-3, 0, -20});  // far behind the source: quieter, and ahead
    const Ears far = Hear();
    EXPECT_LT(far.both(), e.both() / 4);
    EXPECT_NEAR(far.left / far.right, 1.0, 0.1);
}

TEST_F(WorldSound, AOneShotPlayedTwiceOverlaps) {
    // The source has no clip of its own: a one-shot brings its clip along.
    AudioSource& source = MakeSource("chime", nullptr, {0, 0, 0}, false);
    const auto clip = Tone(480, 1);  // 48 whole cycles a tenth of a second: a second copy lies on the first
    source.PlayOneShot(clip);
    world->Step(kFrame);
    (void)device->Render(kRate / 10 - 240);
    // The frames between the two starts are 4560 + 240 + 2400 = 7200, counting the 240 that Hear
    // throws away. That is 72 whole cycles of 100 frames, which is what puts the second copy in
    // step with the first.
    const double one = Hear(2400).both();
    source.PlayOneShot(clip);
    // The second starts a tenth of a second after the first, in step with it, so both together are twice as loud.
    const double two = Hear(2400).both();
    EXPECT_NEAR(two / one, 2.0, 0.2);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(WorldSound, AStoppedOrDisabledSourceFallsSilent) {
    AudioSource& source = MakeSource("tap", Tone(300, 1, true), {0, 0, 2}, true);
    // No frame has been stepped yet, so the source must have started on waking.
    EXPECT_TRUE(source.isPlaying()) << "plays on awake";
    EXPECT_GT(Hear().both(), 0.1);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_LT(Hear().both(), 1e-4);

    source.Play();
    EXPECT_GT(Hear().both(), 0.1);
    source.gameObject().SetActive(false);
    EXPECT_LT(Hear().both(), 1e-4);
    EXPECT_FALSE(source.isPlaying());

    LogCapture log;
    // Play on an inactive object starts nothing and leaves one warning. The capture is opened just
    // before, so that it counts this call and no earlier messages.
    source.Play();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "a disabled source is not heard, and says so";
    source.gameObject().SetActive(true);
    EXPECT_TRUE(source.isPlaying()) << "enabled again, it plays on awake again";
}

TEST_F(WorldSound, ASoundAtAPointIsPlacedAndEndsByItself) {
    AudioSystem& audio = world->System<AudioSystem>();
    // The scene has no listener object, so left and right are heard from the origin, looking along
    // +z.
    audio.PlayClipAtPoint(Tone(440, 0.2f), {-4, 0, 0});
    const Ears e = Hear(2400);
    EXPECT_GT(e.left, 2 * e.right);
    audio.PlayFlat(Tone(440, 0.2f));
    const Ears flat = Hear(2400);
    // The first sound lasts 9600 frames and is still playing here, mostly on the left. The right
    // ear is therefore the one that shows the flat sound being added.
    EXPECT_GT(flat.right, e.right * 2) << "the flat sound is in both ears";
    (void)device->Render(kRate / 5);
    // The flat sound has had 2640 + 9600 frames by now, more than its 9600, and the placed one
    // started earlier still. Nobody stopped either of them.
    EXPECT_LT(Hear().both(), 1e-4);
}

TEST(SilentWorldSound, WithoutADeviceSourcesKeepTimeAndTheGameRuns) {
    // Clears the device explicitly, so that the result does not depend on which tests ran before.
    AudioDevice::Install(nullptr);
    World world;
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(44100 / 2, 0.1f);  // half a second
    GameObject& o = world.CreateObject("drip");
    auto& source = o.AddComponent<AudioSource>();
    source.clip = clip;
    source.Play();
    for (int i = 0; i < 20; ++i) world.Step(kFrame);
    EXPECT_TRUE(source.isPlaying());
    // Time comes from the steps alone: 20 frames are 0.33 s, inside the half second, and 40 frames
    // are 0.67 s, past its end.
    EXPECT_NEAR(source.time(), 20 * kFrame, 1e-3f);
    for (int i = 0; i < 20; ++i) world.Step(kFrame);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(world.System<AudioSystem>().device().IsSilent());
}
