// Replanting the burnt ground in the real garden: the entry and the view from above, the painter working only
// there and only while the quest runs, leaving half-way, two hundred plantings by keys, buttons and clicks that
// complete the quest once, and a garden built with the ground already replanted.
#include <string>

#include "engine/render/camera.h"
#include "engine/terrain/terrain.h"
#include "engine/ui/selectable.h"
#include "game/garden/planting/paint_key_buttons.h"
#include "game/garden/planting/runtime_vegetation_painter.h"
#include "game/menus/screen_animation.h"
#include "game/player/smooth_fallow.h"
#include "game/quests/kitchen_interactable.h"
#include "game/quests/quest_manager.h"
#include "scenes/common/mission_closeup.h"
#include "scenes/school/garden_stage.h"
#include "scenes/school/missions/planting_mission.h"

namespace filiz::testing {
namespace {

/// The planting quest given after a stand-in for the one before it, so that it is not the level's first.
void BuildNextMission(GardenMissionContext& context, QuestData& entry) {
    engine::GameObject& place = context.world.CreateObject("Next mission", &context.garden.root->transform());
    place.transform().SetPosition(context.plan.playerStart);
    entry.questISO = &QuestAssets::Quest("garden.bees");
    entry.PathTransform = place.transform();
}

/// The ground replanted on an earlier visit: its quest done and the next one running when the garden is built.
void BuildPlantingDone(GardenMissionContext& context, QuestData& entry) {
    BuildWithItsQuestDone(context, BuildPlantingMission);
    BuildNextMission(context, entry);
    entry.questISO->isActive = true;
}

class PlantingMission : public GardenStage {
protected:
    void Load(bool touch = false) { GardenStage::Load({BuildPlantingMission, BuildNextMission}, touch); }

    [[nodiscard]] RuntimeVegetationPainter& Painter() const {
        return *objects.terrain->gameObject().GetComponent<RuntimeVegetationPainter>();
    }
    [[nodiscard]] MissionCloseUp& View() const { return *world->FindObjectOfType<MissionCloseUp>(true); }
    [[nodiscard]] engine::GameObject& Scorch() const { return *world->FindObjectOfType<BurntGround>()->scorch; }
    [[nodiscard]] int TreesIn(float halfX, float halfZ) const {
        const engine::TerrainData& data = *objects.terrain->terrainData();
        const engine::Vec3 origin = objects.terrain->transform().position(), size = data.size();
        const engine::Vec3 middle = plan_->fixtures.burntGround.position;
        int n = 0;
        for (const engine::TreeInstance& t : data.treeInstances()) {
            const float x = origin.x + t.position.x * size.x, z = origin.z + t.position.z * size.z;
            n += std::abs(x - middle.x) < halfX && std::abs(z - middle.z) < halfZ ? 1 : 0;
        }
        return n;
    }

