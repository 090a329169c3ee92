// The zero-waste house in the city: its door answers only while the quest runs, the house opens behind the fade in
// the kitchen, leaving half-way gives back the child, the camera and the cursor and starts again in the kitchen,
// wrong choices count, and the last right one ends the quest once and the run: the board opens and the menu comes.
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/render/camera.h"
#include "engine/storage/document_embedded.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/accounts/nick_name_holder.h"
#include "game/accounts/score_show_manager.h"
#include "game/accounts/user_data.h"
#include "game/city/zero_waste/home_door_interaction.h"
#include "game/city/zero_waste/object_controller_zero_waste.h"
#include "game/city/zero_waste/zero_waste_questio_manager.h"
#include "game/core/scene_load_manager.h"
#include "scenes/city/city_stage.h"
#include "scenes/common/leaderboard_panel.h"
#include "scenes/common/mission_closeup.h"

namespace filiz::testing {
namespace {

/// The house with what the run lasts on: the loader, the player's record and the leaderboard.
void BuildHouseInARun(CityMissionContext& context, QuestData& entry) {
    engine::World& world = context.world;
    world.CreateObject("Loader").AddComponent<SceneLoadManager>().persistentDataPath =
        std::filesystem::temp_directory_path();
    auto& run = world.CreateObject("Run").AddComponent<NickNameHolder>();
    run.NickName = "Deniz";
    BuildLeaderboardPanel(world);
    BuildZeroWasteMission(context, entry);
}

void BuildHouseDone(CityMissionContext& context, QuestData& entry) {
    BuildWithItsQuestDone(context, BuildZeroWasteMission);
    entry.questISO = &QuestAssets::Quest("city.compost");
    entry.questISO->isActive = true;
    entry.PathTransform = context.city.start->transform();
}

class ZeroWasteMission : public CityStage {
protected:
    void SetUp() override {
        CityStage::SetUp();
        engine::Documents::Install(engine::EmbeddedDocumentDatabase::InMemory());
        engine::Documents::Current().Set(kScoreCollection, "Deniz", {{"FinishTime", 0.0}},
                                         [](engine::TaskResult<engine::NoValue>) {});
    }

