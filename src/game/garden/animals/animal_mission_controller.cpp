#include "game/garden/animals/animal_mission_controller.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/garden/animals/animal_interactable.h"
#include "game/player/path_controller.h"
#include "game/quests/quest_giver.h"
#include "game/quests/quest_iso.h"
#include "game/quests/quest_manager.h"

namespace filiz {

engine::Ref<AnimalMissionController> AnimalMissionController::instance;

void AnimalMissionController::Awake() {
    if (instance && instance.Get() != this) {
        world().Destroy(gameObject());
        return;
    }
    instance = this;
}

void AnimalMissionController::Register(AnimalInteractable& questObject) {
    const auto listed = [&](const engine::Ref<AnimalInteractable>& a) { return a.Get() == &questObject; };
    if (std::none_of(animalMissions.begin(), animalMissions.end(), listed)) animalMissions.emplace_back(questObject);
}

void AnimalMissionController::CheckMission() {
    if (animalMissions.empty() || completed_) return;
    for (const engine::Ref<AnimalInteractable>& animal : animalMissions) {
        // An animal gone with its object no longer stands in the way.
        if (animal && !animal->isFinded()) {
            PathController::Instance->SetNewTarget(&animal->transform());
            return;
        }
    }
    // Once only: an animal that registers after the end must not hand the quest on again.
    completed_ = true;
    onMissionComplete.Raise();
    if (myQuest) QuestManager::Instance->RemoveQuest(*myQuest);
    QuestGiver::Instance->GiveQuest();
}

}  // namespace filiz
