// The stage that the missions' tests stand on: a mission's quest is given in the home and its entry leads there.
#include "scenes/home/mission_stage.h"

#include "game/player/path_controller.h"

namespace filiz::testing {
namespace {

/// A mission of the least kind: its quest and a place in the hall to be led to.
void BuildMarkerMission(HomeMissionContext& context, QuestData& entry) {
    engine::GameObject& place = context.world.CreateObject("Marker mission", &context.home.root->transform());
    place.transform().SetPosition(context.plan.playerStart + engine::Vec3(0, 0, 2));
    entry.questISO = &QuestAssets::Quest("home.tap");
    entry.PathTransform = place.transform();
    AimPathGuideWhenGiven(entry);
}

using Stage = MissionStage;

TEST_F(Stage, TheMissionsQuestIsGivenAndTheGuideAimsAtItsPlace) {
    Load(BuildMarkerMission);
    ASSERT_NE(quest, nullptr);
    EXPECT_TRUE(quest->isActive);
    EXPECT_FALSE(quest->isCompleted);
    ASSERT_NE(kit.guide, nullptr);
    ASSERT_TRUE(kit.guide->TargetMission);
    EXPECT_EQ(kit.guide->TargetMission->gameObject().name, "Marker mission");
}

}  // namespace
}  // namespace filiz::testing
