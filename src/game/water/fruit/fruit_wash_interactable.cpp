/*
 * Switches from the walking player to the close-up in one call and offers the fact that this has
 * happened as a named flag.
 */
#include "game/water/fruit/fruit_wash_interactable.h"

#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/ui_controller.h"
#include "game/water/common/water_prompts.h"

namespace filiz {

void FruitWashInteractable::OnEnable() {
    if (!localizedInteractionText.IsEmpty())
        InteractionText =
            water_prompts::ForDevice(localizedInteractionText, world().input().TouchSupported()).GetLocalizedString();
}

void FruitWashInteractable::Interact() {
    if (UIController::Instance) UIController::Instance->ShowMessage(InteractionText);
}

void FruitWashInteractable::InteractAction(engine::GameObject* player) {
    // The close-up's camera comes on first: the tools that wake with the close-up take the main camera then.
    if (PlayableCamera) PlayableCamera->SetActive(true);
    // `player` sits under the rig, so switching off the parent takes both; with no player or no
    // parent the remaining steps still run.
    if (player)
        if (engine::Transform* rig = player->transform().parent()) rig->gameObject().SetActive(false);
    world().input().SetCursorLock(engine::CursorLockMode::None);
    isInteracted = true;
}

void FruitWashInteractable::ListFlagMethods(FlagMethodList& methods) {
    // The lambda keeps a bare `this`: it reads the flag at call time and must not outlive the
    // component.
    methods.Add("IsInteracted", [this] { return IsInteracted(); });
}

}  // namespace filiz
