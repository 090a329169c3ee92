/*
 * Tests the home's interactive rules by building the home, placing a player in it and stepping the
 * world. The plan is made once and shared by the tests, while the world, its objects and the
 * player are new for each one. A test moves the player or interacts with a piece, runs time so
 * that the rules can respond, then reads the resulting state.
 */
#include "scenes/home/home_rules.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/player/openable_furniture.h"
#include "scenes/home/home_layout.h"

namespace filiz {
namespace {

using engine::GameObject;
using engine::Vec3;

/// The home with its rules, and a stand-in for the character: a kinematic capsule tagged as the player.
class HomeRules : public ::testing::Test {
protected:
    // Shared by the whole suite, so a test that changed the plan would change it for those after
    // it.
    static void SetUpTestSuite() { plan_ = PlanHome(1); }
    static void TearDownTestSuite() { plan_.reset(); }

    void SetUp() override {
        objects_ = BuildHome(world_, *plan_);
        player_ = &world_.CreateObject("Player");
        player_->tag = "Player";
        auto& body = player_->AddComponent<engine::Rigidbody>();
        body.isKinematic = true;
        auto& capsule = player_->AddComponent<engine::CapsuleCollider>();
        capsule.radius = 0.3f;
        capsule.height = 1.45f;
        // Half the height, 1.45 / 2, so the player's position is at its feet.
        capsule.center = {0, 0.725f, 0};
        player_->transform().SetPosition(plan_->playerStart);
        // The rules take the player's transform, so the player must exist by now.
        AttachHomeRules(objects_, *plan_, &player_->transform());
        Run(0.3f);
    }
    void Run(float seconds) {
        // Time advances in whole frames, rounded up: 0.05 s takes two steps of 1/30 s.
        for (float t = 0; t < seconds; t += 1 / 30.0f) world_.Step(1 / 30.0f);
    }
    void WalkTo(Vec3 at) {
        player_->transform().SetPosition(at);
        Run(0.3f);
    }

    static std::shared_ptr<HomePlan> plan_;
    // Declared before the world, so it is constructed first and destroyed last.
    engine::LogCapture log_;
    engine::World world_;
    HomeObjects objects_;
    GameObject* player_ = nullptr;
};
std::shared_ptr<HomePlan> HomeRules::plan_;

TEST_F(HomeRules, EveryOpenablePieceOpensAndClosesWithItsOwnStates) {
    for (size_t i = 0; i < objects_.openables.size(); ++i) {
        // Openables and moving parts are matched by index, so both lists must keep the same order.
        GameObject& hinge = *objects_.openables[i];
        auto* rule = hinge.GetComponent<OpenableFurniture>();
        ASSERT_NE(rule, nullptr) << hinge.name;
        const auto [opening, closing] = OpenCloseStates(plan_->movingParts[i].kind);
        EXPECT_STREQ(rule->States().opening, opening);
        engine::Transform& leaf = *hinge.transform().Find("Leaf");
        // Twice the box centre lies on the far side from the leaf's origin, where a turn moves a
        // point furthest.
        const Vec3 far = plan_->movingParts[i].boxCentre * 2.0f;
        const Vec3 shut = leaf.TransformPoint(far);
        rule->InteractAction(player_);
        // The swing gets a full second before the next interaction and measurement.
        Run(1.0f);
        EXPECT_TRUE(rule->open);
        EXPECT_GT(glm::length(leaf.TransformPoint(far) - shut), 0.2f) << hinge.name << " did not move";
        rule->InteractAction(player_);
        Run(1.0f);
        EXPECT_FALSE(rule->open);
        EXPECT_LT(glm::length(leaf.TransformPoint(far) - shut), 0.01f) << hinge.name << " did not close";
    }
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0);
}

TEST_F(HomeRules, TheMirrorComesAliveOnlyWhileThePlayerStandsAtTheBasin) {
    auto* camera = objects_.mirror->GetComponent<engine::Camera>();
    EXPECT_FALSE(camera->enabled());
    const Vec3 zone = plan_->mirror.zone.Center();
    WalkTo({zone.x, 0.02f, zone.z});
    EXPECT_TRUE(camera->enabled());
    // The picture on the glass shows only while the camera draws into it.
    auto* picture =
        objects_.mirror->transform().Find("Mirror picture")->gameObject().GetComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(picture->enabled());
    WalkTo({0, 0.02f, 12.5f});
    EXPECT_FALSE(camera->enabled());
    EXPECT_FALSE(picture->enabled());
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0);
}

TEST_F(HomeRules, TheSunflowerTurnsToThePlayerOnlyAboutItsStem) {
    const Vec3 head = plan_->sunflowerHeadAt;
    for (const Vec3& at : {head + Vec3(-2.0f, 0, 0), head + Vec3(-1.2f, 0, -2.5f)}) {
        WalkTo({at.x, 0.02f, at.z});
        Run(2.0f);
        const Vec3 facing = objects_.sunflower->transform().forward();
        const Vec3 wanted = glm::normalize(Vec3(at.x - head.x, 0, at.z - head.z));
        // A dot product of 0.95 allows about 18° between the two directions.
        EXPECT_GT(glm::dot(facing, wanted), 0.95f);
        EXPECT_NEAR(facing.y, 0, 0.02f);
    }
}

TEST_F(HomeRules, TheSeedPacketVanishesWhenThePlayerTouchesIt) {
    ASSERT_NE(world_.Find("Seed packet"), nullptr);
    WalkTo({plan_->pickupAt.x, 0.02f, plan_->pickupAt.z});
    // The packet is hidden at once, while its object still exists and can be searched.
    EXPECT_FALSE(
        objects_.pickup->transform().Find("Packet")->gameObject().GetComponent<engine::MeshRenderer>()->enabled());
    Run(3.0f);
    // Looked up by name, since the stored pointer may no longer be valid.
    EXPECT_EQ(world_.Find("Seed packet"), nullptr);
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace filiz
