#include "game/garden/animals/animal_interactable.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/core/ui_controller.h"
#include "game/garden/animals/animal_info_sender.h"
#include "game/garden/animals/animal_mission_controller.h"

namespace filiz {

void AnimalInteractable::OnEnable() {
    if (!LocalInteractText.IsEmpty()) InteractText = LocalInteractText.GetLocalizedString();
    StartRoutine(RegisterLater());
}

void AnimalInteractable::Start() {
    animalInfoSender = gameObject().GetComponent<AnimalInfoSender>();
}

engine::Routine AnimalInteractable::RegisterLater() {
    co_await engine::Seconds(kRegisterDelay);
    AnimalMissionController* mission = AnimalMissionController::instance.Get();
    if (!mission) {
        engine::LogError("{}: no animal mission to register with", DebugName());
        co_return;
    }
    mission->Register(*this);
    mission->CheckMission();
}

void AnimalInteractable::Interact() {
    if (isFinded_) return;
    if (UIController::Instance) UIController::Instance->ShowMessage(InteractText);
}

void AnimalInteractable::InteractAction(engine::GameObject* /*player*/) {
    engine::LogInfo("Animal Interact Action{}", gameObject().name);
    if (isFinded_) return;
    isFinded_ = true;
    // The mission is checked before the card is shown: the last animal hands the quest on first, and its card
    // then takes the place of the newest one.
    AnimalMissionController::instance->CheckMission();
    animalInfoSender->SendInfo();
}

}  // namespace filiz
