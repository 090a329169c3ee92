/*
 * Collects the computers that register and, on each check, aims the path guide at the first one
 * still on, in order of registration; when none is left, it completes the quest and raises
 * `OnMissionDone`.
 */
#include "game/energy/school/computer_mission_controller.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/energy/school/computer_controller.h"
#include "game/player/path_controller.h"
#include "game/quests/quest_manager.h"

namespace filiz {

engine::Ref<ComputerMissionController> ComputerMissionController::Instance;

void ComputerMissionController::Awake() {
    // A second controller removes itself, so the first one stays the `Instance` that computers
    // look up.
    if (Instance && Instance.Get() != this) {
        world().Destroy(*this);
        return;
    }
    Instance = this;
}

void ComputerMissionController::Register(ComputerController& computer) {
    // Repeats are kept: a computer registering again gets a second entry, which leaves the check's
    // result the same.
    computers.emplace_back(computer);
}

void ComputerMissionController::CheckMission() {
    for (const engine::Ref<ComputerController>& computer : computers) {
        // A computer destroyed with its room is no longer one to switch.
        if (!computer || computer->isEcoMode) continue;
        PathController::Instance->SetNewTarget(&computer->transform());
        return;
    }
    if (!myQuest) {
        engine::LogError("{}: no quest is set, so the mission cannot complete.", DebugName());
        return;
    }
    CompleteQuest(*myQuest);
    OnMissionDone.Raise();
}

}  // namespace filiz
