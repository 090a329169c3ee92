/*
 * Plays the fire mission through from burning fires to the next quest. The fixture adds a
 * controller, a safe point and fires with their trapped animals to the garden scene, and the fires
 * register themselves with the controller shortly after waking. Putting a fire out sends its
 * animal to the safe point and moves the path guide to another fire, and the last one completes
 * the quest and closes the guide. Listeners on the controller's two events record what the scene
 * looked like at that moment. The scene has to be built before a fire is put out or its animal is
 * read, since both go through the list filled during the build.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/navigation/nav_mesh_agent.h"
#include "game/garden/fire/animal_movement.h"
#include "game/garden/fire/fire_quest_object_controller.h"
#include "game/garden/fire/forest_fire_mission_controller.h"
#include "game/player/interactable.h"
#include "garden_stage.h"

namespace garden_test {
namespace {

// Inside the 40 m lawn, which reaches 20 m from the origin each way, so an animal can walk there
// over the navigable ground.
constexpr Vec3 kSafePoint{12, 0, 12};

struct ForestFire : GardenStage {
    ForestFireMissionController* controller = nullptr;
    Transform* safePoint = nullptr;
    std::vector<FireQuestObjectController*> fires;
    int completions = 0;
    int closings = 0;
    Transform* targetAtClosing = nullptr;
    // Starts true, so the false expected at the end can come only from the onPathClosed listener.
    bool helpAtClosing = true;
    Connection onComplete, onClosed;

    /// A trapped animal, hidden until a fire chooses it.
    GameObject& Animal(World& w, const std::string& name, Vec3 at) {
        GameObject& o = w.CreateObject(name);
        o.transform().SetPosition(at);
        o.AddComponent<NavMeshAgent>();
        o.AddComponent<AnimalMovement>();
        // Hidden while the scene is still being constructed; a fire that chooses the animal makes
        // it active.
        o.SetActive(false);
        return o;
    }
    /// A burning fire at `at` with these candidates.
    FireQuestObjectController& Fire(World& w, const std::string& name, Vec3 at, std::vector<GameObject*> animals) {
        GameObject& o = w.CreateObject(name);
        o.layer = kInteractableLayer;
        o.transform().SetPosition(at);
        o.AddComponent<BoxCollider>(Vec3{2, 2, 2}).isTrigger = true;
        GameObject& flames = w.CreateObject(name + " flames", &o.transform());
        auto& fire = o.AddComponent<FireQuestObjectController>();
        fire.Effect = flames;
        // The list may stay empty, in which case the fire has no animal to show but still burns
        // and counts for the mission.
        for (GameObject* a : animals) fire.Animals.emplace_back(*a);
        fires.push_back(&fire);
        return fire;
    }

    /// Three fires, each with one animal beside it; the first stands at the world's origin.
    void BuildThree(bool firstHasAnimal = true) {
        Build([this, firstHasAnimal](World& w) {
            controller = &w.CreateObject("Fire mission").AddComponent<ForestFireMissionController>();
            controller->myQuest = mission;
            GameObject& safe = w.CreateObject("Safe point");
            safe.transform().SetPosition(kSafePoint);
            safePoint = &safe.transform();
            controller->AnimalSafePoint = safe.transform();
            onComplete = controller->onMissionComplate.Connect([this] { ++completions; });
            // Copies the guide's state inside the event, because a check made after PutOut returns
            // could not tell whether the guide closed before or after the listeners were called.
            onClosed = controller->onPathClosed.Connect([this] {
                ++closings;
                targetAtClosing = GuideTarget();
                helpAtClosing = guide->NeedHelp;
            });
            std::vector<GameObject*> first;
            // Half a metre from the origin: an animal that took an unset, all-zero destination as
            // real would already be next to it and could vanish without a rescue.
            if (firstHasAnimal) first.push_back(&Animal(w, "Hedgehog", {0.5f, 0, 0}));
            Fire(w, "Fire A", {0, 0, 0}, first);
            Fire(w, "Fire B", {-8, 0, 6}, {&Animal(w, "Fox", {-8, 0, 6.5f})});
            Fire(w, "Fire C", {6, 0, -8}, {&Animal(w, "Tortoise", {6.5f, 0, -8})});
        });
        Seconds(0.2f);  // past the registrations
    }
    void PutOut(size_t i) { fires[i]->InteractAction(nullptr); }
    GameObject* AnimalOf(size_t i) const { return fires[i]->CurrentAnimal.Get(); }
};

TEST_F(ForestFire, EachFireShowsItsAnimalAndTheGuideLeadsOnInRegistrationOrder) {
    BuildThree();
    ASSERT_EQ(controller->MyObjects.size(), 3u);
    for (size_t i = 0; i < fires.size(); ++i) {
        ASSERT_NE(AnimalOf(i), nullptr);
        EXPECT_TRUE(AnimalOf(i)->activeSelf());
    }
    EXPECT_EQ(GuideTarget(), &fires[2]->transform()) << "the last fire to register is the first target";

    // A and C still burn, and A registered before C, so the guide goes to A. With A out as well
    // only C is left. The first target is the exception, as each registration moves the guide to
    // the newest fire.
    PutOut(1);
    EXPECT_EQ(GuideTarget(), &fires[0]->transform());
    PutOut(0);
    EXPECT_EQ(GuideTarget(), &fires[2]->transform());
    EXPECT_EQ(completions, 0);
}

TEST_F(ForestFire, AFirePromptsUntilPutOutAndThenCannotBeFound) {
    BuildThree();
    FireQuestObjectController& fire = *fires[1];
    fire.Interact();
    EXPECT_EQ(Prompt(), "Start Mission");

    PutOut(1);
    // Putting the same fire out again must change nothing.
    PutOut(1);
    EXPECT_TRUE(fire.OnInteracted);
    EXPECT_FALSE(fire.Effect->activeSelf());
    EXPECT_FALSE(fire.boxCollider->enabled()) << "the player's checker finds it by this collider";
    Seconds(5);  // the prompt has faded
    // Interact is called directly, past the disabled collider, so the fire itself has to keep
    // quiet once it is out.
    fire.Interact();
    EXPECT_EQ(Prompt(), "");
}

TEST_F(ForestFire, TheLastFireHandsTheQuestOnWithItsCardAndLeavesTheGuideOff) {
    BuildThree();
    // Help is asked for first, so that closing the guide has something to switch off.
    guide->SetHelp();
    PutOut(0);
    PutOut(1);
    PutOut(2);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(mission->isCompleted);
    EXPECT_EQ(QuestCards(), std::vector<std::string>{"Next"});
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"Mission fact"});
    EXPECT_EQ(GuideTarget(), nullptr);
    EXPECT_FALSE(guide->NeedHelp);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(targetAtClosing, nullptr) << "the scene is told once the guide is already closed";
    EXPECT_FALSE(helpAtClosing);

    QuestManager::Instance->RemoveQuest(*next);  // a stray second completion would now give "Later"
    // With every fire out the mission's condition still holds, so a repeated check must notice
    // that it has already completed.
    controller->CheckMission();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(later->isActive);
}

TEST_F(ForestFire, TheRescuedAnimalRunsToSafetyAndVanishesThere) {
    BuildThree();
    GameObject& hedgehog = *AnimalOf(0);
    Seconds(1);
    EXPECT_TRUE(hedgehog.activeSelf()) << "it stands by the world's origin, but nothing has rescued it yet";
    EXPECT_FALSE(hedgehog.GetComponent<AnimalMovement>()->controller->enabled()) << "it waits with its agent off";

    PutOut(0);
    // Read before any frame passes, so this is where the run begins, about 16.6 m from the safe
    // point.
    const Vec3 start = hedgehog.transform().position();
    Seconds(1);
    ASSERT_TRUE(hedgehog.activeSelf());
    // Measures how much nearer the safe point has come, not the distance walked, so moving the
    // wrong way would not pass.
    const float covered = glm::distance(start, kSafePoint) - glm::distance(hedgehog.transform().position(), kSafePoint);
    EXPECT_GT(covered, 1.0f) << "it walks; it does not jump there";

    // At most 600 frames, 12 s of game time, so an animal that never arrives fails the next check
    // instead of looping forever.
    for (int i = 0; i < 600 && hedgehog.activeSelf(); ++i) Frames(1);
    EXPECT_FALSE(hedgehog.activeSelf());
    EXPECT_LE(glm::distance(hedgehog.transform().position(), kSafePoint), AnimalMovement::kArrivalDistance + 0.1f);
    EXPECT_TRUE(AnimalOf(1)->activeSelf()) << "the others wait in their fires";
}

TEST_F(ForestFire, AFireWithoutCandidatesComplainsAndCanStillBePutOut) {
    BuildThree(false);
    EXPECT_TRUE(log.Contains("no candidate animals", LogLevel::Error));
    EXPECT_EQ(AnimalOf(0), nullptr);
    PutOut(0);
    PutOut(1);
    PutOut(2);
    EXPECT_TRUE(fires[0]->OnInteracted);
    // The fire without an animal counts like the others; otherwise the mission could never
    // complete.
    EXPECT_EQ(completions, 1);
}

TEST_F(ForestFire, EachEnableChoosesAnAnimalAgainWithoutListingTheFireTwice) {
    Build([this](World& w) {
        // No quest is assigned to this controller, and none is needed, as no fire is put out here.
        controller = &w.CreateObject("Fire mission").AddComponent<ForestFireMissionController>();
        std::vector<GameObject*> candidates;
        for (const char* n : {"Fox", "Stork", "Squirrel"}) candidates.push_back(&Animal(w, n, {3, 0, 3}));
        Fire(w, "Fire", {0, 0, 0}, candidates);
    });
    std::set<GameObject*> chosen;
    // Twelve enables over three candidates make it very unlikely that one animal is drawn every
    // time. The wait in each round lets the delayed registration run, so a fire that listed itself
    // on every enable would show up in MyObjects.
    for (int i = 0; i < 12; ++i) {
        fires[0]->gameObject().SetActive(false);
        fires[0]->gameObject().SetActive(true);
        Seconds(0.2f);
        ASSERT_NE(AnimalOf(0), nullptr);
        chosen.insert(AnimalOf(0));
    }
    EXPECT_GT(chosen.size(), 1u);
    for (GameObject* a : chosen) EXPECT_TRUE(a->activeSelf()) << "an earlier choice stays";
    EXPECT_EQ(controller->MyObjects.size(), 1u);
}

}  // namespace
}  // namespace garden_test
