/*
 * Finds the active character's input through the score keeper when binding, then passes each click
 * on as a jump request.
 */
#include "game/menus/mobile_jump_bind.h"

#include "engine/scene/game_object.h"
#include "game/core/game_manager.h"
#include "game/player/v_third_person_input.h"

namespace filiz {

bool MobileJumpBind::FindTarget() {
    GameManager* keeper = GameManager::Instance.Get();
    engine::Transform* player = keeper ? keeper->Player.Get() : nullptr;
    if (!player) return false;
    // May come back empty: the button is bound all the same, and Jump then ignores the click.
    controller = player->gameObject().GetComponent<vThirdPersonInput>();
    return true;
}

void MobileJumpBind::Jump() {
    if (vThirdPersonInput* input = controller.Get()) input->MobileJumpPush();
}

}  // namespace filiz
