#include "game/water/faucet/screw_placement_controller.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/core/cursor_keeper.h"
#include "game/quests/kitchen_interactable.h"
#include "game/quests/quest_giver.h"
#include "game/quests/quest_manager.h"
#include "game/water/faucet/screw_controller.h"

namespace filiz {

bool ScrewPlacementController::AllScrewsPlaced() const {
    for (const engine::Ref<ScrewController>& screw : screws)
        if (!screw || !screw->isPlaced) return false;
    return true;
}

void ScrewPlacementController::IDONE() {
    if (!AllScrewsPlaced() || completionStarted) return;
    if (KitchenInteractable* tap = kitchenInteractable.Get()) tap->InteractAction(nullptr);
    StartCompletion();
}

void ScrewPlacementController::QuestDone() {
    // The faucet swap and the scene may ask early; the mission ends only with every screw in.
    if (!AllScrewsPlaced()) return;
    StartCompletion();
}

void ScrewPlacementController::StartCompletion() {
    if (completionStarted) return;
    completionStarted = true;
    StartRoutine(waitUntil(waitTime));
}

engine::Routine ScrewPlacementController::waitUntil(float seconds) {
    co_await engine::Seconds(seconds);
    if (completed) co_return;
    completed = true;
    if (engine::GameObject* rig = character.Get()) rig->SetActive(true);
    if (engine::GameObject* area = kitchen.Get()) area->SetActive(false);
    if (questISO && QuestManager::Instance) {
        QuestManager::Instance->RemoveQuest(*questISO);
        QuestManager::Instance->AddInfo(*questISO);
    }
    // The character is back, so the cursor is captured again unless a panel holds it.
    CursorKeeper::Of(world()).Settle();
    if (filiz::QuestGiver* giver = QuestGiver.Get() ? QuestGiver.Get() : filiz::QuestGiver::Instance.Get())
        giver->GiveQuest();
}

}  // namespace filiz
