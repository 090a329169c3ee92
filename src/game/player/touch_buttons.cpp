/*
 * Reads the active character from `GameManager` at each use, so the controls follow a change of
 * character without being told. The sprint button passes its held state to that character's input,
 * while the two visibility rules are checked in `LateUpdate` and call `SetActive` only when the
 * state differs.
 */
#include "game/player/touch_buttons.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "game/core/game_manager.h"
#include "game/player/v_third_person_controller.h"
#include "game/player/v_third_person_input.h"

namespace filiz {

namespace {

vThirdPersonInput* ActiveInput() {
    GameManager* keeper = GameManager::Instance.Get();
    engine::Transform* player = keeper ? keeper->Player.Get() : nullptr;
    return player ? player->gameObject().GetComponent<vThirdPersonInput>() : nullptr;
}

}  // namespace

void MobileSprintHold::OnPointerDown(engine::PointerEventData& /*e*/) {
    Set(true);
}

void MobileSprintHold::OnPointerUp(engine::PointerEventData& /*e*/) {
    Set(false);
}

// A button disabled under the finger may get no pointer-up event, so the hold is ended here, or
// the character could keep sprinting.
void MobileSprintHold::OnDisable() {
    Set(false);
}

void MobileSprintHold::Set(bool held) {
    if (vThirdPersonInput* input = ActiveInput()) input->SetMobileSprint(held);
}

void CharacterButtons::LateUpdate() {
    GameManager* keeper = GameManager::Instance.Get();
    engine::Transform* player = keeper ? keeper->Player.Get() : nullptr;
    const bool shown = player && player->gameObject().activeInHierarchy();
    for (const auto& button : buttons)
        if (engine::GameObject* b = button.Get(); b && b->activeSelf() != shown) b->SetActive(shown);
}

void KeyHintsVisibility::LateUpdate() {
    engine::GameObject* row = hints.Get();
    if (!row) return;
    // A stored mode of 1 counts as touch even where the device reports no touch support.
    const bool touch =
        world().input().TouchSupported() || engine::Prefs::Current().GetInt(vThirdPersonInput::kModeKey, 0) == 1;
    GameManager* keeper = GameManager::Instance.Get();
    engine::Transform* player = keeper ? keeper->Player.Get() : nullptr;
    const auto* controller = player ? player->gameObject().GetComponent<vThirdPersonController>() : nullptr;
    // A character without the controller counts as not free, which hides the hints.
    const bool free = player && player->gameObject().activeInHierarchy() && controller && !controller->forceStop;
    const bool shown = !touch && free;
    if (row->activeSelf() != shown) row->SetActive(shown);
}

}  // namespace filiz
