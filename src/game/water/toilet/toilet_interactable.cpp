/*
 * Hands control from the walking player to the tank's close-up in one call, each object guarded on
 * its own so that a missing area, rig or path guide does not stop the rest.
 */
#include "game/water/toilet/toilet_interactable.h"

#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/ui_controller.h"
#include "game/player/path_controller.h"

namespace filiz {

void Toilet_Interactable::OnEnable() {
    // Without a localized string, the text already in InteractText stays.
    if (!LocalizedString.IsEmpty()) InteractText = LocalizedString.GetLocalizedString();
}

void Toilet_Interactable::Interact() {
    if (UIController::Instance) UIController::Instance->ShowMessage(InteractText);
}

void Toilet_Interactable::InteractAction(engine::GameObject* player) {
    if (engine::GameObject* area = PlaygroundArea.Get()) area->SetActive(true);
    if (player)
        if (engine::Transform* rig = player->transform().parent()) rig->gameObject().SetActive(false);
    engine::Input& input = world().input();
    input.SetCursorLock(engine::CursorLockMode::None);
    input.SetCursorVisible(true);
    if (PathController* guide = PathController::Instance.Get()) guide->isInMission = true;
}

}  // namespace filiz
