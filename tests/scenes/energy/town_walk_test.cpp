// The child in the town with real physics: up a kerb from the road, in at the school's door and up the hill's
// path to its top, and kept in at the town's edge.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "game/core/game_manager.h"
#include "game/player/v_third_person_camera.h"
#include "game/player/v_third_person_controller.h"
#include "input_events.h"
#include "scenes/common/player_rig.h"
#include "scenes/energy/town_layout.h"

namespace filiz {
namespace {

using engine::Vec3;

constexpr float kFrame = 1.0f / 60;

class TownWalk : public ::testing::Test {
protected:
    static void SetUpTestSuite() { plan_ = PlanTown(1); }
    static void TearDownTestSuite() { plan_.reset(); }

    void SetUp() override {
        engine::Prefs::Install(nullptr);
        world_.input().SetScreenSize({1280, 720});
        BuildTown(world_, *plan_);
        world_.CreateObject("Game manager").AddComponent<GameManager>();
        rig_ = BuildPlayerRig(world_, {.position = plan_->playerStart, .yaw = plan_->playerStartYaw, .indoors = false});
        ShowCharacter(rig_, CharacterKind::Girl);
        child_ = rig_.girl;
        Frames(30);
    }
    void TearDown() override { engine::Prefs::Install(nullptr); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world_.Step(kFrame);
    }
    void Key(engine::Key key, bool down) { world_.input().Push(testing::KeyEvent(key, down)); }
    /// Stands the child at `at` facing `yaw` and walks it forward until `arrived` or the time is up.
    template <typename Arrived>
    Vec3 Walk(Vec3 at, float yaw, float seconds, Arrived arrived) {
        child_->transform().SetPositionAndRotation(at, engine::EulerToQuat({0, yaw, 0}));
        child_->GetComponent<engine::Rigidbody>()->SetVelocity(Vec3(0));
        rig_.followCamera->SetMainTarget(&child_->transform());
        Frames(30);
        Key(engine::Key::W, true);
        for (int i = 0; i < seconds / kFrame && !arrived(child_->transform().position()); ++i) Frames(1);
        Key(engine::Key::W, false);
        Frames(20);
        return child_->transform().position();
    }

    static std::shared_ptr<TownPlan> plan_;
    engine::World world_;
    PlayerRig rig_;
    engine::GameObject* child_ = nullptr;
};
std::shared_ptr<TownPlan> TownWalk::plan_;

TEST_F(TownWalk, StepsUpTheKerbOntoThePavement) {
    const Vec3 end = Walk({-60, 0, 1.0f}, 0, 4, [](Vec3 p) { return p.z > 5.2f; });
    EXPECT_GT(end.z, 5.0f) << "the kerb stopped the child";
    EXPECT_NEAR(end.y, 0.15f, 0.03f);
}

TEST_F(TownWalk, GoesInAtTheSchoolsOpenDoorAndUpTheHillsPathToItsTop) {
    const TownLot& school = plan_->fixtures.school;
    // The school's front faces -x: in at the door is along +x. Its shut leaves stop the child.
    const Vec3 stopped = Walk(school.door - Vec3(1.5f, 0, 0), 90, 3, [&](Vec3 p) { return p.x > school.origin.x + 3; });
    EXPECT_LT(stopped.x, school.origin.x + 0.1f) << "the shut door let the child through";
    for (const char* name : {"Left door", "Right door"}) {
        engine::GameObject* leaf = world_.Find(name);
        ASSERT_NE(leaf, nullptr);
        const float open = name[0] == 'L' ? plan_->buildings.school->doors[0].openDegrees
                                          : plan_->buildings.school->doors[1].openDegrees;
        leaf->transform().SetLocalEulerAngles({0, open, 0});
    }
    const Vec3 inside = Walk(school.door - Vec3(1.5f, 0, 0), 90, 5, [&](Vec3 p) { return p.x > school.origin.x + 3; });
    EXPECT_GT(inside.x, school.origin.x + 2.5f) << "the doorway or its step stopped the child";
    EXPECT_NEAR(inside.y, school.origin.y + 0.15f, 0.03f);

    const HillShape& hill = plan_->hill;
    const Vec3 foot(hill.pathFoot.x + 1.5f, 0.15f, hill.pathFoot.y);
    const Vec3 top = Walk(foot, 90, 25, [&](Vec3 p) { return p.x > hill.centre.x - hill.topRadius + 2; });
    EXPECT_GT(top.x, hill.centre.x - hill.topRadius + 1.5f) << "the child did not reach the top";
    EXPECT_NEAR(top.y, hill.height, 0.05f);
}

TEST_F(TownWalk, ARunningJumpAtTheEdgeOfTheTownLandsInsideIt) {
    // At the rails across the streets' ends, over the pavements and along the gardens' hedges; a jump clears a
    // rail or a hedge, and beyond them no way leads back in.
    const engine::Bounds& area = plan_->playArea;
    const Vec3 south(18, 0.2f, area.min.z + 4);
    const struct {
        Vec3 from;
        float yaw;
    } runs[] = {{{area.min.x + 4, 0.2f, 0}, -90},   {{area.min.x + 4, 0.2f, 5}, -90},
                {{area.min.x + 4, 0.2f, -12}, -90}, {south, 180},
                {south + Vec3(5, 0, 0), 180},       {{0, 0.2f, area.max.z - 4}, 0}};
    for (const auto& run : runs) {
        child_->transform().SetPositionAndRotation(run.from, engine::EulerToQuat({0, run.yaw, 0}));
        child_->GetComponent<engine::Rigidbody>()->SetVelocity(Vec3(0));
        rig_.followCamera->SetMainTarget(&child_->transform());
        Frames(30);
        Key(engine::Key::W, true);
        Key(engine::Key::LeftShift, true);
        for (int i = 0; i < 240; ++i) {
            // Jump again and again, as a child at a fence does.
            if (i % 20 == 10) Key(engine::Key::Space, true);
            if (i % 20 == 12) Key(engine::Key::Space, false);
            Frames(1);
        }
        Key(engine::Key::W, false);
        Key(engine::Key::LeftShift, false);
        Frames(30);
        const Vec3 at = child_->transform().position();
        EXPECT_TRUE(at.x > area.min.x && at.x < area.max.x && at.z > area.min.z && at.z < area.max.z)
            << "from " << run.from.x << ", " << run.from.z << " the child landed outside, at " << at.x << ", " << at.z;
    }
}

}  // namespace
}  // namespace filiz