    [[nodiscard]] MissionCloseUp& View() const {
        return *world->FindObjectOfType<MissionCloseUp>(/*includeInactive=*/true);
    }
    [[nodiscard]] ZeroWasteQuestioManager& Quiz() const { return *ZeroWasteQuestioManager::Instance; }
    [[nodiscard]] std::string Option(int i) const {
        return world->Find("HouseOption " + std::to_string(i + 1))
            ->transform()
            .Find("Label")
            ->gameObject()
            .GetComponent<engine::Text>()
            ->text;
    }
    void Choose(int i) {
        world->Find("HouseOption " + std::to_string(i + 1))->GetComponent<engine::Button>()->Press();
        world->Step(1.0f / 60);
    }
    /// The option that makes the least waste in the room shown, as the questions are written.
    void ChooseRight() {
        static const int right[] = {1, 0, 2, 1};
        Choose(right[Quiz().currentQuestionIndex]);
    }
    void UseDoor() {
        const engine::Transform& door = world->Find("Zero-waste quiz door")->transform();
        const engine::Vec3 out = door.TransformDirection({0, 0, 1});
        const engine::Vec3 at = door.position() + out * 1.2f;
        StandAt({at.x, 0, at.z}, glm::degrees(std::atan2(-out.x, -out.z)));
        Press(engine::Key::E);
    }
    [[nodiscard]] bool RoomShown(int i) const { return world->Find("House room " + std::to_string(i + 1)) != nullptr; }
};

TEST_F(ZeroWasteMission, TheDoorAnswersOnlyWhileItsQuestRunsAndTheHouseOpensInTheKitchenBehindTheFade) {
    Load(BuildZeroWasteMission);
    quest->isActive = false;
    UseDoor();
    Seconds(1.5);
    EXPECT_FALSE(View().IsIn());
    quest->isActive = true;
    const engine::CursorLockMode walking = world->input().CursorLock();
    UseDoor();
    // Pressed again during the fade, the door does not fade twice.
    Seconds(0.3);
    Press(engine::Key::E);
    Seconds(1.0);
    ASSERT_TRUE(View().IsIn());
    EXPECT_FALSE(kit.rig.root->activeSelf());
    EXPECT_TRUE(RoomShown(0));
    EXPECT_FALSE(RoomShown(1));
    EXPECT_EQ(engine::Camera::main(*world), View().camera.Get());
    Seconds(2.0);
    EXPECT_EQ(world->Find("Fade"), nullptr);
    EXPECT_EQ(world->input().CursorLock(), engine::CursorLockMode::None);
    EXPECT_EQ(Option(1), engine::LocalizedString("mission.zerowaste.jar").GetLocalizedString());
    // The view looks at the kitchen's table.
    const engine::Vec3 table = world->Find("Option jar")->transform().position();
    const engine::Vec3 seen = engine::Camera::main(*world)->WorldToScreenPoint(table);
    EXPECT_GT(seen.z, 0);
    EXPECT_NEAR(seen.x, 640, 200);

    // A right answer leads on to the bathroom; leaving then gives all back, and the next visit starts in the
    // kitchen with its question again.
    ChooseRight();
    EXPECT_TRUE(RoomShown(1));
    EXPECT_FALSE(RoomShown(0));
    EXPECT_EQ(Option(0), engine::LocalizedString("mission.zerowaste.soap_bar").GetLocalizedString());
    Press(engine::Key::Escape);
    EXPECT_FALSE(View().IsIn());
    EXPECT_TRUE(ChildHasTheView());
    EXPECT_TRUE(Child().activeSelf());
    EXPECT_EQ(world->input().CursorLock(), walking);
    EXPECT_EQ(world->Find("HouseOption 1"), nullptr);
    EXPECT_FALSE(RoomShown(1));
    UseDoor();
    Seconds(3.0);
    ASSERT_TRUE(View().IsIn());
    EXPECT_TRUE(RoomShown(0));
    EXPECT_EQ(Option(1), engine::LocalizedString("mission.zerowaste.jar").GetLocalizedString());
}

TEST_F(ZeroWasteMission, WrongChoicesCountAndTheLastRightOneEndsTheQuestOnceAndTheRunInTheMenu) {
    Load(BuildHouseInARun);
    world->catalog().Add(
        {"MainMenu", nullptr, [](engine::World& w, const std::shared_ptr<void>&) { w.CreateObject("Menu root"); }});
    NickNameHolder& run = *NickNameHolder::Instance;
    const int before = run.TotalWrongQuestCount;
    UseDoor();
    Seconds(3.0);
    ASSERT_TRUE(View().IsIn());
    Choose(0);
    Choose(0);
    EXPECT_EQ(run.TotalWrongQuestCount, before + 2);
    for (int q = 0; q < 4; ++q) ChooseRight();
    EXPECT_TRUE(quest->isCompleted);
    EXPECT_FALSE(world->Find("Zero-waste quiz door")->GetComponent<HomeDoorInteraction>()->IsMissionActive());
    // Past the end the last question stays: its right choice does nothing more, a wrong one still counts.
    Choose(1);
    Choose(0);
    EXPECT_EQ(run.TotalWrongQuestCount, before + 3);
    // Behind the last fade the child is outside again, the board opens once the result is up, and the menu
    // comes with the board still open.
    Seconds(1.5);
    EXPECT_FALSE(View().IsIn());
    EXPECT_TRUE(Child().activeSelf());
    EXPECT_NE(world->Find("LeaderboardCanvas"), nullptr);
    Seconds(9.0);
    EXPECT_EQ(world->ActiveScene().name, "MainMenu");
    EXPECT_NE(world->Find("LeaderboardCanvas"), nullptr);
}

TEST_F(ZeroWasteMission, ACityBuiltWithTheHouseDoneKeepsItsDoorShut) {
    Load(BuildHouseDone);
    UseDoor();
    Seconds(1.5);
    EXPECT_FALSE(View().IsIn());
    EXPECT_EQ(world->Find("Fade"), nullptr);
}

}  // namespace
}  // namespace filiz::testing
