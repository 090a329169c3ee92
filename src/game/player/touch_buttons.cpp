#include "game/player/touch_buttons.h"

#include "engine/scene/game_object.h"
#include "game/core/game_manager.h"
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

}  // namespace filiz
