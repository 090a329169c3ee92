/*
 * Builds small objects with named bones, drives them with the controllers made from hinge and
 * slide motions, and reads the bones' poses back after fixed 0.02 s frames. Each test plays the
 * opening state for longer than the motion should take, checks the end pose, then plays the
 * closing state and expects the rest pose again. Time moves only through World::Step, so nothing
 * depends on the wall clock.
 */
#include "art/animation/openable_motion.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/scene/world.h"

namespace filiz {
namespace {

using namespace engine;

struct Piece {
    World world;
    Transform* bone = nullptr;
    Animator* animator = nullptr;

    // The bone's name has to match the one in the motion, since that name is all that ties the
    // controller to this transform. The closing step gives the animator one frame before a test
    // reads the pose.
    Piece(ControllerPtr controller, const std::string& boneName, Vec3 bonePosition = Vec3(0)) {
        GameObject& body = world.CreateObject("Cupboard");
        bone = &world.CreateObject(boneName, &body.transform()).transform();
        bone->SetLocalPosition(bonePosition);
        animator = &body.AddComponent<Animator>(std::move(controller));
        world.Step(0.02f);
    }
    /// Plays a state for `seconds`, calling `each` after every frame.
    void Run(
        const char* state, float seconds, const std::function<void()>& each = [] {}) {
        animator->Play(state);
        // The count is cut to whole frames: 0.8 s gives 40 steps, 0.5 s gives 25. `each` first
        // runs after the first step, so it never sees the pose from before Play.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            world.Step(0.02f);
            each();
        }
    }
};

// glm::angle gives no negative angles, so the sign comes from the quaternion's own axis: a turn of
// -30 about x is held as 30 about -x, the dot product is -1 and the result is -30.
float AngleAbout(Quat q, Vec3 axis) {
    return glm::degrees(glm::angle(q)) * (glm::dot(glm::axis(q), axis) < 0 ? -1.0f : 1.0f);
}

}  // namespace

TEST(OpenableMotion, AHingeSwingsSoftlyToItsAngleAndBackWithoutOvershooting) {
    HingeMotion oven;
    oven.bone = "Oven hinge";
    oven.axis = {1, 0, 0};
    oven.openAngle = 85;
    oven.seconds = 0.6f;
    Piece piece(MakeHingeController(oven, "OpenOven", "ClosingOven"), oven.bone);
    EXPECT_TRUE(piece.animator->GetCurrentAnimatorStateInfo().IsName("Closed"));
    EXPECT_NEAR(glm::angle(piece.bone->localRotation()), 0.0f, 1e-4f);

    float last = 0, firstStep = -1;
    piece.Run("OpenOven", 0.8f, [&] {
        const float a = AngleAbout(piece.bone->localRotation(), oven.axis);
        // `last` still holds the previous frame's angle here, so a swing that turns back fails at
        // the frame where it does.
        EXPECT_GE(a, last - 1e-3f);
        EXPECT_LE(a, 85.0f + 1e-3f);
        if (firstStep < 0) firstStep = a;
        last = a;
    });
    EXPECT_NEAR(last, 85.0f, 0.01f);
    EXPECT_LT(firstStep, 3.0f) << "the swing starts softly";

    piece.Run("ClosingOven", 0.8f);
    EXPECT_NEAR(glm::angle(piece.bone->localRotation()), 0.0f, 1e-4f);
}

TEST(OpenableMotion, ASlideTravelsFromWhereTheBoneRests) {
    SlideMotion glass;
    glass.closedPosition = {0.4f, 0, 0};
    glass.travel = {-0.8f, 0, 0};
    Piece piece(MakeSlideController(glass, "BRGlassDoorOpen", "BRGlassDoorClose"), glass.bone, {0.4f, 0, 0});
    piece.Run("BRGlassDoorOpen", 1.2f);
    // The closed position plus the travel: 0.4 - 0.8 = -0.4.
    EXPECT_NEAR(piece.bone->localPosition().x, -0.4f, 1e-4f);
    // Half-way through closing it stands between the two poses.
    piece.Run("BRGlassDoorClose", 0.5f);
    EXPECT_GT(piece.bone->localPosition().x, -0.4f);
    EXPECT_LT(piece.bone->localPosition().x, 0.4f);
    piece.Run("BRGlassDoorClose", 1.2f);
    EXPECT_NEAR(piece.bone->localPosition().x, 0.4f, 1e-4f);
}

TEST(OpenableMotion, AClosetsTwoLeavesSwingApartTogether) {
    HingeMotion left{"Left leaf", {0, 1, 0}, -100, Quat(1, 0, 0, 0), 0.7f};
    HingeMotion right{"Right leaf", {0, 1, 0}, 100, Quat(1, 0, 0, 0), 0.7f};
    World world;
    GameObject& closet = world.CreateObject("Closet");
    Transform& l = world.CreateObject("Left leaf", &closet.transform()).transform();
    Transform& r = world.CreateObject("Right leaf", &closet.transform()).transform();
    auto& animator =
        closet.AddComponent<Animator>(MakeHingeController({left, right}, "ClosetOpening", "ClosetClosing"));
    world.Step(0.02f);
    animator.Play("ClosetOpening");
    for (int i = 0; i < 40; ++i) world.Step(0.02f);
    // The left leaf turns by -100 degrees, which is read back as 360 - 100 = 260. The 40 steps
    // make 0.8 s, just past the leaves' 0.7 s.
    EXPECT_NEAR(l.localEulerAngles().y, 260.0f, 0.05f);
    EXPECT_NEAR(r.localEulerAngles().y, 100.0f, 0.05f);
    animator.Play("ClosetClosing");
    for (int i = 0; i < 40; ++i) world.Step(0.02f);
    EXPECT_NEAR(glm::angle(l.localRotation()), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::angle(r.localRotation()), 0.0f, 1e-4f);
}

}  // namespace filiz