    engine::CursorLockMode gardenCursor_ = engine::CursorLockMode::None;
    void Enter() {
        gardenCursor_ = world->input().CursorLock();
        const engine::GameObject& entry = *world->Find("Planting entry");
        StandAt(entry.transform().position(), plan_->fixtures.plantingSpot.yaw);
        Press(engine::Key::E);
        Seconds(0.3);
    }
    /// A click where a point of the burnt ground (metres from its middle) shows through the view.
    void ClickGround(float x, float z) {
        const engine::Vec3 middle = plan_->fixtures.burntGround.position;
        const engine::Vec3 at(middle.x + x, plan_->GroundHeight(middle.x + x, middle.z + z), middle.z + z);
        PressAt(OnScreen(at));
    }
    void ExpectChildBack() {
        EXPECT_FALSE(View().IsIn());
        EXPECT_TRUE(ChildHasTheView());
        EXPECT_EQ(world->input().CursorLock(), gardenCursor_);
        EXPECT_FALSE(Painter().enabled());
        EXPECT_FALSE(Painter().TransparetnIndicator->activeSelf());
    }
};

TEST_F(PlantingMission, GivenTheGroundLiesBurntAndTheViewFromAboveOpensOnlyWhileTheQuestRuns) {
    Load();
    ASSERT_TRUE(quest->isActive);
    // The wood that stood there is gone, the earth is scorched.
    EXPECT_EQ(TreesIn(plan_->fixtures.burntSize.x / 2, plan_->fixtures.burntSize.y / 2), 0);
    EXPECT_TRUE(Scorch().activeSelf());
    EXPECT_FALSE(Painter().enabled());

    quest->isActive = false;
    Enter();
    EXPECT_FALSE(View().IsIn());
    quest->isActive = true;
    Enter();
    ASSERT_TRUE(View().IsIn());
    engine::Camera* eye = engine::Camera::main(*world);
    EXPECT_EQ(eye, View().camera.Get());
    EXPECT_TRUE(eye->orthographic);
    EXPECT_NE(eye->gameObject().GetComponent<SmoothFallow>(), nullptr);
    EXPECT_FALSE(kit.rig.root->activeSelf());
    EXPECT_EQ(world->input().CursorLock(), engine::CursorLockMode::None);
    EXPECT_TRUE(Painter().enabled());
    EXPECT_EQ(Painter().playerCamera.Get(), eye);
    EXPECT_TRUE(world->Find("Brush 4")->activeInHierarchy());

    // The move keys pan the view along the ground.
    const engine::Vec3 before = eye->transform().position();
    Key(engine::Key::D, true);
    Seconds(0.8);
    Key(engine::Key::D, false);
    Seconds(0.5);
    EXPECT_GT(eye->transform().position().x, before.x + 2);
}

TEST_F(PlantingMission, LeftHalfWayTheChildIsBackAndThePlantingStays) {
    Load();
    Enter();
    ClickGround(-4, 0);
    ClickGround(3, 1);
    EXPECT_EQ(Painter().placedCount, 10);
    Press(engine::Key::Escape);
    ExpectChildBack();
    EXPECT_FALSE(kit.pause.screen->IsOpen());
    // Clicks in the garden plant nothing while the view is closed.
    Pointer(engine::InputEvent::Type::MouseDown, {640, 300});
    Pointer(engine::InputEvent::Type::MouseUp, {640, 300});
    EXPECT_EQ(Painter().placedCount, 10);
    Enter();
    ASSERT_TRUE(View().IsIn());
    EXPECT_EQ(Painter().placedCount, 10);
    View().backButton->onClick.Raise();
    Seconds(0.2);
    ExpectChildBack();
}

TEST_F(PlantingMission, TwoHundredPlantedCompleteItOnceAndGiveTheChildBackAndTheNextQuest) {
    Load();
    Enter();
    // Two tree kinds by keys, two grass kinds by their buttons: 3 × 5 + 3 × 5 + 3 × 30 + 3 × 30 = 210.
    const float spots[][2] = {{-8, -2}, {-3, 2}, {2, -1}};
    int trees = objects.terrain->terrainData()->treeInstanceCount();
    for (int brush = 0; brush < 4; ++brush) {
        if (brush < 2) {
            Press(static_cast<engine::Key>(static_cast<int>(engine::Key::Num1) + brush));
        } else {
            View().gameObject().GetComponent<PaintKeyButtons>()->Press(brush);
            Seconds(0.1);
        }
        EXPECT_EQ(static_cast<int>(Painter().currentMode), brush + 1);
        for (const auto& s : spots) ClickGround(s[0], s[1]);
    }
    EXPECT_EQ(objects.terrain->terrainData()->treeInstanceCount(), trees + 30);
    EXPECT_TRUE(quest->isCompleted);
    EXPECT_FALSE(quest->isActive);
    EXPECT_EQ(QuestManager::Instance->infos.size(), 1u);
    EXPECT_EQ(QuestManager::Instance->infos.front(), quest);
    // A moment to see the ground green, then the child is back and the next quest runs.
    EXPECT_TRUE(View().IsIn());
    Seconds(2);
    ExpectChildBack();
    EXPECT_TRUE(QuestAssets::Quest("garden.bees").isActive);
    EXPECT_EQ(QuestManager::Instance->infos.front(), quest);
    // Nothing more comes of it: the entry is silent and the count stays.
    Enter();
    EXPECT_FALSE(View().IsIn());
    EXPECT_EQ(Painter().placedCount, 210);
}

TEST_F(PlantingMission, AGardenBuiltWithTheGroundReplantedShowsItGreenAndTheEntrySilent) {
    GardenStage::Load(BuildPlantingDone);
    // No scorched earth and no stumps: the ground is the meadow's green.
    EXPECT_FALSE(Scorch().activeSelf());
    Enter();
    EXPECT_FALSE(View().IsIn());
    EXPECT_FALSE(Painter().enabled());
}

}  // namespace
}  // namespace filiz::testing
