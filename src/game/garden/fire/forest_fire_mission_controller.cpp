/*
 * Keeps the list of fires and steers the guide through it. Fires add themselves through Register;
 * after one is put out, CheckMission scans the list in order and either aims at the first
 * unfinished fire or completes the mission.
 */
#include "game/garden/fire/forest_fire_mission_controller.h"

#include <algorithm>

#include "game/garden/fire/fire_quest_object_controller.h"
#include "game/player/path_controller.h"
#include "game/quests/quest_giver.h"
#include "game/quests/quest_iso.h"
#include "game/quests/quest_manager.h"

namespace filiz {

engine::Ref<ForestFireMissionController> ForestFireMissionController::Instance;

void ForestFireMissionController::Awake() {
    Instance = this;
}

void ForestFireMissionController::Register(FireQuestObjectController& registered) {
    // A fire registers at each enabling, so a repeat must not add a second entry; it only aims the
    // guide again.
    const auto listed = [&](const engine::Ref<FireQuestObjectController>& f) { return f.Get() == &registered; };
    if (std::none_of(MyObjects.begin(), MyObjects.end(), listed)) MyObjects.emplace_back(registered);
    PathController::Instance->SetNewTarget(&registered.transform());
}

void ForestFireMissionController::CheckMission() {
    if (completed_) return;
    for (const engine::Ref<FireQuestObjectController>& fire : MyObjects) {
        // An empty reference is passed over, so it cannot hold up completion.
        if (fire && !fire->OnInteracted) {
            PathController::Instance->SetNewTarget(&fire->transform());
            return;
        }
    }
    // Set before the event and the calls below, so a CheckMission made from a listener returns at
    // once instead of completing twice.
    completed_ = true;
    onMissionComplate.Raise();
    if (myQuest) {
        QuestManager::Instance->RemoveQuest(*myQuest);
        QuestManager::Instance->AddInfo(*myQuest);
    }
    QuestGiver::Instance->GiveQuest();
    // After the next quest was given: this clears the target that quest gave, so the scene aims again.
    PathController::Instance->ClosePath();
    onPathClosed.Raise();
}

}  // namespace filiz
