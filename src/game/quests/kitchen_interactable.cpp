#include "game/quests/kitchen_interactable.h"

#include "engine/core/log.h"
#include "game/core/ui_controller.h"
#include "game/player/path_controller.h"
#include "game/quests/quest_iso.h"

namespace filiz {

bool KitchenInteractable::QuestRunning() const {
    return myQuest && myQuest->isActive;
}

bool KitchenInteractable::CanInteract() const {
    return QuestRunning();
}

void KitchenInteractable::Interact() {
    if (QuestRunning() && UIController::Instance) UIController::Instance->ShowMessage(InteractionText);
    // Standing at the entry lets the guide's line show again, whether or not the quest runs.
    if (const engine::Ref<PathController>& guide = PathController::Instance) guide->isInMission = false;
}

void KitchenInteractable::InteractAction(engine::GameObject* player) {
    if (!QuestRunning()) return;
    if (animator && !player && !TriggerName.empty())
        animator->SetTrigger(TriggerName);
    else if (player)
        OnInteract.Raise();
    Interacted = true;
}

void KitchenInteractable::OnEnable() {
    InteractionText = localizedInteractionText.GetLocalizedString();
}

void KitchenInteractable::Start() {
    if (!myQuest) engine::LogWarning("{} has no quest; it stays silent until the scene gives it one.", DebugName());
    // A fresh visit hides the play area; one that resumes the running quest keeps it.
    const bool keep = myQuest && myQuest->isActive && !myQuest->isCompleted;
    if (!keep && CloseableArea) CloseableArea->SetActive(false);
}

}  // namespace filiz
