/*
 * Supplies the prompt of the bath's entry and, on use, switches objects on and off and frees the
 * cursor for pointer play.
 */
#include "game/water/bath/bath_interactable_play.h"

#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/ui_controller.h"

namespace filiz {

// An unset localized string leaves the default text in place.
void Bath_InteractablePlay::OnEnable() {
    if (!InteractionTextLocalized.IsEmpty()) InteractionText = InteractionTextLocalized.GetLocalizedString();
}

void Bath_InteractablePlay::Interact() {
    if (UIController::Instance) UIController::Instance->ShowMessage(InteractionText);
}

void Bath_InteractablePlay::InteractAction(engine::GameObject* player) {
    if (engine::GameObject* area = PlayGround.Get()) area->SetActive(true);
    gameObject().SetActive(false);
    // The player's parent is what gets hidden; a player without a parent stays visible.
    if (player)
        if (engine::Transform* rig = player->transform().parent()) rig->gameObject().SetActive(false);
    engine::Input& input = world().input();
    input.SetCursorLock(engine::CursorLockMode::None);
    input.SetCursorVisible(true);
}

}  // namespace filiz
