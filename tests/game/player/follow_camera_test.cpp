// The follow camera on real physics: it sits behind the character, turns within its limits and keeps out of walls.
#include <gtest/gtest.h>

#include "game/player/motion_fixture.h"
#include "game/player/smooth_fallow.h"

namespace filiz::testing {
namespace {

using engine::Vec3;

// Pins down the order of the two operations: whole turns come off only while the angle is beyond
// 360 either way, and the limits apply to what is left.
TEST(ClampAngle, FoldsWholeTurnsOnlyThenClamps) {
    struct Case {
        float angle, min, max, expected;
    };
    // For 1090 three turns come off, 730, 370, 10. For 720 one does, and the 360 that remains is
    // not folded further, just as a plain 360 is left alone.
    const Case cases[] = {
        {30, -40, 80, 30},      {-50, -40, 80, -40},   {100, -40, 80, 80},    {370, -360, 360, 10},
        {-370, -360, 360, -10}, {360, -360, 360, 360}, {720, -360, 360, 360}, {1090, -360, 360, 10},
        {350, -40, 80, 80},  // not read as -10: angles are not folded into ±180
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(vExtensions::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
}

class FollowCamera : public MotionFixture {
protected:
    [[nodiscard]] Vec3 CameraPosition() const { return follow->transform().position(); }
};

TEST_F(FollowCamera, StandsBehindAndAboveTheCharacterLookingAlongIt) {
    Seconds(1);
    // The offset is taken from the character's position at floor level, so its y compares directly
    // with height. The character faces +z, which puts "behind" at negative z.
    const Vec3 c = CameraPosition() - Position();
    EXPECT_NEAR(c.z, -follow->defaultDistance, 0.1f);
    EXPECT_NEAR(c.x, 0, 0.01f);
    EXPECT_NEAR(c.y, follow->height, 0.1f);
    EXPECT_GT(follow->transform().forward().z, 0.9f);
    EXPECT_EQ(world.input().CursorLock(), engine::CursorLockMode::Locked);
}

TEST_F(FollowCamera, SetMainTargetTakesTheCharactersHeadingSoItEndsBehind) {
    // A yaw of 90 degrees faces +x, so the camera has to finish on the -x side. The yaw is taken
    // over at once, while the position gets 1.5 s to swing round.
    character->transform().SetEulerAngles({0, 90, 0});
    follow->SetMainTarget(&character->transform());
    EXPECT_FLOAT_EQ(follow->mouseX, 90);
    Seconds(1.5f);
    const Vec3 c = CameraPosition() - Position();
    EXPECT_NEAR(c.x, -follow->defaultDistance, 0.15f);
    EXPECT_NEAR(c.z, 0, 0.15f);
}

TEST_F(FollowCamera, LookInputTurnsWithinThePitchLimits) {
    // Positive look input lowers mouseY, so a large push up ends at the lower limit of -40 and a
    // large one down at 80.
    follow->RotateCamera(0, 100);
    EXPECT_FLOAT_EQ(follow->mouseY, -40);
    follow->RotateCamera(0, -1000);
    EXPECT_FLOAT_EQ(follow->mouseY, 80);
    // Input counts threefold here: 200 becomes 600 degrees, and one turn less leaves 240. Yaw
    // wraps where pitch stops.
    follow->RotateCamera(200, 0);
    EXPECT_FLOAT_EQ(follow->mouseX, 240) << "600 degrees of yaw are one turn too many";
}

TEST_F(FollowCamera, MouseTurnsTheCameraAlsoWhileTheCharacterIsFrozen) {
    cc->forceStop = true;
    Frames(2);
    // The mouse check below is only meaningful with a captured cursor, so the test ends here
    // without one.
    ASSERT_TRUE(world.input().CursorCaptured());
    const float before = follow->mouseX;
    engine::InputEvent motion;
    motion.type = engine::InputEvent::Type::MouseMotion;
    motion.delta = {60, 0};
    world.input().Push(motion);
    Frames(1);
    EXPECT_GT(follow->mouseX, before + 1);
    EXPECT_EQ(cc->input, Vec3(0));
}

TEST_F(FollowCamera, AWallBehindPullsItInAtOnceAndItEasesBackOut) {
    Seconds(1);
    engine::GameObject& wall = Box("Wall", {0, 1.5f, -1.5f}, {6, 3, 0.2f});
    // Two frames are enough for the pull inwards, which is not eased. The expected distance is 1.4
    // - 0.2 = 1.2, inside the bounds of 1.0 and 1.3.
    Frames(2);
    // The wall's face is 1.4 m behind the pivot: the camera stays 0.2 m in front of where the rays meet it.
    EXPECT_LT(follow->distance, 1.3f);
    EXPECT_GT(follow->distance, 1.0f);
    EXPECT_GT(CameraPosition().z, -1.4f) << "the camera is inside or beyond the wall";

    world.Destroy(wall);
    // A destroyed object leaves only at the end of the next frame, so the first of these three
    // still has the wall and the easing has barely begun.
    Frames(3);
    const float soon = follow->distance;
    EXPECT_LT(soon, follow->defaultDistance - 0.1f) << "jumped straight back";
    Seconds(1);
    EXPECT_GT(follow->distance, soon);
    EXPECT_NEAR(follow->distance, follow->defaultDistance, 0.05f);
}

TEST_F(FollowCamera, ASmallerDefaultDistanceIsReachedSmoothly) {
    Seconds(1);
    follow->defaultDistance = 0.3f;
    Frames(2);
    // Unlike a wall, a changed setting must not make the camera jump: after two frames it is still
    // more than 1 m out, and half a second later it has arrived.
    EXPECT_GT(follow->distance, 1.0f);
    Seconds(0.5f);
    EXPECT_NEAR(follow->distance, 0.3f, 0.05f);
}

TEST_F(FollowCamera, SwitchedOffItStaysPutWhileLookInputStillCounts) {
    Seconds(1);
    follow->SetEnabled(false);
    const Vec3 parked = CameraPosition();
    follow->RotateCamera(10, 0);
    Key(engine::Key::W, true);
    Seconds(1);
    // Compared exactly, since a disabled camera must not move at all, although the character has
    // walked away for a second.
    EXPECT_EQ(CameraPosition(), parked);
    // The yaw still adds up while disabled: 10 units of input make 30 degrees.
    EXPECT_NEAR(follow->mouseX, 30, 1e-3f);
}

TEST_F(FollowCamera, StaysInsideASmallRoomWhileItCirclesTheChild) {
    // A room of 4 by 4 metres with the child near its back wall; the camera is turned all the way round.
    follow->cullingLayerv2 = 1u << 0;
    // Each box is 0.2 m thick, so its inner face lies 0.1 m inside its centre: back at z = -1,
    // front at z = 3, sides at x = -2 and 2, ceiling at y = 3. The margins in the loop use these
    // faces.
    Box("Back", {0, 1.5f, -1.1f}, {5, 3, 0.2f});
    Box("Front", {0, 1.5f, 3.1f}, {5, 3, 0.2f});
    Box("Left", {-2.1f, 1.5f, 1}, {0.2f, 3, 5});
    Box("Right", {2.1f, 1.5f, 1}, {0.2f, 3, 5});
    Box("Ceiling", {0, 3.1f, 1}, {5, 0.2f, 5});
    Seconds(0.5f);
    engine::InputEvent turn;
    turn.type = engine::InputEvent::Type::MouseMotion;
    turn.delta = {40, 0};
    // Keeps the smallest margin of the whole circle, so one bad frame is enough to fail. An eye at
    // x = 1.8 has 0.2 m left to the side wall; a negative value means it is past a face.
    float worst = 1;
    for (int i = 0; i < 240; ++i) {
        world.input().Push(turn);
        Frames(1);
        const Vec3 c = CameraPosition();
        // How far the camera's eye stands inside the walls; below the near plane it would see through them.
        worst = std::min({worst, 2.0f - std::abs(c.x), c.z + 1.0f, 3.0f - c.z, 3.0f - c.y});
    }
    EXPECT_GT(follow->mouseX, 300) << "the camera did not go round";
    EXPECT_GT(worst, camera->nearClipPlane * 0.5f);
}

TEST(SmoothFallow, WheelZoomStopsAtItsLimits) {
    engine::World world;
    engine::GameObject& o = world.CreateObject("Map Camera");
    auto& cam = o.AddComponent<engine::Camera>();
    cam.orthographic = true;
    auto& follow = o.AddComponent<SmoothFallow>();
    follow.ScroolToZoom = true;
    world.Step(kFrame);
    // Sends one wheel event per frame, so each notch is handled in a step of its own.
    auto wheel = [&](float notches, int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::InputEvent e;
            e.type = engine::InputEvent::Type::MouseWheel;
            e.delta = {0, notches};
            world.input().Push(e);
            world.Step(kFrame);
        }
    };
    wheel(1, 20);
    EXPECT_FLOAT_EQ(cam.orthographicSize, 7);
    // Starts from the upper limit of 7 and has to cross the whole range down to 2, hence more
    // frames than on the way up.
    wheel(-1, 40);
    EXPECT_FLOAT_EQ(cam.orthographicSize, 2);
}

TEST(SmoothFallow, GlidesOntoTheTargetWithItsOffsets) {
    engine::World world;
    engine::GameObject& target = world.CreateObject("Target");
    target.transform().SetPosition({4, 0, 0});
    auto& follow = world.CreateObject("Follower").AddComponent<SmoothFallow>();
    follow.target = &target.transform();
    follow.SetOffsets(0, 2, 0);
    for (int i = 0; i < 10; ++i) world.Step(kFrame);
    const float partWay = follow.transform().position().x;
    // After ten frames the follower must be under way but not there yet, which rules out both
    // standing still and snapping onto the target.
    EXPECT_GT(partWay, 0.5f);
    EXPECT_LT(partWay, 3.9f);
    for (int i = 0; i < 120; ++i) world.Step(kFrame);
    EXPECT_NEAR(glm::length(follow.transform().position() - Vec3(4, 2, 0)), 0, 0.01f);
}

}  // namespace
}  // namespace filiz::testing
