/*
 * Casts a ray from the camera through the pointer each frame and passes the hit object either a
 * click or a hover. No target is kept between frames, so OnInteractExit is not called from here.
 */
#include "game/player/just_interactor.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "game/player/interactable.h"

namespace filiz {

void JustInteractor::Start() {
    targetCam = engine::Camera::main(world());
}

void JustInteractor::Update() {
    if (!targetCam) return;
    const engine::Input& input = world().input();
    const engine::Ray ray = targetCam->ScreenPointToRay(input.MousePosition());
    const auto hit = world().System<engine::PhysicsWorld>().Raycast(
        ray.origin, ray.direction, engine::PhysicsWorld::kUnbounded, interactableLayer);
    if (!hit || !hit->collider) return;
    // Looked up on the collider's own object; a hit without a usable component there does nothing.
    IInteractable* target = hit->collider->gameObject().GetComponent<IInteractable>();
    if (!target) return;
    if (input.GetMouseButtonDown(0))
        target->InteractAction(&gameObject());
    else
        target->Interact();
}

}  // namespace filiz
