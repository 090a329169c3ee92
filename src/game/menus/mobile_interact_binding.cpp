/*
 * Supplies the target lookup and click action for the base binding, reaching the active character
 * through the score keeper.
 */
#include "game/menus/mobile_interact_binding.h"

#include "engine/scene/game_object.h"
#include "game/core/game_manager.h"

namespace filiz {

bool MobileInteractBinding::FindTarget() {
    GameManager* keeper = GameManager::Instance.Get();
    engine::Transform* player = keeper ? keeper->Player.Get() : nullptr;
    // False leaves the button unbound until the next enabling. A character without the checker
    // still binds, but its clicks do nothing.
    if (!player) return false;
    controller = player->gameObject().GetComponent<PlayerInteractableChecker>();
    return true;
}

void MobileInteractBinding::Interact() {
    if (PlayerInteractableChecker* checker = controller.Get()) checker->Interact();
}

}  // namespace filiz
