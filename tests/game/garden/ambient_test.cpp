// Butterflies on their paths and animal calls, in a bare world.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/spline.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/garden/ambient/butterfly_path.h"
#include "game/garden/ambient/sound_mixer.h"

namespace {

using namespace engine;
using namespace filiz;

// The world holds only the path set until a test adds to it. The log is captured because a missing
// path is reported there.
struct Meadow : ::testing::Test {
    World world;
    LogCapture log;
    SplineSet* paths = nullptr;

    void SetUp() override {
        // The main path runs 10 m along x; the second climbs at 45 degrees.
        paths = &world.CreateObject("Paths").AddComponent<SplineSet>(
            std::vector<Spline>{Spline({{0, 0, 0}, {10, 0, 0}}, false, Spline::Kind::Linear),
                                Spline({{0, 0, 0}, {10, 10, 0}}, false, Spline::Kind::Linear)});
    }
    // The path and index are set before the first step, which is when the butterfly's length is
    // expected to be known. Tests step once before they overwrite speed or distance.
    ButterflyPath& Butterfly(int index = 0) {
        auto& b = world.CreateObject("Butterfly").AddComponent<ButterflyPath>();
        b.splineContainer = *paths;
        b.splineIndex = index;
        return b;
    }
    void Seconds(float s) {
        // Rounding the quotient keeps a value just under a whole number from losing a step; half a
        // second is 5 steps of 0.1.
        for (int i = 0; i < static_cast<int>(std::lround(s / 0.1f)); ++i) world.Step(0.1f);
    }
};

TEST_F(Meadow, ButterfliesDrawTheirOwnSpeedsAndFollowTheirPath) {
    ButterflyPath& a = Butterfly();
    ButterflyPath& b = Butterfly();
    world.Step(0.1f);
    EXPECT_NE(a.speed, b.speed);
    for (const ButterflyPath* f : {&a, &b}) {
        EXPECT_GE(f->speed, 1);
        EXPECT_LE(f->speed, 3);
        EXPECT_FLOAT_EQ(f->splineLength, 10);
    }
    // A known speed replaces the drawn one, so one second must carry it 2 m along x, facing along
    // the path.
    a.speed = 2;
    a.travelledDistance = 0;
    Seconds(1);
    EXPECT_NEAR(a.transform().position().x, 2, 1e-3f);
    EXPECT_NEAR(glm::dot(a.transform().forward(), Vec3(1, 0, 0)), 1, 1e-4f);
}

TEST_F(Meadow, LoopWrapsAndOtherwiseRestsAtTheEnd) {
    ButterflyPath& looping = Butterfly();
    ButterflyPath& resting = Butterfly();
    resting.loop = false;
    world.Step(0.1f);
    for (ButterflyPath* f : {&looping, &resting}) {
        f->speed = 2;
        f->travelledDistance = 9.5f;
    }
    // At speed 2 this adds 1 m to 9.5. The looping one wraps 10.5 to 0.5 on the 10 m path, and the
    // other is held at 10.
    Seconds(0.5f);
    EXPECT_NEAR(looping.travelledDistance, 0.5f, 1e-4f);  // 1 m on: the same speed across the end
    EXPECT_NEAR(looping.transform().position().x, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(resting.travelledDistance, 10);
    Seconds(1);
    EXPECT_NEAR(resting.transform().position().x, 10, 1e-3f);

    // One step at speed 2 gives 0.2 m, so resting at the end neither stopped the butterfly for
    // good nor changed its speed.
    resting.ResetDistanceToStart();
    world.Step(0.1f);
    EXPECT_NEAR(resting.transform().position().x, 0.2f, 1e-3f);
}

TEST_F(Meadow, TheOffsetTurnsWithThePathOnlyWhenAligned) {
    ButterflyPath& aligned = Butterfly(1);
    ButterflyPath& plain = Butterfly(1);
    for (ButterflyPath* f : {&aligned, &plain}) f->offset = {0, 1, 0};
    plain.alignToTangent = false;
    plain.transform().SetRotation(EulerToQuat({0, 30, 0}));
    world.Step(0.1f);
    // Lengths are the main path's, so half of its 10 m is half way along the climb.
    for (ButterflyPath* f : {&aligned, &plain}) f->travelledDistance = 5 - f->speed * 0.1f;
    // Both were set one step's travel short of 5, so this step lands them on exactly 5 whatever
    // speeds they drew. Measured against 10, that is the middle of the climb, (5, 5, 0), though
    // the climb itself is longer.
    world.Step(0.1f);
    // Turned by the 45 degree slope, the upward offset (0, 1, 0) becomes about (-0.71, 0.71, 0).
    // The unaligned butterfly keeps the offset upright, and its own yaw of 30 too.
    const float s = std::sqrt(0.5f);
    const Vec3 onPath{5, 5, 0};
    EXPECT_NEAR(glm::distance(aligned.transform().position(), onPath + Vec3(-s, s, 0)), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(plain.transform().position(), onPath + Vec3(0, 1, 0)), 0, 1e-3f);
    EXPECT_NEAR(QuatToEuler(plain.transform().rotation()).y, 30, 1e-3f);
}

TEST_F(Meadow, ABadIndexFallsBackToTheMainPathAndNoPathWarns) {
    // The set has indices 0 and 1 only. After one step at speed 2 the butterfly is at x 0.2 with
    // no height, which fits the flat main path and not the climb.
    ButterflyPath& lost = Butterfly(5);
    auto& unset = world.CreateObject("Unset").AddComponent<ButterflyPath>();
    unset.transform().SetPosition({3, 3, 3});
    world.Step(0.1f);
    lost.speed = 2;
    lost.travelledDistance = 0;
    world.Step(0.1f);
    EXPECT_NEAR(glm::distance(lost.transform().position(), Vec3(0.2f, 0, 0)), 0, 1e-3f);

    EXPECT_FALSE(unset.enabled());
    // A single warning in total means the bad index falls back silently; only the butterfly
    // without a path complains.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("[SplineFollower] SplineContainer atanmadı.", LogLevel::Warning));
    // Ten more steps neither move it nor repeat the warning, because it has disabled itself.
    Seconds(1);
    EXPECT_EQ(unset.transform().position(), Vec3(3, 3, 3));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(Meadow, AnEmptySetCountsAsLengthOne) {
    // Emptied before the butterfly exists, so it starts with a set that is assigned but has no
    // path. Its length becomes 1 rather than 0, and it stays where it was placed.
    paths->splines.clear();
    ButterflyPath& b = Butterfly();
    b.transform().SetPosition({4, 4, 4});
    Seconds(1);
    EXPECT_FLOAT_EQ(b.splineLength, 1);
    EXPECT_EQ(b.transform().position(), Vec3(4, 4, 4));
}

TEST_F(Meadow, EachAnimalCallHasItsOwnPitchAndVolume) {
    std::vector<AudioSource*> sources;
    // A dozen animals sample the pitch and volume ranges. The bounds are checked on each source,
    // while the difference is asked only of the first two.
    for (int i = 0; i < 12; ++i) {
        GameObject& animal = world.CreateObject("Animal");
        sources.push_back(&animal.AddComponent<AudioSource>());
        animal.AddComponent<SoundMixer>();
    }
    world.Step(0.1f);
    for (const AudioSource* s : sources) {
        EXPECT_GE(s->pitch, 0.6f);
        EXPECT_LE(s->pitch, 1.5f);
        EXPECT_GE(s->volume, 0.8f);
        EXPECT_LE(s->volume, 1.0f);
        EXPECT_EQ(s->spatialBlend, 1);
    }
    EXPECT_NE(sources[0]->pitch, sources[1]->pitch);
}

}  // namespace
