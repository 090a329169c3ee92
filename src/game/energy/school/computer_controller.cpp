#include "game/energy/school/computer_controller.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "game/core/ui_controller.h"
#include "game/energy/school/computer_mission_controller.h"

namespace filiz {

void ComputerController::Awake() {
    if (!screenRenderer) screenRenderer = gameObject().GetComponentInChildren<engine::SpriteRenderer>();
    screenRenderer->color = NormalColor;
}

void ComputerController::OnEnable() {
    if (!localizedInteractionText.IsEmpty()) interactionText = localizedInteractionText.GetLocalizedString();
    ComputerMissionController::Instance->Register(*this);
}

void ComputerController::Interact() {
    UIController::Instance->ShowMessage(interactionText);
}

void ComputerController::InteractAction(engine::GameObject* /*player*/) {
    if (isEcoMode) return;
    isEcoMode = true;
    screenRenderer->SetEnabled(false);
    ComputerMissionController::Instance->CheckMission();
}

}  // namespace filiz
