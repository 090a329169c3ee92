/*
 * Checks the relay that lets an animation raise the water drop event and play the tap's sounds
 * through methods called by name. The calls go in as strings, which the compiler cannot check
 * against the class, so CallMethod's result is tested along with the effect.
 */
#include "game/water/common/water_drop_animation_event.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/core/sound_controller.h"

using namespace engine;
using namespace filiz;

namespace {

// The clip has to run out within the test's single 0.2 second step, so it is kept to 4410 samples.
AudioClipPtr Click(const char* name) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->samples.assign(4410, 0.25f);
    return clip;
}

}  // namespace

TEST(WaterDropAnimationEvent, TheAnimationsCallItByNameToRaiseTheDropAndPlayTheTapsSounds) {
    World world;
    GameObject& speaker = world.CreateObject("Interface sounds");
    AudioSource& source = speaker.AddComponent<AudioSource>();
    source.playOnAwake = false;
    speaker.AddComponent<SoundController>().UISounds = source;
    auto& relay = world.CreateObject("Water").AddComponent<WaterDropAnimationEvent>();
    int drops = 0;
    Connection counting = relay.OnWaterDrop.Connect([&] { ++drops; });
    // Lets the components wake before the relay is called; the log capture starts after this, so
    // it counts messages from the calls alone.
    world.Step(0.02f);

    LogCapture log;
    EXPECT_TRUE(relay.CallMethod("TriggerWaterDrop"));
    EXPECT_EQ(drops, 1);
    EXPECT_TRUE(relay.CallMethod("PlayOpenSound"));
    EXPECT_FALSE(source.isPlaying()) << "no clip set: nothing to play";

    relay.OpenClib = Click("open");
    relay.CloseClib = Click("close");
    EXPECT_TRUE(relay.CallMethod("PlayOpenSound"));
    EXPECT_TRUE(source.isPlaying());
    world.Step(0.2f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(relay.CallMethod("CloseOpenSound"));
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);
}
