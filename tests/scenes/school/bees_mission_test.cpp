// The bee garden in the real garden: plots that answer only once the quest is given, the panel that holds the child
// and gives it back, the layout kept between visits, and a sensible garden that wins once, in about three minutes,
// whatever the seed.
#include <string>

#include "engine/render/camera.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/garden/bees/bee_hive_controller.h"
#include "game/garden/bees/garden_selection_controller.h"
#include "game/garden/bees/table_interactable.h"
#include "game/player/v_third_person_camera.h"
#include "game/player/v_third_person_controller.h"
#include "game/quests/quest_manager.h"
#include "scenes/school/garden_stage.h"

namespace filiz::testing {
namespace {

/// A stand-in for the quest before the bees, given first, whose place is the start.
void BuildEarlierMission(GardenMissionContext& context, QuestData& entry) {
    engine::GameObject& place = context.world.CreateObject("Earlier mission", &context.garden.root->transform());
    place.transform().SetPosition(context.plan.playerStart);
    entry.questISO = &QuestAssets::Quest("garden.planting");
    entry.PathTransform = place.transform();
}

/// Three hives among six lavenders, and three daisies: the garden the scripted player builds.
const std::vector<int> kSensible = {kPlotHive,  kPlotFlower, kPlotFlower, kPlotHive, kPlotFlower, kPlotDaisy,
                                    kPlotDaisy, kPlotFlower, kPlotFlower, kPlotHive, kPlotDaisy,  kPlotFlower};

class BeesMission : public GardenStage {
protected:
    void Load() { GardenStage::Load({BuildEarlierMission, BuildBeesMission}); }
    /// The quest before the bees is done: the bees are given.
    void GiveBees() {
        CompleteQuest(QuestAssets::Quest("garden.planting"));
        Seconds(0.2);
        ASSERT_TRUE(Bees().isActive);
    }
    [[nodiscard]] static QuestISO& Bees() { return QuestAssets::Quest("garden.bees"); }
    [[nodiscard]] BeeHiveController& Garden() const { return *BeeHiveController::Instance; }
    [[nodiscard]] TableInteractable& Plot(size_t i) const {
        return *objects.plots[i]->GetComponent<TableInteractable>();
    }
    [[nodiscard]] engine::GameObject* Panel() const { return world->Find("Bee garden panel"); }
    void UsePlot(size_t i) {
        StandAt(objects.plots[i]->transform().position() + engine::Vec3(0, 0, -0.4f), 0);
        Press(engine::Key::E);
        Seconds(0.2);
    }
    void Choose(const char* card) {
        world->Find(card)->GetComponent<engine::Button>()->onClick.Raise();
        Seconds(0.2);
    }
    [[nodiscard]] std::string Counter(const char* name) const {
        return world->Find(name)->GetComponent<engine::Text>()->text;
    }
};

TEST_F(BeesMission, PlotsAnswerOnlyOnceTheQuestIsGivenAndThePanelHoldsTheChildAndGivesItBack) {
    Load();
    UsePlot(0);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Plot(0).SelectedID, kPlotEmpty);
    EXPECT_EQ(world->Find("Bee garden counters"), nullptr);

    GiveBees();
    EXPECT_NE(world->Find("Bee garden counters"), nullptr);
    const engine::CursorLockMode gardenCursor = world->input().CursorLock();
    UsePlot(0);
    ASSERT_NE(Panel(), nullptr);
    auto* motor = Child().GetComponent<vThirdPersonController>();
    EXPECT_TRUE(motor->forceStop);
    EXPECT_EQ(world->input().CursorLock(), engine::CursorLockMode::None);
    EXPECT_NE(world->Find("Rule text"), nullptr);  // the garden's rule, before it can surprise anyone
    Choose("Card daisy");
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Plot(0).SelectedID, kPlotDaisy);
    EXPECT_FALSE(motor->forceStop);
    EXPECT_TRUE(kit.rig.camera->GetComponent<vThirdPersonCamera>()->enabled());
    EXPECT_EQ(world->input().CursorLock(), gardenCursor);
    EXPECT_NE(Counter("Daisies").find('1'), std::string::npos);

    // Cancel builds nothing; the use key on a built plot clears it.
    UsePlot(1);
    Choose("Card cancel");
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Plot(1).SelectedID, kPlotEmpty);
    EXPECT_FALSE(motor->forceStop);
    UsePlot(0);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Plot(0).SelectedID, kPlotEmpty);
    EXPECT_NE(Counter("Daisies").find('0'), std::string::npos);
}

TEST_F(BeesMission, TheLayoutIsKeptAfterEachChangeAndComesBackOnTheNextVisit) {
    Load();
    GiveBees();
    UsePlot(0);
    Choose("Card hive");
    UsePlot(1);
    Choose("Card lavender");
    EXPECT_EQ(engine::Prefs::Current().GetString("BeeHiveKeyData"), "[0,1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]");
    UsePlot(0);
    EXPECT_EQ(engine::Prefs::Current().GetString("BeeHiveKeyData"), "[-1,1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]");

    // The child comes back later, straight to the bees: the garden stands as it was left.
    QuestAssets::Quest("garden.planting").isCompleted = true;
    Bees().isActive = false;
    ASSERT_TRUE(world->LoadSceneNow(GardenLevel::kScene));
    Seconds(1);
    ASSERT_TRUE(Bees().isActive);
    EXPECT_EQ(Plot(0).SelectedID, kPlotEmpty);
    EXPECT_EQ(Plot(1).SelectedID, kPlotFlower);
    EXPECT_TRUE(Plot(1).IsBuilded);
}

TEST_F(BeesMission, ASensibleGardenWinsOnceInAboutThreeMinutesWhateverTheSeed) {
    for (uint64_t seed : {1u, 7u, 42u}) {
        SCOPED_TRACE(seed);
        QuestAssets::ClearAllFlags();
        engine::Prefs::Install(nullptr);
        Load();
        world->random().Seed(seed);
        GiveBees();
        int wins = 0;
        Garden().OnMissionEndEvent.Connect(Garden(), [&wins] { ++wins; });
        GardenSelectionController& panel = *GardenSelectionController::Instance;
        // Built as a child builds it, a plot every few seconds.
        for (size_t i = 0; i < kSensible.size(); ++i) {
            panel.SetYourself(Plot(i));
            panel.SelectCard(kSensible[i]);
            Seconds(3);
        }
        ASSERT_EQ(Garden().DaisyesCount, 3);
        const double built = world->time().time;
        while (!Bees().isCompleted && world->time().time - built < 400) world->Step(1.0f / 30);
        const double took = world->time().time - built;
        EXPECT_TRUE(Bees().isCompleted);
        EXPECT_GT(took, 90);
        EXPECT_LT(took, 220);
        EXPECT_EQ(wins, 1);
        EXPECT_EQ(QuestManager::Instance->infos.front(), &Bees());
        EXPECT_FALSE(engine::Prefs::Current().HasKey("BeeHiveKeyData"));
        Seconds(2);
        EXPECT_EQ(wins, 1);
    }
}

}  // namespace
}  // namespace filiz::testing
