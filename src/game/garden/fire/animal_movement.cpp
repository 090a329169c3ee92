/*
 * Keeps an animal still until GoToTarget names a place, then lets its navigation agent walk there
 * and deactivates the whole object on arrival.
 */
#include "game/garden/fire/animal_movement.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace filiz {

void AnimalMovement::Start() {
    controller = gameObject().GetComponent<engine::NavMeshAgent>();
    if (engine::NavMeshAgent* agent = controller.Get()) agent->SetEnabled(false);
}

void AnimalMovement::GoToTarget(engine::Transform& target) {
    // The position is read once, so a target that moves later is not followed.
    targetPos = target.position();
    hasTarget_ = true;
    // Start switched the agent off, so it is enabled before it is given a destination.
    controller->SetEnabled(true);
    controller->SetDestination(targetPos);
    controller->isStopped = false;
}

void AnimalMovement::Update() {
    // Until a target is given the animal waits in its fire, wherever that stands.
    if (!hasTarget_) return;
    if (glm::distance(transform().position(), targetPos) > kArrivalDistance) return;
    controller->isStopped = true;
    gameObject().SetActive(false);
}

}  // namespace filiz
