// The school's computers in the town: the locked door and the quest that unlocks it, the double door that swings
// as one, the swap of the school's two sides as the camera passes the front wall, the computers switched one by one
// as the guide leads, the completion that comes once, and a town built with the computers already done.
#include <cmath>
#include <string>

#include "engine/navigation/navigation_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/world_controller.h"
#include "game/energy/school/computer_controller.h"
#include "game/player/path_controller.h"
#include "game/player/v_third_person_camera.h"
#include "game/quests/quest_manager.h"
#include "scenes/energy/energy_stage.h"
#include "scenes/energy/missions/computers_mission.h"

namespace filiz::testing {
namespace {

using engine::Vec3;
using State = DoorInterActable::DoorState;

/// A quest that runs before the computers', as the lamps' and the café's do in the town.
void BuildAnEarlierQuest(EnergyMissionContext& context, QuestData& entry) {
    entry.questISO = &QuestAssets::Quest("home.bath");
    entry.PathTransform = context.town.start->transform();
}

/// The quest that follows, whose giving is counted.
int given = 0;
void BuildALaterQuest(EnergyMissionContext& context, QuestData& entry) {
    entry.questISO = &QuestAssets::Quest("energy.green");
    entry.PathTransform = context.town.hillTop->transform();
    given = 0;
    entry.onQuestGive.ConnectForever([] { ++given; });
}

class ComputersMission : public EnergyStage {
protected:
    [[nodiscard]] QuestISO& Computers() const { return QuestAssets::Quest("energy.computers"); }
    [[nodiscard]] SchoolVisit& Visit() const { return *world->FindObjectOfType<SchoolVisit>(true); }
    [[nodiscard]] DoorInterActable& Leaf(int i) const { return *Visit().leaves[static_cast<size_t>(i)]; }
    [[nodiscard]] ComputerController& Computer(int i) const { return *Visit().computers[static_cast<size_t>(i)]; }
    [[nodiscard]] bool Inside() const {
        return objects.school->transform().Find("Interior")->gameObject().activeSelf();
    }
    [[nodiscard]] bool RedShows(int i) const {
        auto* screen = Computer(i).transform().Find("Screen")->gameObject().GetComponent<engine::SpriteRenderer>();
        return screen->enabled();
    }
    /// How far into the school a point is, metres past the front wall's outer face.
    [[nodiscard]] float Depth(Vec3 at) const { return objects.school->transform().InverseTransformPoint(at).z; }
    [[nodiscard]] Vec3 Door() const { return plan_->fixtures.school.door; }

