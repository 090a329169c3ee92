#include "engine/animation/animation_clip.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

Quat Yaw(float degrees) {
    return glm::angleAxis(degrees * kDegToRad, kUp);
}

float YawOf(Quat q) {
    const Vec3 f = q * kForward;
    return std::atan2(f.x, f.z) * kRadToDeg;
}

}  // namespace

TEST(AnimationClip, CurvesInterpolateAndHoldTheEnds) {
    Vec3Curve bump{{{0, Vec3(0)}, {1, Vec3(1)}, {2, Vec3(0)}}};
    struct Case {
        Interpolation mode;
        float time;
        float expected;
    };
    for (const Case& c :
         {Case{Interpolation::Linear, 0.5f, 0.5f}, Case{Interpolation::Linear, 1.5f, 0.5f},
          Case{Interpolation::Step, 0.99f, 0.0f}, Case{Interpolation::Step, 1.0f, 1.0f},
          Case{Interpolation::Linear, -3, 0}, Case{Interpolation::Smooth, 5, 0}, Case{Interpolation::Smooth, 1, 1}}) {
        bump.interpolation = c.mode;
        EXPECT_NEAR(bump.Evaluate(c.time).x, c.expected, 1e-5f) << static_cast<int>(c.mode) << " at " << c.time;
    }
    // Smooth rounds the peak: above the straight line just before it, with no corner at the key.
    bump.interpolation = Interpolation::Smooth;
    EXPECT_GT(bump.Evaluate(0.9f).x, 0.9f);
    EXPECT_NEAR(bump.Evaluate(0.999f).x, bump.Evaluate(1.001f).x, 1e-4f);
    // ... yet keeps evenly spaced keys on a line exactly on it.
    Vec3Curve line{{{0, Vec3(0)}, {1, Vec3(1)}, {2, Vec3(2)}, {3, Vec3(3)}}, Interpolation::Smooth};
    for (float t : {0.25f, 1.5f, 2.75f}) EXPECT_NEAR(line.Evaluate(t).y, t, 1e-5f);

    for (Interpolation mode : {Interpolation::Linear, Interpolation::Smooth}) {
        QuatCurve turn{{{0, Yaw(0)}, {1, Yaw(90)}, {2, Yaw(180)}}, mode};
        // The smooth curve eases through the middle key, so it is only near the even angle.
        EXPECT_NEAR(YawOf(turn.Evaluate(0.5f)), 45, mode == Interpolation::Linear ? 1e-3f : 2.5f);
        EXPECT_NEAR(YawOf(turn.Evaluate(1.0f)), 90, 1e-3f);
        EXPECT_NEAR(glm::length(turn.Evaluate(1.3f)), 1, 1e-5f);
    }
    // Keys of opposite sign are the same rotation: no spin the long way round.
    QuatCurve flip{{{0, Yaw(10)}, {1, -Yaw(20)}}};
    EXPECT_NEAR(YawOf(flip.Evaluate(0.5f)), 15, 1e-3f);
}

TEST(AnimationClip, RootDeltaIsMeasuredInTheBonesFrameAcrossLoops) {
    AnimationClip walk;
    walk.length = 1;
    walk.loop = true;
    BoneTrack root{"Root"};
    root.position = Vec3Curve{{{0, Vec3(0)}, {1, Vec3(0, 0, 2)}}};
    walk.tracks.push_back(root);
    const RootDelta wrap = MeasureRootDelta(walk, walk.tracks[0], 0.8f, 1.3f);
    EXPECT_NEAR(wrap.position.z, 1.0f, 1e-4f);
    EXPECT_NEAR(MeasureRootDelta(walk, walk.tracks[0], 0.5f, 3.5f).position.z, 6.0f, 1e-3f);

    // A bone that faces +x and moves along x walks forward in its own frame.
    AnimationClip side;
    side.length = 1;
    BoneTrack facing{"Root"};
    facing.position = Vec3Curve{{{0, Vec3(0)}, {1, Vec3(1, 0, 0)}}};
    facing.rotation = QuatCurve{{{0, Yaw(90)}, {1, Yaw(90)}}};
    side.tracks.push_back(facing);
    const RootDelta d = MeasureRootDelta(side, side.tracks[0], 0, 0.5f);
    EXPECT_NEAR(d.position.z, 0.5f, 1e-4f);
    EXPECT_NEAR(d.position.x, 0, 1e-4f);
    // A clip that ends holds its end: no travel past it.
    EXPECT_NEAR(glm::length(MeasureRootDelta(side, side.tracks[0], 1, 2).position), 0, 1e-6f);

    // A turn on the spot adds up over passes.
    AnimationClip turn;
    turn.length = 1;
    turn.loop = true;
    BoneTrack spin{"Root"};
    spin.rotation = QuatCurve{{{0, Yaw(0)}, {1, Yaw(90)}}};
    turn.tracks.push_back(spin);
    EXPECT_NEAR(YawOf(MeasureRootDelta(turn, turn.tracks[0], 0, 1.5f).rotation), 135, 0.01f);
}
