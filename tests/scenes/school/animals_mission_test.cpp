// Finding the animals in the real garden: the animals join the search only while their quest runs, each card
// slides in on the animal screen and closes by Escape or its cross, the quest ends once and hands on, and a
// garden built with the quest done has animals that only wander.
#include <string>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/garden/animals/animal_interactable.h"
#include "game/garden/animals/animal_mission_controller.h"
#include "game/menus/screen_animation.h"
#include "game/player/path_controller.h"
#include "game/quests/quest_panels.h"
#include "scenes/common/mission_tip_arrow.h"
#include "scenes/school/garden_stage.h"

namespace filiz::testing {
namespace {

/// The animals met on an earlier visit and the fires' quest running, as a returning player finds them.
void BuildAnimalsMet(GardenMissionContext& context, QuestData& entry) {
    BuildWithItsQuestDone(context, BuildAnimalsMission);
    BuildFiresMission(context, entry);
    entry.questISO->isActive = true;
}

class AnimalsMission : public GardenStage {
protected:
    [[nodiscard]] std::vector<AnimalInteractable*> Animals() const {
        return world->FindObjectsOfType<AnimalInteractable>(/*includeInactive=*/true);
    }
    [[nodiscard]] engine::GameObject& Wood() const {
        for (engine::Transform* t : world->Find("Fire mission")->transform().children())
            if (t->gameObject().name == "Forest fires") return t->gameObject();
        return *world->Find("Fire mission");
    }
    [[nodiscard]] ScreenAnimation& Screen() const {
        return *world->Find("AnimalScreen")->GetComponent<ScreenAnimation>();
    }
    [[nodiscard]] std::vector<std::string> Cards() const {
        std::vector<std::string> names;
        for (const QuestHolder& h : world->Find("AnimalCards")->GetComponent<InfoCanvasController>()->Quests)
            names.push_back(h.QuestInfo->InfoTitle());
        return names;
    }
    [[nodiscard]] int ArrowsUp() const {
        int up = 0;
        for (MissionTipArrow* a : world->Find("Animal mission")->GetComponentsInChildren<MissionTipArrow>())
            up += a->IsShowing() ? 1 : 0;
        return up;
    }
    /// Walks the child up beside the animal and presses E.
    void Meet(AnimalInteractable& animal) {
        const engine::Vec3 at = animal.transform().position();
        StandAt(at + engine::Vec3(-1.2f, 0.3f, 0), 90);
        Press(engine::Key::E);
        Seconds(0.7);
    }
};

TEST_F(AnimalsMission, GivenItsQuestEveryAnimalJoinsAndTheGuideLeadsToTheFirst) {
    Load(std::vector<Builder>{BuildAnimalsMission, BuildFiresMission});
    ASSERT_TRUE(quest->isActive);
    const auto animals = Animals();
    ASSERT_EQ(animals.size(), 5u);
    auto* mission = AnimalMissionController::instance.Get();
    ASSERT_NE(mission, nullptr);
    ASSERT_EQ(mission->animalMissions.size(), 5u);
    EXPECT_EQ(mission->animalMissions.front()->gameObject().name, "Animal Hedgehog");
    EXPECT_EQ(kit.guide->TargetMission.Get(), &mission->animalMissions.front()->transform());
    EXPECT_EQ(ArrowsUp(), 5);
    // The animals wander, each within its roam of its spot, and each is heard from where it is.
    for (size_t i = 0; i < animals.size(); ++i) {
        const engine::Vec3 spot = objects.animals[i]->transform().position();
        EXPECT_LT(glm::distance(animals[i]->transform().position(), spot), plan_->fixtures.animalRoam + 0.5f);
        if (i < objects.animalCalls.size()) {
            EXPECT_EQ(objects.animalCalls[i]->transform().parent(), &animals[i]->transform());
        }
    }
    // The fires wait for their own quest.
    EXPECT_FALSE(Wood().activeSelf());
}

TEST_F(AnimalsMission, EachCardSlidesInAndClosesAndTheLastHandsTheQuestOnOnce) {
    Load(std::vector<Builder>{BuildAnimalsMission, BuildFiresMission});
    QuestISO& fires = QuestAssets::Quest("garden.fires");
    const auto cursor = world->input().CursorLock();
    auto* mission = AnimalMissionController::instance.Get();
    std::vector<AnimalInteractable*> order;
    for (const auto& a : mission->animalMissions) order.push_back(a.Get());
    // Out of the guide's order: the second animal first.
    std::swap(order[0], order[1]);
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]->gameObject().name);
        Meet(*order[i]);
        ASSERT_TRUE(order[i]->isFinded());
        EXPECT_TRUE(Screen().IsOpen());
        ASSERT_EQ(Cards().size(), 1u) << "each card takes the place of the last";
        EXPECT_EQ(ArrowsUp(), static_cast<int>(4 - i));
        EXPECT_FALSE(world->input().CursorLock() == engine::CursorLockMode::Locked) << "the cross can be clicked";
        if (i == 0) {
            EXPECT_EQ(Cards()[0], "Spur-thighed tortoise");
            EXPECT_EQ(kit.guide->TargetMission.Get(), &order[1]->transform()) << "the first unmet in order";
            const std::string count = world->Find("AnimalsFound")->GetComponent<engine::Text>()->text;
            EXPECT_EQ(count, "Animals found: 1 of 5");
        }
        if (i + 1 < order.size()) {
            EXPECT_FALSE(quest->isCompleted);
            // Escape closes the card and only the card.
            Press(engine::Key::Escape);
            Seconds(0.6);
            EXPECT_FALSE(Screen().IsOpen());
            EXPECT_FALSE(kit.pause.screen->IsOpen());
            EXPECT_EQ(world->input().CursorLock(), cursor);
        }
    }
    EXPECT_TRUE(quest->isCompleted);
    EXPECT_TRUE(fires.isActive) << "the next quest is given";
    EXPECT_TRUE(Screen().IsOpen()) << "the last card shows after the quest has gone on";
    EXPECT_EQ(Cards().size(), 1u);
    // Meeting an animal again changes nothing: no second card, no second hand-over.
    Seconds(0.3);
    Screen().SetClose();
    Seconds(0.6);
    Meet(*order[0]);
    EXPECT_FALSE(Screen().IsOpen());
    EXPECT_TRUE(fires.isActive);
    EXPECT_FALSE(fires.isCompleted);
    // Its entries are out of reach now that the quest is done.
    for (AnimalInteractable* a : order) EXPECT_FALSE(a->gameObject().GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(Wood().activeSelf());
}

