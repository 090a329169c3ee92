/*
 * Answers the player's use of an entry by setting the cursor and the path guide's flag, then
 * switching the two object lists, then showing the follow-up message. Both messages are texts
 * fetched in OnEnable, so a locale change shows only after the component is enabled again.
 */
#include "game/quests/quest_interactable_starter.h"

#include "engine/scene/world.h"
#include "game/core/ui_controller.h"
#include "game/player/path_controller.h"

namespace filiz {

void QuestInteractableStarter::Interact() {
    if (UIController::Instance) UIController::Instance->ShowMessage(InteractText);
}

void QuestInteractableStarter::InteractAction(engine::GameObject* /*player*/) {
    world().input().SetCursorLock(mode);
    if (const engine::Ref<PathController>& guide = PathController::Instance) guide->isInMission = true;
    for (const engine::Ref<engine::GameObject>& area : OpenableArea)
        if (area) area->SetActive(true);
    // Runs second, so an object named in both lists ends up inactive.
    for (const engine::Ref<engine::GameObject>& area : ClosableAreas)
        if (area) area->SetActive(false);
    if (!AfterInteractText.empty() && UIController::Instance)
        UIController::Instance->ForceShowMessage(AfterInteractText);
}

void QuestInteractableStarter::OnEnable() {
    InteractText = localizedInteractText.GetLocalizedString();
    AfterInteractText = localizedAfterInteractText.GetLocalizedString();
}

}  // namespace filiz
