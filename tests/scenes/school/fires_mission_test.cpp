// The forest fires in the real garden: given, three fires burn with an animal trapped in each; put out by E each
// sends its animal running over the navigation mesh to the safe meadow, where it stays; the last hands the
// quest on once with its card, and the guide is aimed again at the next quest. Given again, the fires burn again;
// a garden built with the quest done shows only the burnt wood.
#include <string>

#include "engine/input/input.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "game/garden/fire/fire_quest_object_controller.h"
#include "game/garden/fire/forest_fire_mission_controller.h"
#include "game/player/path_controller.h"
#include "game/quests/quest_panels.h"
#include "scenes/school/garden_stage.h"

namespace filiz::testing {
namespace {

/// A quest after the fires, with its place on the lawn: what the guide should lead to once the fires are out.
void BuildNextQuest(GardenMissionContext& context, QuestData& entry) {
    engine::GameObject& place = context.world.CreateObject("Next place", &context.garden.root->transform());
    place.transform().SetPosition(context.garden.plantingSpot->transform().position());
    entry.questISO = &QuestAssets::Quest("garden.planting");
    entry.PathTransform = place.transform();
    AimPathGuideWhenGiven(entry);
}

/// The fires put out on an earlier visit, and the next quest running.
void BuildFiresOut(GardenMissionContext& context, QuestData& entry) {
    BuildWithItsQuestDone(context, BuildFiresMission);
    BuildNextQuest(context, entry);
    entry.questISO->isActive = true;
}

class FiresMission : public GardenStage {
protected:
    [[nodiscard]] std::vector<FireQuestObjectController*> Fires() const {
        return world->FindObjectsOfType<FireQuestObjectController>(/*includeInactive=*/true);
    }
    void PutOut(FireQuestObjectController& fire) {
        const engine::Vec3 at = fire.transform().position();
        StandAt(at + engine::Vec3(-2.0f, 0.3f, 0), 90);
        Press(engine::Key::E);
        Seconds(0.2);
    }
};

TEST_F(FiresMission, GivenItsQuestThreeFiresBurnEachWithATrappedAnimal) {
    Load(std::vector<Builder>{BuildFiresMission, BuildNextQuest});
    const auto fires = Fires();
    ASSERT_GE(fires.size(), 3u);
    ASSERT_EQ(ForestFireMissionController::Instance->MyObjects.size(), fires.size());
    for (FireQuestObjectController* fire : fires) {
        SCOPED_TRACE(fire->gameObject().name);
        EXPECT_TRUE(fire->gameObject().activeInHierarchy());
        EXPECT_TRUE(fire->Effect->activeSelf());
        ASSERT_NE(fire->CurrentAnimal.Get(), nullptr);
        EXPECT_TRUE(fire->CurrentAnimal->activeSelf());
        EXPECT_FALSE(fire->CurrentAnimal->GetComponent<engine::NavMeshAgent>()->enabled()) << "it waits, trapped";
        int shown = 0;
        for (const auto& a : fire->Animals) shown += a->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1);
    }
    EXPECT_EQ(kit.guide->TargetMission.Get(), &ForestFireMissionController::Instance->MyObjects.back()->transform());
}

TEST_F(FiresMission, EachFirePutOutFreesItsAnimalAndTheLastHandsOnOnceAndAimsTheGuideOn) {
    Load(std::vector<Builder>{BuildFiresMission, BuildNextQuest});
    kit.guide->SetHelp();
    int completions = 0;
    ForestFireMissionController::Instance->onMissionComplate.Connect(*kit.guide, [&completions] { ++completions; });
    const auto fires = Fires();
    std::vector<engine::GameObject*> rescued;
    for (FireQuestObjectController* fire : fires) {
        SCOPED_TRACE(fire->gameObject().name);
        PutOut(*fire);
        ASSERT_TRUE(fire->OnInteracted);
        EXPECT_FALSE(fire->Effect->activeSelf());
        rescued.push_back(fire->CurrentAnimal.Get());
    }
    EXPECT_TRUE(quest->isCompleted);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(QuestAssets::Quest("garden.planting").isActive);
    // The fact behind the quest is on the level's information card.
    bool card = false;
    for (const QuestHolder& h : kit.panels.info->Quests) card |= h.QuestInfo == quest;
    EXPECT_TRUE(card);
    // The mission closed the guide; it leads on to the next quest's place, and is still on for the child.
    EXPECT_EQ(kit.guide->TargetMission->gameObject().name, "Next place");
    EXPECT_TRUE(kit.guide->NeedHelp);

    // Every animal runs over the mesh to the safe meadow, where its object is switched off and its calm double
    // stays in sight where it stopped.
    const engine::Vec3 safe = objects.safeMeadow->transform().position();
    const float before = glm::distance(rescued.front()->transform().position(), safe);
    Seconds(2);
    ASSERT_TRUE(rescued.front()->activeSelf());
    EXPECT_LT(glm::distance(rescued.front()->transform().position(), safe), before - 2) << "it runs";
    for (int i = 0; i < 60 * 40; ++i) {
        bool any = false;
        for (engine::GameObject* a : rescued) any |= a->activeSelf();
        if (!any) break;
        world->Step(1.0f / 60);
    }
    for (engine::GameObject* a : rescued) {
        SCOPED_TRACE(a->name);
        EXPECT_FALSE(a->activeSelf());
        EXPECT_LT(glm::distance(a->transform().position(), safe), 3.5f);
        const std::string name = "Rescued" + a->name.substr(a->name.find(' '));
        engine::GameObject* twin = world->Find(name);
        ASSERT_NE(twin, nullptr) << name;
        EXPECT_LT(glm::distance(twin->transform().position(), safe), 6.0f) << "it wanders about where it stopped";
    }
    int calm = 0;
    for (const engine::Transform* t : world->Find("Rescued animals")->transform().children())
        calm += t->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(calm, static_cast<int>(rescued.size())) << "only the rescued ones show";
    // Pressing E where a fire was does nothing more.
    PutOut(*fires.front());
    EXPECT_EQ(completions, 1);
}

TEST_F(FiresMission, GivenAgainTheFiresBurnAgain) {
    Load(std::vector<Builder>{BuildFiresMission, BuildNextQuest});
    const auto fires = Fires();
    PutOut(*fires.front());
    ASSERT_TRUE(fires.front()->OnInteracted);
    // Its animal reaches the meadow first, and its double shows there.
    engine::GameObject* animal = fires.front()->CurrentAnimal.Get();
    for (int i = 0; i < 60 * 40 && animal->activeSelf(); ++i) world->Step(1.0f / 60);
    ASSERT_FALSE(animal->activeSelf());
    ASSERT_NE(world->Find("Rescued" + animal->name.substr(animal->name.find(' '))), nullptr);
    kit.giver->questList.front().onQuestGive.Raise();
    Seconds(0.3);
    for (FireQuestObjectController* fire : fires) {
        EXPECT_FALSE(fire->OnInteracted);
        EXPECT_TRUE(fire->Effect->activeSelf());
        EXPECT_TRUE(fire->gameObject().GetComponent<engine::BoxCollider>()->enabled());
        int shown = 0;
        for (const auto& a : fire->Animals) shown += a->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1) << "one animal trapped, chosen afresh";
    }
    for (const engine::Transform* t : world->Find("Rescued animals")->transform().children())
        EXPECT_FALSE(t->gameObject().activeSelf()) << t->gameObject().name << " is back in its fire";
}

TEST_F(FiresMission, AGardenBuiltWithTheFiresOutShowsOnlyTheBurntWood) {
    Load(BuildFiresOut);
    for (FireQuestObjectController* fire : Fires()) EXPECT_FALSE(fire->gameObject().activeInHierarchy());
    EXPECT_TRUE(ForestFireMissionController::Instance->MyObjects.empty());
    EXPECT_NE(world->Find("Burning fire 1 remains"), nullptr);
    EXPECT_EQ(kit.guide->TargetMission->gameObject().name, "Next place");
}

}  // namespace
}  // namespace filiz::testing
