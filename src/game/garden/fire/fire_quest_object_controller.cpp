/*
 * Carries one fire from being enabled to being put out. Enabling starts a delayed registration
 * with the mission and shows one animal; InteractAction later sets OnInteracted, clears the fire
 * and lets the mission pick the next target. OnInteracted is shared with the mission, which reads
 * it to tell burning fires from finished ones.
 */
#include "game/garden/fire/fire_quest_object_controller.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/core/ui_controller.h"
#include "game/garden/fire/animal_movement.h"
#include "game/garden/fire/forest_fire_mission_controller.h"

namespace filiz {

void FireQuestObjectController::OnEnable() {
    if (!localizedString.IsEmpty()) InteractText = localizedString.GetLocalizedString();
    StartRoutine(RegisterLater());
    ActiveRandomAnimal();
}

void FireQuestObjectController::Start() {
    boxCollider = gameObject().GetComponent<engine::BoxCollider>();
}

engine::Routine FireQuestObjectController::RegisterLater() {
    // The mission is looked up only after the wait, so one that wakes during the delay is still
    // found.
    co_await engine::Seconds(kRegisterDelay);
    ForestFireMissionController* mission = ForestFireMissionController::Instance.Get();
    if (!mission) {
        engine::LogError("{}: no forest-fire mission to register with", DebugName());
        co_return;
    }
    mission->Register(*this);
}

void FireQuestObjectController::ActiveRandomAnimal() {
    if (Animals.empty()) {
        // The fire still burns and can be put out; it just has no one to rescue.
        engine::LogError("{}: the fire has no candidate animals", DebugName());
        return;
    }
    // The result indexes the list directly, so the upper bound has to be exclusive: 3 animals give
    // 0, 1 or 2.
    const int index = world().random().Range(0, static_cast<int>(Animals.size()));
    CurrentAnimal = Animals[static_cast<size_t>(index)];
    if (engine::GameObject* animal = CurrentAnimal.Get()) animal->SetActive(true);
}

void FireQuestObjectController::Interact() {
    if (OnInteracted) return;
    if (UIController::Instance) UIController::Instance->ShowMessage(InteractText);
}

void FireQuestObjectController::InteractAction(engine::GameObject* /*player*/) {
    if (OnInteracted) return;
    // Set before CheckMission, which would otherwise take this fire as still burning and could aim
    // the guide back at it.
    OnInteracted = true;
    ClearFire();
    ForestFireMissionController::Instance->CheckMission();
}

void FireQuestObjectController::ClearFire() {
    if (engine::GameObject* effect = Effect.Get()) effect->SetActive(false);
    if (engine::BoxCollider* box = boxCollider.Get()) box->SetEnabled(false);
    engine::GameObject* animal = CurrentAnimal.Get();
    // With no animal the fire is already out, and the caller still goes on to check the mission.
    if (!animal) return;
    AnimalMovement* movement = animal->GetComponent<AnimalMovement>();
    if (!movement) {
        engine::LogError("{}: the trapped animal {} cannot move", DebugName(), animal->DebugName());
        return;
    }
    movement->GoToTarget(*ForestFireMissionController::Instance->AnimalSafePoint);
}

}  // namespace filiz
