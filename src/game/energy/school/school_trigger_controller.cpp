/*
 * Filters what enters the volume by the "Player" tag and passes the player on to SchoolEnterExit;
 * for an exit, listeners are told after the swap, so they find the exterior already active.
 */
#include "game/energy/school/school_trigger_controller.h"

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "game/energy/school/school_enter_exit.h"

namespace filiz {

void SchoolTriggerController::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    switch (triggerType) {
        case TriggerType::Enter:
            schoolEnterExit->SchoolEnter();
            break;
        case TriggerType::Exit:
            schoolEnterExit->SchoolExit();
            OnExitEvent.Raise();
            break;
    }
}

}  // namespace filiz
