// The school's doors: locked until a scene event frees them, then swung open and shut by E with an eased turn.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "../message_panel_stage.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/energy/school/door_inter_actable.h"
#include "game/player/player_interactable_checker.h"

using namespace engine;
using namespace filiz;

namespace {

constexpr float kStep = 0.02f;

struct DoorFixture : ::testing::Test {
    World world;
    std::unique_ptr<filiz::testing::MessagePanelStage> messages;
    DoorInterActable* door = nullptr;
    GameObject* character = nullptr;
    const Quat closed = EulerToQuat({0, 10, 0});
    const Quat open = EulerToQuat({0, 100, 0});

    /// The door wakes turning from its object's rotation to its closed one; a second later it rests there.
    void SetUp() override {
        Build(1.0f);
        Steps(60);
    }
    void Build(float duration) {
        world.catalog().Add({"School", nullptr, [this, duration](World& w, const std::shared_ptr<void>&) {
                                 messages = std::make_unique<filiz::testing::MessagePanelStage>(w);
                                 GameObject& leaf = w.CreateObject("Door");
                                 leaf.layer = kInteractableLayer;
                                 leaf.AddComponent<SphereCollider>(0.3f);
                                 door = &leaf.AddComponent<DoorInterActable>();
                                 door->OpenRotation = open;
                                 door->CloseRotation = closed;
                                 door->AnimationDuration = duration;
                                 door->s = "Open or close";
                                 character = &w.CreateObject("Character");
                                 character->transform().SetPosition({0.2f, 0, 0});
                                 auto& checker = character->AddComponent<PlayerInteractableChecker>();
                                 checker.detectionCenter = character->transform();
                                 checker.detectionRadius = 1;
                                 checker.interactableLayer = 1u << kInteractableLayer;
                             }});
        ASSERT_TRUE(world.LoadSceneNow("School"));
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Step(kStep);
    }
    /// E pressed in one frame and released in the next.
    void PressE() {
        world.input().Push({.type = InputEvent::Type::KeyDown, .key = engine::Key::E});
        world.Step(kStep);
        world.input().Push({.type = InputEvent::Type::KeyUp, .key = engine::Key::E});
        world.Step(kStep);
    }
    /// Degrees between the door's rotation and `q`.
    float DegreesFrom(Quat q) const {
        Quat d = glm::inverse(q) * door->transform().localRotation();
        if (d.w < 0) d = -d;
        return glm::degrees(glm::angle(d));
    }
};

}  // namespace

TEST_F(DoorFixture, AFreshDoorIsLockedClosedAndSilentUntilUnlocked) {
    EXPECT_EQ(door->DoorMode, DoorInterActable::DoorState::Locked);
    EXPECT_NEAR(DegreesFrom(closed), 0, 0.01f);
    PressE();
    Steps(60);
    EXPECT_NEAR(DegreesFrom(closed), 0, 0.01f) << "a locked door ignores E";
    EXPECT_EQ(messages->Shown(), "") << "and shows no prompt";

    door->UnlockDoor();
    world.Step(kStep);
    EXPECT_EQ(messages->Shown(), "Open or close");
    PressE();
    EXPECT_EQ(door->DoorMode, DoorInterActable::DoorState::Open);
    Steps(50);
    EXPECT_NEAR(DegreesFrom(open), 0, 0.01f);
    PressE();
    Steps(50);
    EXPECT_EQ(door->DoorMode, DoorInterActable::DoorState::Close);
    EXPECT_NEAR(DegreesFrom(closed), 0, 0.01f);
}

TEST_F(DoorFixture, ATurnEasesInAndOutAndEndsExactlyOnTime) {
    door->SetOpen();  // its first step runs at once: one frame of the turn is done before the next frame
    const float total = DegreesFrom(closed) + DegreesFrom(open);
    ASSERT_NEAR(total, 90, 0.01f);
    Steps(4);  // 0.1 of the second: smoothstep is slow at the start
    EXPECT_LT(DegreesFrom(closed), 0.1f * 90 * 0.5f);
    Steps(20);  // 0.5: half way
    EXPECT_NEAR(DegreesFrom(closed), 45, 1.0f);
    Steps(24);  // 0.98
    EXPECT_GT(DegreesFrom(closed), 89.0f);
    Steps(3);
    EXPECT_EQ(door->transform().localRotation(), open) << "ends on the target exactly";
}

TEST_F(DoorFixture, ESecondPressHalfWayClosesFromWhereTheDoorStandsOverTheFullDuration) {
    door->UnlockDoor();
    Steps(2);
    PressE();
    Steps(23);  // half open
    const float halfWay = DegreesFrom(closed);
    ASSERT_GT(halfWay, 35);
    ASSERT_LT(halfWay, 55);
    PressE();
    EXPECT_EQ(door->DoorMode, DoorInterActable::DoorState::Close);
    EXPECT_LE(DegreesFrom(closed), halfWay) << "turns back at once, without a jump to the open rotation";
    Steps(44);  // 0.9 s of the new turn
    EXPECT_GT(DegreesFrom(closed), 0.1f);
    Steps(6);
    EXPECT_NEAR(DegreesFrom(closed), 0, 0.01f);
}

TEST_F(DoorFixture, LockingTurnsTheDoorShutAndKeepsItShutEvenMidOpening) {
    door->UnlockDoor();
    Steps(2);
    PressE();  // the opening has just begun, so the door is still within a hair of closed
    door->LockDoor();
    Steps(60);
    EXPECT_EQ(door->DoorMode, DoorInterActable::DoorState::Locked);
    EXPECT_NEAR(DegreesFrom(closed), 0, 0.01f) << "the opening under way does not carry the locked door open";
    PressE();
    Steps(60);
    EXPECT_NEAR(DegreesFrom(closed), 0, 0.01f);
}

TEST_F(DoorFixture, ATurnOfNoDurationOrToWhereTheDoorStandsSnapsAtOnce) {
    door->AnimationDuration = 0;
    door->SetOpen();
    EXPECT_EQ(door->transform().localRotation(), open);
    EXPECT_FALSE(door->Anim);

    door->AnimationDuration = 1;
    door->transform().SetLocalRotation(glm::normalize(glm::slerp(closed, open, 0.999f)));
    door->SetOpen();
    EXPECT_EQ(door->transform().localRotation(), open) << "already there: snapped, not eased";
    EXPECT_FALSE(door->Anim);
}
