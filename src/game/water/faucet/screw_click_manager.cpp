#include "game/water/faucet/screw_click_manager.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/water/faucet/screw_controller.h"

namespace filiz {

namespace {

/// The camera taken at wake while it still draws, else the main camera: a close-up's own camera may have come on
/// only after this woke.
engine::Camera* Looking(const engine::Ref<engine::Camera>& taken, engine::World& world) {
    if (engine::Camera* camera = taken.Get(); camera && camera->isActiveAndEnabled()) return camera;
    return engine::Camera::main(world);
}

}  // namespace

void ScrewClickManager::Start() {
    if (!mainCam) mainCam = engine::Camera::main(world());
}

void ScrewClickManager::Update() {
    engine::Input& input = world().input();
    if (!input.GetMouseButtonDown(0)) return;
    const engine::Camera* cam = Looking(mainCam, world());
    if (!cam) return;
    const engine::Ray ray = cam->ScreenPointToRay(input.MousePosition());
    const std::optional<engine::RaycastHit> hit =
        world().System<engine::PhysicsWorld>().Raycast(ray.origin, ray.direction, kRayLength, clickLayer);
    if (!hit) return;
    ScrewController* screw = hit->collider->gameObject().GetComponent<ScrewController>();
    if (screw && !screw->isPlaced) screw->AutoPlace();
}

}  // namespace filiz
