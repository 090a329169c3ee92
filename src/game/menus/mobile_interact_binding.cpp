#include "game/menus/mobile_interact_binding.h"

#include "engine/scene/game_object.h"
#include "game/core/game_manager.h"

namespace filiz {

void MobileInteractBinding::OnEnable() {
    StartRoutine(Bind());
}

void MobileInteractBinding::OnDisable() {
    click_.Disconnect();
}

engine::Routine MobileInteractBinding::Bind() {
    // The character choice hands the active character to the score keeper during the first frames.
    for (int i = 0; i < 3; ++i) co_await engine::EndOfFrame();
    if (!GameManager::Instance || !GameManager::Instance->Player) co_return;
    controller = GameManager::Instance->Player->gameObject().GetComponent<PlayerInteractableChecker>();
    interact = gameObject().GetComponent<engine::Button>();
    if (!interact || !isActiveAndEnabled()) co_return;
    // One binding at a time, however often the button was enabled and disabled meanwhile.
    click_ = interact->onClick.Connect([this] { Interact(); });
}

void MobileInteractBinding::Interact() {
    if (controller) controller->Interact();
}

}  // namespace filiz
