// The toilet tank in the home: its entry, its close-up played with the pointer, what it pays, and how it stands
// after leaving half-way, a second giving of its quest and a home built with it done.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/game_manager.h"
#include "game/player/path_controller.h"
#include "game/water/toilet/toilet_part_controller.h"
#include "scenes/common/mission_tip_arrow.h"
#include "scenes/home/mission_stage.h"
#include "scenes/home/missions/toilet_mission.h"

namespace filiz::testing {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr const char* kParts[] = {"Float", "Fill valve", "Flapper"};

/// The toilet after a quest that the giver hands out first, so that a done toilet leaves the home a quest to give.
void BuildAfterAnotherQuest(HomeMissionContext& context, QuestData& entry) {
    QuestData first;
    first.questISO = &QuestAssets::Quest("home.bath");
    context.kit.giver->questList.push_back(std::move(first));
    BuildToiletMission(context, entry);
}

class ToiletMission : public MissionStage {
protected:
    void Load(bool touch = false, Builder build = BuildToiletMission) {
        MissionStage::Load(build, touch);
        tank = world->Find("Toilet tank");
        ASSERT_NE(tank, nullptr);
    }
    [[nodiscard]] engine::Transform& Child(const char* name) const {
        engine::Transform* found = tank->transform().Find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    [[nodiscard]] GameObject& Entry() const { return Child("Toilet entry").gameObject(); }
    [[nodiscard]] int Score() const { return GameManager::Instance->Score; }
    [[nodiscard]] bool CloseUpIn() const { return !kit.rig.root->activeSelf(); }
    /// The arrow over the toilet that shows the child where to go.
    [[nodiscard]] bool RoomArrowShows() const { return tank->GetComponent<ToiletTankSteps>()->roomArrow->IsShowing(); }
    [[nodiscard]] bool ShowsNew(const char* part) const {
        return Child(part).Find("New")->gameObject().activeSelf() &&
               !Child(part).Find("Worn")->gameObject().activeSelf();
    }
    /// The child walks up to the toilet's front and uses it.
    void OpenTank() {
        StandAt(tank->transform().TransformPoint({0, 0, -1.1f}), tank->transform().eulerAngles().y);
        Press(engine::Key::E);
        Seconds(0.6);
    }
    /// A click, or a tap, where a point of the world shows through the close-up's camera.
    void PressOn(Vec3 at) {
        engine::Camera* eye = engine::Camera::main(*world);
        ASSERT_NE(eye, nullptr);
        PressAt(OnScreen(at), world->input().TouchSupported());
    }
    void PressPart(const char* part) {
        const engine::Transform& t = Child(part);
        const auto* box = t.gameObject().GetComponent<engine::BoxCollider>();
        PressOn(t.TransformPoint(box ? box->center : Vec3(0)));
        Seconds(0.7);
    }
    void PressHandle() {
        Seconds(1.0);  // the camera comes round to the handle
        PressOn(Child("Flush handle").gameObject().GetComponent<engine::MeshRenderer>()->bounds().Center());
        Seconds(1.5);
    }

    GameObject* tank = nullptr;
};

TEST_F(ToiletMission, PlayedThroughItPaysEachStepOnceEndsOnceAndGivesEverythingBack) {
    Load();
    ASSERT_TRUE(quest->isActive);
    ASSERT_TRUE(Entry().activeSelf());
    EXPECT_TRUE(RoomArrowShows());
    const engine::CursorLockMode lockBefore = world->input().CursorLock();
    OpenTank();
    ASSERT_TRUE(CloseUpIn());
    EXPECT_EQ(world->input().CursorLock(), engine::CursorLockMode::None);
    EXPECT_TRUE(kit.guide->isInMission);
    EXPECT_FALSE(RoomArrowShows());

    // The handle does nothing before the parts are mended.
    PressHandle();
    EXPECT_FALSE(quest->isCompleted);
    for (const char* part : kParts) PressPart(part);
    for (const char* part : kParts) EXPECT_TRUE(ShowsNew(part)) << part;
    Seconds(2);
    EXPECT_EQ(Score(), 15);
    // A part already out stays out and pays nothing more.
    for (const char* part : kParts) PressPart(part);
    for (const char* part : kParts) PressPart(part);
    Seconds(2);
    EXPECT_EQ(Score(), 30);
    EXPECT_FALSE(quest->isCompleted);

    PressHandle();
    EXPECT_TRUE(quest->isCompleted);
    EXPECT_FALSE(quest->isActive);
    EXPECT_FALSE(CloseUpIn());
    EXPECT_EQ(world->input().CursorLock(), lockBefore);
    EXPECT_FALSE(kit.guide->isInMission);
    EXPECT_EQ(engine::Camera::main(*world), kit.rig.camera->GetComponent<engine::Camera>());
    EXPECT_FALSE(Entry().activeSelf());
    EXPECT_FALSE(RoomArrowShows());
    Seconds(3);
    EXPECT_EQ(Score(), 35);
    // The handle came back up by itself, and later turns pay nothing.
    PressOn(Child("Flush handle").position());
    Seconds(2);
    EXPECT_EQ(Score(), 35);
}

TEST_F(ToiletMission, LeftHalfWayAndGivenAgainItKeepsWhatWasDoneAndStillPaysOnce) {
    Load(true);
    const engine::CursorLockMode lockBefore = world->input().CursorLock();
    OpenTank();
    ASSERT_TRUE(CloseUpIn());
    PressPart("Float");
    EXPECT_TRUE(ShowsNew("Float"));
    Press(engine::Key::Escape);
    Seconds(0.5);
    EXPECT_FALSE(CloseUpIn());
    EXPECT_EQ(world->input().CursorLock(), lockBefore);
    EXPECT_EQ(engine::Camera::main(*world), kit.rig.camera->GetComponent<engine::Camera>());
    EXPECT_FALSE(kit.guide->isInMission);
    EXPECT_TRUE(Entry().activeSelf());

    // The quest's giving event again, as when the level resumes it: nothing done is undone.
    ASSERT_EQ(kit.giver->questList.size(), 1u);
    kit.giver->questList.front().onQuestGive.Raise();
    Seconds(0.5);
    EXPECT_TRUE(ShowsNew("Float"));

    OpenTank();
    ASSERT_TRUE(CloseUpIn());
    // The float is out already: only the other two answer, then all three go back in.
    EXPECT_FALSE(Child("Float").gameObject().GetComponent<engine::Collider>()->enabled());
    PressPart("Fill valve");
    PressPart("Flapper");
    for (const char* part : kParts) PressPart(part);
    PressHandle();
    EXPECT_TRUE(quest->isCompleted);
    Seconds(3);
    EXPECT_EQ(Score(), 35);
}

TEST_F(ToiletMission, AHomeBuiltWithTheQuestDoneShowsTheNewPartsAndNoEntry) {
    QuestAssets::Quest("home.toilet").isCompleted = true;
    Load(false, BuildAfterAnotherQuest);
    ASSERT_TRUE(QuestAssets::Quest("home.bath").isActive);
    EXPECT_TRUE(quest->isCompleted);
    EXPECT_FALSE(Entry().activeSelf());
    EXPECT_FALSE(RoomArrowShows());
    for (const char* part : kParts) EXPECT_TRUE(ShowsNew(part)) << part;
    EXPECT_TRUE(tank->GetComponent<Toilet_PartController>()->IsCompleted());
    EXPECT_FALSE(CloseUpIn());
}

TEST_F(ToiletMission, WhenTheDoneChainStartsAgainTheTankIsWornAgainAndPaysAgain) {
    // With its only quest done on an earlier visit, the home's giver starts the chain over and gives it again.
    QuestAssets::Quest("home.toilet").isCompleted = true;
    Load();
    ASSERT_TRUE(quest->isActive);
    ASSERT_TRUE(Entry().activeSelf());
    for (const char* part : kParts) EXPECT_FALSE(ShowsNew(part)) << part;
    OpenTank();
    ASSERT_TRUE(CloseUpIn());
    for (int round = 0; round < 2; ++round)
        for (const char* part : kParts) PressPart(part);
    PressHandle();
    EXPECT_TRUE(quest->isCompleted);
    Seconds(3);
    EXPECT_EQ(Score(), 35);
}

}  // namespace
}  // namespace filiz::testing
