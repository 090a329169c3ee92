/*
 * Turns a mouse press into a ray through the view camera and starts the placement of the screw it
 * hits.
 */
#include "game/water/faucet/screw_click_manager.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/water/common/close_up_pointer.h"
#include "game/water/faucet/screw_controller.h"

namespace filiz {

void ScrewClickManager::Start() {
    if (!mainCam) mainCam = engine::Camera::main(world());
}

void ScrewClickManager::Update() {
    engine::Input& input = world().input();
    if (!input.GetMouseButtonDown(0)) return;
    const engine::Camera* cam = ViewCamera(mainCam, world());
    if (!cam) return;
    const engine::Ray ray = cam->ScreenPointToRay(input.MousePosition());
    const std::optional<engine::RaycastHit> hit =
        world().System<engine::PhysicsWorld>().Raycast(ray.origin, ray.direction, kRayLength, clickLayer);
    if (!hit) return;
    ScrewController* screw = hit->collider->gameObject().GetComponent<ScrewController>();
    // A screw still on its way passes this test, since isPlaced is set only at the end; AutoPlace
    // itself turns it away by isPlacing.
    if (screw && !screw->isPlaced) screw->AutoPlace();
}

}  // namespace filiz