    /// The child at `at` facing `yaw`, the camera behind it, then W held until `done` or the time is up.
    template <typename Done>
    void WalkFrom(Vec3 at, float yaw, double seconds, Done done) {
        StandAt(at, yaw);
        kit.rig.followCamera->mouseX = yaw;
        kit.rig.followCamera->mouseY = 10;
        Seconds(0.5);
        Key(engine::Key::W, true);
        const double until = world->time().time + seconds;
        while (world->time().time < until && !done()) world->Step(1.0f / 60);
        Key(engine::Key::W, false);
        Seconds(0.5);
    }
};

TEST_F(ComputersMission, TheLockedDoorStopsTheChildUntilTheQuestUnlocksIt) {
    Load({BuildAnEarlierQuest, BuildComputersMission});
    ASSERT_FALSE(Computers().isActive);
    EXPECT_EQ(Leaf(0).DoorMode, State::Locked);
    EXPECT_EQ(Leaf(1).DoorMode, State::Locked);
    // Shut and locked, the door stops the child and E does nothing.
    WalkFrom(Door() - Vec3(2, 0, 0), 90, 3, [] { return false; });
    EXPECT_LT(Depth(Child().transform().position()), 0.1f) << "the locked door let the child through";
    Press(engine::Key::E);
    Seconds(1);
    EXPECT_EQ(Leaf(0).DoorMode, State::Locked);
    EXPECT_FALSE(Visit().DoorOpen());

    // Given after the earlier one, the quest unlocks the door and brings the day, whatever came before.
    WorldController::Instance->ForceNight();
    CompleteQuest(QuestAssets::Quest("home.bath"));
    Seconds(0.2);
    ASSERT_TRUE(Computers().isActive);
    EXPECT_FALSE(objects.lighting->night());
    EXPECT_EQ(PathController::Instance->TargetMission.Get(), &objects.school->transform());
    // One E opens both leaves, inwards, and the guide goes on to the first computer.
    Press(engine::Key::E);
    Seconds(1.2);
    EXPECT_EQ(Leaf(0).DoorMode, State::Open);
    EXPECT_EQ(Leaf(1).DoorMode, State::Open);
    EXPECT_EQ(PathController::Instance->TargetMission.Get(), &Computer(0).transform());
    // And E again shuts them both.
    Press(engine::Key::E);
    Seconds(1.2);
    EXPECT_EQ(Leaf(0).DoorMode, State::Close);
    EXPECT_EQ(Leaf(1).DoorMode, State::Close);
    EXPECT_EQ(PathController::Instance->TargetMission.Get(), &objects.school->transform());
}

TEST_F(ComputersMission, TheWayInLeadsThroughTheDoorwayToEveryComputer) {
    Load(BuildComputersMission);
    const auto& navigation = world->System<engine::NavigationSystem>();
    for (int i = 0; i < 5; ++i) {
        engine::NavMeshPath path;
        ASSERT_TRUE(navigation.CalculatePath(Door() - Vec3(3, 0, 0), Computer(i).transform().position(),
                                             engine::kAllAreas, path));
        EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete) << "computer " << i + 1;
        // In at the doorway: where the way first passes the front wall, it is between the door's posts.
        const engine::Transform& school = objects.school->transform();
        for (size_t c = 0; c + 1 < path.corners.size(); ++c) {
            const Vec3 a = school.InverseTransformPoint(path.corners[c]);
            const Vec3 b = school.InverseTransformPoint(path.corners[c + 1]);
            if (a.z > 0 || b.z < 0) continue;
            const float across = a.x + (b.x - a.x) * (0 - a.z) / (b.z - a.z);
            EXPECT_LT(std::abs(across), plan_->buildings.school->doorwayWidth / 2) << "computer " << i + 1;
        }
    }
}

TEST_F(ComputersMission, TheSidesSwapAsTheCameraPassesTheFrontWallNotAsTheChildDoes) {
    Load(BuildComputersMission);
    ASSERT_TRUE(Computers().isActive);
    StandAt(Door() - Vec3(1.2f, 0, 0), 90);
    Press(engine::Key::E);
    Seconds(1);
    ASSERT_TRUE(Visit().DoorOpen());
    const engine::Transform& eye = kit.rig.camera->transform();
    const float wall = 2 * plan_->buildings.school->doorway.z;
    // In: the hall replaces the outside only once the camera, not just the child, is past the wall.
    float childWhenSwapped = -1, eyeWhenSwapped = -1;
    WalkFrom(Door() - Vec3(1.2f, 0, 0), 90, 6, [&] {
        if (Inside() && eyeWhenSwapped < 0) {
            eyeWhenSwapped = Depth(eye.position());
            childWhenSwapped = Depth(Child().transform().position());
        }
        return Depth(Child().transform().position()) > 5.5f;
    });
    ASSERT_TRUE(Inside()) << "walking in did not swap the school to its hall";
    EXPECT_FALSE(objects.school->transform().Find("Exterior")->gameObject().activeSelf());
    EXPECT_GT(eyeWhenSwapped, wall) << "the swap came while the camera was outside";
    EXPECT_GT(childWhenSwapped, eyeWhenSwapped);
    // Out again, the outside comes back once the camera has left the hall.
    float eyeWhenBack = 99;
    WalkFrom(Child().transform().position(), -90, 8, [&] {
        if (!Inside() && eyeWhenBack > 98) eyeWhenBack = Depth(eye.position());
        return Depth(Child().transform().position()) < -5.0f;
    });
    EXPECT_FALSE(Inside()) << "walking out did not swap the school back";
    EXPECT_TRUE(objects.school->transform().Find("Exterior")->gameObject().activeSelf());
    EXPECT_LT(eyeWhenBack, 0.0f) << "the swap back came while the camera was inside";
}

TEST_F(ComputersMission, EachComputerSwitchesOnceAsTheGuideLeadsAndTheLastCompletesTheQuestOnce) {
    Load({BuildComputersMission, BuildALaterQuest});
    ASSERT_TRUE(Computers().isActive);
    Visit().interior->SetActive(true);
    Seconds(0.2);
    const int count = static_cast<int>(Visit().computers.size());
    ASSERT_EQ(count, 5);
    for (int i = 0; i < count; ++i) EXPECT_TRUE(RedShows(i));
    const auto standAtComputer = [&](int i) {
        const engine::Transform& spot = Computer(i).transform();
        StandAt(spot.position() - spot.forward() * 0.2f, spot.eulerAngles().y);
    };
    // The middle one first: the guide goes back to the first still on. Twice is once.
    standAtComputer(2);
    Press(engine::Key::E);
    EXPECT_TRUE(Computer(2).isEcoMode);
    EXPECT_FALSE(RedShows(2));
    EXPECT_EQ(PathController::Instance->TargetMission.Get(), &Computer(0).transform());
    Press(engine::Key::E);
    Seconds(0.2);
    EXPECT_EQ(Computer(2).GetInteractionText(),
              engine::LocalizedString("mission.computers.switched").GetLocalizedString());
    for (int i : {0, 1, 3}) {
        standAtComputer(i);
        Press(engine::Key::E);
        EXPECT_TRUE(Computer(i).isEcoMode) << "computer " << i + 1;
    }
    EXPECT_FALSE(Computers().isCompleted);
    EXPECT_EQ(PathController::Instance->TargetMission.Get(), &Computer(4).transform());
    standAtComputer(4);
    Press(engine::Key::E);
    EXPECT_TRUE(Computers().isCompleted);
    EXPECT_EQ(given, 1);
    ASSERT_EQ(QuestManager::Instance->infos.size(), 1u);
    EXPECT_EQ(QuestManager::Instance->infos.front(), &Computers());
    // Nothing more to switch, nothing more to complete.
    Press(engine::Key::E);
    Seconds(0.5);
    EXPECT_EQ(given, 1);
    EXPECT_EQ(PathController::Instance->TargetMission.Get(), &objects.hillTop->transform());
}

TEST_F(ComputersMission, ATownBuiltWithTheComputersDoneHasItsDoorOpenToGoAndEveryScreenGreen) {
    Computers().isCompleted = true;
    Load({BuildComputersMission, BuildALaterQuest});
    EXPECT_NE(Leaf(0).DoorMode, State::Locked);
    EXPECT_NE(Leaf(1).DoorMode, State::Locked);
    Visit().interior->SetActive(true);
    Seconds(0.2);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Computer(i).isEcoMode);
        EXPECT_FALSE(RedShows(i));
    }
    EXPECT_EQ(given, 1);
}

}  // namespace
}  // namespace filiz::testing