TEST_F(AnimalsMission, ByTouchTheCrossClosesTheCard) {
    Load(std::vector<Builder>{BuildAnimalsMission}, /*touch=*/true);
    Meet(*AnimalMissionController::instance->animalMissions.front());
    ASSERT_TRUE(Screen().IsOpen());
    EXPECT_EQ(world->Find("AnimalScreenHint"), nullptr) << "no key to show on a touch screen";
    world->Find("AnimalScreenClose")->GetComponent<engine::Button>()->onClick.Raise();
    Seconds(0.6);
    EXPECT_FALSE(Screen().IsOpen());
}

TEST_F(AnimalsMission, AGardenBuiltWithTheAnimalsMetHasThemWanderingOutOfTheSearch) {
    Load(BuildAnimalsMet);
    for (AnimalInteractable* a : Animals()) {
        EXPECT_FALSE(a->enabled());
        EXPECT_FALSE(a->gameObject().GetComponent<engine::BoxCollider>()->enabled());
    }
    EXPECT_EQ(ArrowsUp(), 0);
    EXPECT_TRUE(AnimalMissionController::instance->animalMissions.empty());
    // The guide leads to the fires, not to an animal.
    ASSERT_NE(kit.guide->TargetMission.Get(), nullptr);
    EXPECT_EQ(kit.guide->TargetMission->parent()->gameObject().name, "Forest fires");
}

}  // namespace
}  // namespace filiz::testing
