/*
 * Drives a close-up view from the keyboard and mouse: A and D slide this object sideways, W and S
 * change the field of view, and the pointer's ray finds what to use. Sliding acts on this
 * component's own transform, whereas zoom and ray go through ViewCamera, which may pick another
 * camera. Enabling it frees the cursor, and nothing here locks it again.
 */
#include "game/water/dishwasher/dishwasher_camera_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/player/interactable.h"
#include "game/water/common/close_up_pointer.h"

namespace filiz {

void DishwasherCameraController::Awake() {
    if (!cam) cam = engine::Camera::main(world());
}

void DishwasherCameraController::OnEnable() {
    engine::Input& input = world().input();
    input.SetCursorLock(engine::CursorLockMode::None);
    input.SetCursorVisible(true);
}

void DishwasherCameraController::Update() {
    // Movement and zoom come first, so the ray is cast after this frame's keys have been applied.
    HandleMovement();
    HandleZoom();
    HandleRaycastAndClick();
}

void DishwasherCameraController::HandleMovement() {
    const engine::Input& input = world().input();
    engine::Transform& self = transform();
    // The limits decide whether a step may start; they do not clamp the position. Past maxX, A
    // stops working but D still leads back.
    const float x = self.localPosition().x;
    engine::Vec3 direction(0);
    // The limits are on the parent's x while the motion follows the camera's own right: the close-up faces the
    // panel with its right along the parent's negative x.
    if (input.GetKey(engine::Key::A) && x < maxX) direction -= engine::kRight;
    if (input.GetKey(engine::Key::D) && x > minX) direction += engine::kRight;
    // The direction is built along the local right and then turned by the object's rotation. A and
    // D held together cancel out between the limits.
    self.Translate(self.TransformDirection(direction * moveSpeed * world().time().deltaTime));
}

void DishwasherCameraController::HandleZoom() {
    engine::Camera* view = ViewCamera(cam, world());
    if (!view) return;
    const engine::Input& input = world().input();
    float fov = view->fieldOfView;
    const float step = zoomSpeed * world().time().deltaTime;
    if (input.GetKey(engine::Key::W)) fov -= step;
    if (input.GetKey(engine::Key::S)) fov += step;
    // Clamping each frame also pulls a field of view that began outside the range back in, even
    // with no key held.
    view->fieldOfView = std::clamp(fov, minFOV, maxFOV);
}

void DishwasherCameraController::HandleRaycastAndClick() {
    const engine::Camera* view = ViewCamera(cam, world());
    if (!view) return;
    engine::Input& input = world().input();
    const engine::Ray ray = view->ScreenPointToRay(input.MousePosition());
    const std::optional<engine::RaycastHit> hit = world().System<engine::PhysicsWorld>().Raycast(
        ray.origin, ray.direction, engine::PhysicsWorld::kUnbounded, interactableLayer);
    if (!hit) return;
    engine::GameObject& target = hit->collider->gameObject();
    IInteractable* usable = target.GetComponent<IInteractable>();
    // A frame with a click runs the action and skips the prompt; other frames over a usable object
    // call Interact again each time, so it must bear repetition.
    if (input.GetMouseButtonDown(0)) {
        if (usable) usable->InteractAction(&gameObject());
        engine::LogInfo("Interacted with: {}", target.name);
    } else if (usable) {
        usable->Interact();
    }
}

}  // namespace filiz
