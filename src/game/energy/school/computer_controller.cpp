#include "game/energy/school/computer_controller.h"

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/core/ui_controller.h"
#include "game/energy/school/computer_mission_controller.h"

namespace filiz {

void ComputerController::Awake() {
    if (!screenRenderer) screenRenderer = gameObject().GetComponentInChildren<engine::SpriteRenderer>();
    screenRenderer->color = NormalColor;
}

void ComputerController::OnEnable() {
    if (!localizedInteractionText.IsEmpty()) interactionText = localizedInteractionText.GetLocalizedString();
    // A computer placed before the mission in the scene is enabled before the mission has woken; it finds the
    // mission itself rather than missing its count.
    ComputerMissionController* mission = ComputerMissionController::Instance.Get();
    if (!mission) mission = world().FindObjectOfType<ComputerMissionController>();
    if (!mission) {
        engine::LogError("{}: the scene has no ComputerMissionController to count this computer.", DebugName());
        return;
    }
    mission->Register(*this);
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
