// Where a child who comes back at a later quest starts: on the path to it, a short walk short of it.
#include "scenes/common/resume_start.h"

#include <gtest/gtest.h>

#include "engine/navigation/navigation_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"

namespace filiz {
namespace {

using engine::Vec3;

struct Corridor : ::testing::Test {
    engine::World world;
    engine::NavigationSystem& navigation = world.System<engine::NavigationSystem>();

    void Box(const char* name, Vec3 centre, Vec3 size) {
        engine::GameObject& o = world.CreateObject(name);
        o.transform().SetPosition(centre);
        o.AddComponent<engine::BoxCollider>(size);
    }
    // A floor 40 by 40 with a wall across it from the west edge to x = 14, so that the way from the south-west to
    // the north-west goes round the wall's end.
    void SetUp() override {
        Box("Floor", {0, -0.1f, 0}, {40, 0.2f, 40});
        Box("Wall", {-3, 1.5f, 0}, {34, 3, 0.4f});
        navigation.BakeNow();
    }
};

TEST_F(Corridor, StandsTheWalkShortOfTheTargetAlongThePathFacingOnwards) {
    const Vec3 start{-15, 0, -15}, target{-15, 0, 15};
    engine::NavMeshPath path;
    ASSERT_TRUE(navigation.CalculatePath(start, target, engine::kAllAreas, path));
    ASSERT_GT(path.Length(), 60);
    const std::optional<StartPose> pose = PoseShortOfTarget(navigation, start, target, 20);
    ASSERT_TRUE(pose);
    // North of the wall, on the last leg back west: 20 m of path from the target, not 20 m as the crow flies
    // through the wall.
    EXPECT_GT(pose->position.z, 0.2f);
    engine::NavMeshPath rest;
    ASSERT_TRUE(navigation.CalculatePath(pose->position, target, engine::kAllAreas, rest));
    EXPECT_NEAR(rest.Length(), 20, 1.0f);
    EXPECT_NEAR(pose->position.y, 0, 0.3f);
    // Facing along the path, towards the target: west-north-west, yaw about -90.
    const Vec3 ahead = engine::EulerToQuat({0, pose->yaw, 0}) * Vec3(0, 0, 1);
    EXPECT_GT(glm::dot(ahead, glm::normalize(rest.corners[1] - rest.corners[0])), 0.9f);
}

TEST_F(Corridor, LeavesAShortWalkOrAnUnreachableTargetAlone) {
    EXPECT_FALSE(PoseShortOfTarget(navigation, {10, 0, -10}, {10, 0, -2}, 20)) << "already near";
    EXPECT_FALSE(PoseShortOfTarget(navigation, {-15, 0, -15}, {-15, 0, 60}, 20)) << "off the mesh";
}

}  // namespace
}  // namespace filiz
