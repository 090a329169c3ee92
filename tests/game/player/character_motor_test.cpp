// The character against real physics: speeds, stopping, turning, jumping, kerbs, steep slopes and the freeze.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/physics_world.h"
#include "game/player/motion_fixture.h"

namespace filiz::testing {
namespace {

using engine::Key;
using engine::Vec3;

class CharacterMotor : public MotionFixture {};

TEST_F(CharacterMotor, RestsOnTheFloorWithTheGrippingSurface) {
    EXPECT_TRUE(cc->isGrounded);
    EXPECT_NEAR(Position().y, 0.0f, 0.02f);
    EXPECT_EQ(character->GetComponent<engine::CapsuleCollider>()->material, cc->maxFrictionPhysics);
    const Vec3 before = Position();
    Seconds(2);
    EXPECT_LT(glm::length(Position() - before), 0.005f) << "a character at rest creeps";
}

struct SpeedCase {
    const char* name;
    bool walkByDefault;
    bool sprint;
    float expected;  // metres per second
};

class MotorSpeeds : public CharacterMotor, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(MotorSpeeds, WalkingForwardReachesTheSetSpeed) {
    const SpeedCase& c = GetParam();
    cc->freeSpeed.walkByDefault = c.walkByDefault;
    Key(Key::W, true);
    Seconds(0.5f);
    if (c.sprint) Key(Key::LeftShift, true);
    Seconds(2);
    EXPECT_EQ(cc->isSprinting, c.sprint);
    EXPECT_NEAR(HorizontalSpeed(), c.expected, 0.1f);
    EXPECT_GT(Velocity().z, 0.9f * c.expected) << "the camera looks along +z, so forward is +z";
    EXPECT_NEAR(Position().y, 0.0f, 0.03f) << "walking on a flat floor bobs";
    EXPECT_EQ(character->GetComponent<engine::CapsuleCollider>()->material, cc->frictionPhysics);
}

INSTANTIATE_TEST_SUITE_P(Speeds, MotorSpeeds,
                         ::testing::Values(SpeedCase{"run", false, false, 4}, SpeedCase{"sprint", false, true, 6},
                                           SpeedCase{"walk", true, false, 2}, SpeedCase{"walkRun", true, true, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterMotor, StopsWithoutSlidingWhenTheKeyIsReleased) {
    Key(Key::W, true);
    Seconds(2);
    Key(Key::W, false);
    Seconds(1);
    EXPECT_LT(HorizontalSpeed(), 0.05f);
    const Vec3 stopped = Position();
    Seconds(1);
    EXPECT_LT(glm::length(Position() - stopped), 0.01f) << "the character slides on after stopping";
}

TEST_F(CharacterMotor, TurnsToFaceTheWayItWalks) {
    Key(Key::D, true);
    Seconds(1);
    const Vec3 f = character->transform().forward();
    EXPECT_GT(f.x, 0.98f) << "forward " << f.x << "," << f.y << "," << f.z;
    EXPECT_NEAR(f.y, 0, 1e-3f);
    EXPECT_GT(Velocity().x, 3.5f);
}

TEST_F(CharacterMotor, TurnsRightRoundOnTheSpotAndStaysUpright) {
    // Straight back from where it faces: the two ways have no plane of their own to turn in, and a turn through
    // the vertical laid the child on its back and down through the floor.
    Key(Key::S, true);
    float tilt = 0;
    for (int i = 0; i < 60; ++i) {
        Seconds(1.0f / 60);
        tilt = std::max(tilt, std::abs(character->transform().forward().y));
    }
    EXPECT_LT(tilt, 1e-3f) << "the character tipped over as it turned";
    EXPECT_LT(character->transform().forward().z, -0.98f);
    EXPECT_NEAR(Position().y, 0.0f, 0.03f);
}

TEST_F(CharacterMotor, JumpPushesForItsTimeAndLandsAgain) {
    const float startY = Position().y;
    Tap(Key::Space);
    EXPECT_TRUE(cc->isJumping);
    float top = startY;
    bool slippyInAir = false;
    int framesPushing = 0;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        top = std::max(top, Position().y);
        if (cc->isJumping) ++framesPushing;
        if (!cc->isGrounded)
            slippyInAir |= character->GetComponent<engine::CapsuleCollider>()->material == cc->slippyPhysics;
    }
    // 4 m/s held for 0.3 s, then the fall under gravity and the extra pull.
    EXPECT_GT(top - startY, 1.1f);
    EXPECT_LT(top - startY, 1.8f);
    EXPECT_NEAR(framesPushing, 18, 2);
    EXPECT_TRUE(slippyInAir);
    EXPECT_TRUE(cc->isGrounded);
    EXPECT_NEAR(Position().y, startY, 0.02f);
}

TEST_F(CharacterMotor, GroundDistanceHysteresis) {
    auto& body = *character->GetComponent<engine::Rigidbody>();
    body.isKinematic = true;
    Frames(1);
    struct Step {
        float height;
        bool grounded;
    };
    // 0.25 and below is ground, 0.5 and above is air; between them the flag keeps what it had.
    const Step steps[] = {{0.25f, true}, {0.4f, true}, {0.5f, false}, {0.4f, false}, {0.1f, true}, {0.3f, true}};
    for (const Step& s : steps) {
        character->transform().SetPosition({0, s.height, 0});
        cc->CheckGround();
        EXPECT_FLOAT_EQ(cc->groundDistance, s.height);
        EXPECT_EQ(cc->isGrounded, s.grounded) << "at " << s.height;
    }
}

struct KerbCase {
    const char* name;
    bool walkByDefault;
    bool sprint;
    float expected;   // metres per second
    float overshoot;  // metres that the body may rise above the kerb's top
};

class KerbSpeeds : public CharacterMotor, public ::testing::WithParamInterface<KerbCase> {};

// The body climbs the edge; at a sprint it is thrown up by about 10 cm and settles, and the drawn figure stands on
// the ground instead (the rig's tests look at the figure).
TEST_P(KerbSpeeds, TakesAKerbWithoutASnagOrLeavingTheGround) {
    const KerbCase& c = GetParam();
    cc->freeSpeed.walkByDefault = c.walkByDefault;
    Box("Kerb", {0, 0.075f, 6}, {6, 0.15f, 4});
    Key(Key::W, true);
    if (c.sprint) {
        Seconds(0.3f);
        Key(Key::LeftShift, true);
    }
    // Up to full speed before the kerb, then over it and on.
    float top = 0;
    bool leftTheGround = false;
    int framesOver = 0;  // from 1 m before the edge to 1 m after it
    for (int i = 0; i < 240 && Position().z < 6.5f; ++i) {
        Frames(1);
        if (Position().z < 3) continue;
        top = std::max(top, Position().y);
        leftTheGround |= !cc->isGrounded;
        if (Position().z < 5) ++framesOver;
    }
    EXPECT_GT(Position().z, 6.0f) << "snagged on the kerb";
    EXPECT_NEAR(Position().y, 0.15f, 0.02f);
    EXPECT_LT(top, 0.15f + c.overshoot) << "hopped over the kerb";
    EXPECT_FALSE(leftTheGround);
    EXPECT_LT(framesOver * kFrame, 1.15f * 2 / c.expected) << "the kerb brakes the child";
    EXPECT_NEAR(HorizontalSpeed(), c.expected, 0.15f * c.expected);
}

INSTANTIATE_TEST_SUITE_P(WalkRunAndSprint, KerbSpeeds,
                         ::testing::Values(KerbCase{"walk", true, false, 2, 0.02f},
                                           KerbCase{"run", false, false, 4, 0.03f},
                                           KerbCase{"sprint", false, true, 6, 0.12f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterMotor, TooSteepASlopeBlocksUntilTurnedAway) {
    // A wall leaning back by 10 degrees: 80 degrees from level, steeper than the limit of 75.
    Box("Rock", {0, 2, 2.2f}, {6, 4, 1}, {10, 0, 0});
    const auto probe = world.System<engine::PhysicsWorld>().Raycast({0, 0.7f, 0}, {0, 0, 1}, 5);
    ASSERT_TRUE(probe);
    ASSERT_NEAR(glm::degrees(std::acos(probe->normal.y)), 80, 1);

    Key(Key::W, true);
    Seconds(1.5f);
    EXPECT_TRUE(cc->stopMove);
    EXPECT_LT(HorizontalSpeed(), 0.05f);
    Key(Key::W, false);
    Seconds(0.5f);
    EXPECT_TRUE(cc->stopMove) << "the block is kept without input";
    EXPECT_FALSE(input->JumpConditions());
    Key(Key::S, true);
    Seconds(0.5f);
    EXPECT_FALSE(cc->stopMove);
    EXPECT_LT(Velocity().z, -1.0f);
}

TEST_F(CharacterMotor, AnUprightWallIsNoSlope) {
    // Walls at 85 degrees and more stop the body by contact alone; the slope block is for steep ground.
    Box("Wall", {0, 2, 1.2f}, {6, 4, 1});
    Key(Key::W, true);
    Seconds(1);
    EXPECT_LT(Position().z, 0.45f);
    EXPECT_FALSE(cc->stopMove);
    EXPECT_TRUE(input->JumpConditions());
}

TEST_F(CharacterMotor, ForceStopFreezesAndDropsJumps) {
    Key(Key::W, true);
    Seconds(1);
    cc->forceStop = true;
    Seconds(1);
    EXPECT_EQ(cc->input, Vec3(0));
    EXPECT_LT(HorizontalSpeed(), 0.05f);
    EXPECT_LT(glm::length(cc->moveDirection), 0.01f);
    EXPECT_TRUE(cc->isGrounded) << "ground checks go on while frozen";

    const float y = Position().y;
    Tap(Key::Space);
    input->MobileJumpPush();
    Seconds(0.5f);
    EXPECT_FALSE(cc->isJumping);
    EXPECT_NEAR(Position().y, y, 0.01f);

    // The request made while frozen is gone when the character is released.
    cc->forceStop = false;
    Key(Key::W, false);
    Seconds(0.5f);
    EXPECT_FALSE(cc->isJumping);
    EXPECT_FALSE(input->_mobileJump);
    EXPECT_NEAR(Position().y, y, 0.01f);
}

TEST_F(CharacterMotor, MobileJumpPressedInTheAirJumpsOnLanding) {
    Tap(Key::Space);
    Seconds(0.4f);
    ASSERT_FALSE(cc->isGrounded);
    input->MobileJumpPush();
    Frames(1);
    EXPECT_TRUE(input->_mobileJump) << "the request waits for the ground";
    bool jumpedAgain = false;
    for (int i = 0; i < 90 && !jumpedAgain; ++i) {
        Frames(1);
        jumpedAgain = cc->isJumping;
    }
    EXPECT_TRUE(jumpedAgain);
    EXPECT_FALSE(input->_mobileJump);
}

TEST_F(CharacterMotor, StopMoveClearsMotionAndSprint) {
    Key(Key::W, true);
    Seconds(0.5f);
    Key(Key::LeftShift, true);
    Seconds(0.5f);
    ASSERT_TRUE(cc->isSprinting);
    cc->StopMove();
    EXPECT_TRUE(cc->forceStop);
    EXPECT_TRUE(cc->stopMove);
    EXPECT_FALSE(cc->isSprinting);
    EXPECT_EQ(cc->moveDirection, Vec3(0));
    Seconds(1);
    EXPECT_LT(HorizontalSpeed(), 0.05f);
}

}  // namespace
}  // namespace filiz::testing
