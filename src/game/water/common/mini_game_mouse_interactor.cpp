/*
 * Runs a two-state pointer loop: with nothing held, each frame casts a ray to show a prompt and
 * perhaps start a drag; with something held, each frame moves it and watches for the button to
 * come up. StartDrag fixes a plane and a grab offset once, and DragObject reuses both until
 * ReleaseObject, so the camera's later motion changes the ray but not the plane. DragHold takes
 * and gives back the object, while `draggedObject` alone decides which state runs.
 */
#include "game/water/common/mini_game_mouse_interactor.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/ui_controller.h"
#include "game/player/interactable.h"
#include "game/quests/tip_giver.h"
#include "game/water/common/close_up_pointer.h"
#include "game/water/faucet/screw_controller.h"

namespace filiz {

DragPlane DragPlane::Through(engine::Vec3 normal, engine::Vec3 point) {
    // With normal (0,0,-1) and point (0,0,5) the distance is 5; a ray from the origin along +z
    // then gives along -1 and enter 5.
    return DragPlane{normal, -glm::dot(normal, point)};
}

std::optional<float> DragPlane::Raycast(const engine::Ray& ray) const {
    const float along = glm::dot(ray.direction, normal);
    // Keeps the division below from blowing up. A zero normal, which StartDrag can store, also
    // ends here, so such a drag gets no x or y motion.
    if (std::abs(along) < 1e-6f) return std::nullopt;
    const float enter = (-glm::dot(ray.origin, normal) - distance) / along;
    if (enter <= 0) return std::nullopt;
    return enter;
}

void MiniGameMouseInteractor::Awake() {
    if (!cam) cam = engine::Camera::main(world());
}

void MiniGameMouseInteractor::Update() {
    if (!draggedObject) {
        HandleHoverAndClick();
        return;
    }
    DragObject();
    MoveAlongZ();
    // Tested after both moves, so the object takes this frame's pointer position before the hold
    // lets go.
    if (world().input().GetMouseButtonUp(0)) ReleaseObject();
}

void MiniGameMouseInteractor::OnDisable() {
    // A close-up that closes mid-drag leaves the object where it is, with its body as it was.
    ReleaseObject();
}

void MiniGameMouseInteractor::HandleHoverAndClick() {
    const engine::Input& input = world().input();
    // The back button of the close-up may lie over the play area; its press grabs nothing behind it.
    if (PointerOnInterface(world(), input.TouchSupported())) return;
    engine::Camera* view = ViewCamera(cam, world());
    if (!view) return;
    const engine::Ray ray = view->ScreenPointToRay(input.MousePosition());
    const std::optional<engine::RaycastHit> hit = world().System<engine::PhysicsWorld>().Raycast(
        ray.origin, ray.direction, engine::PhysicsWorld::kUnbounded, interactableLayer);
    if (!hit) return;
    engine::GameObject& object = hit->collider->gameObject();
    const bool pressed = input.GetMouseButtonDown(0);
    if (IInteractable* usable = object.GetComponent<IInteractable>()) {
        if (UIController::Instance) UIController::Instance->ShowMessage(usable->GetInteractionText());
        if (!pressed) return;
        StartDrag(object);
        // Runs even when StartDrag refused the object, so a screw that is not loose still gets its
        // action.
        usable->InteractAction(&gameObject());
    } else if (ITipGiver* tip = object.GetComponent<ITipGiver>(); tip && pressed) {
        StartDrag(object);
        tip->CancelTip();
    }
}

void MiniGameMouseInteractor::StartDrag(engine::GameObject& object) {
    ScrewController* screw = object.GetComponent<ScrewController>();
    if (screw && !screw->IsLoose()) return;  // it belongs to its hole
    draggedObject = &object;
    const engine::Vec3 position = object.transform().position();
    initialPosition = position;
    engine::Camera& view = *ViewCamera(cam, world());  // the hover that led here found one
    const engine::Vec3 forward = view.transform().forward();
    const engine::Vec3 normal = glm::length(forward) < 1e-5f ? engine::Vec3(0) : -glm::normalize(forward);
    dragPlane = DragPlane::Through(normal, position);
    dragOffset = engine::Vec3(0);
    const engine::Ray ray = view.ScreenPointToRay(world().input().MousePosition());
    // Keeps the object from jumping to the pointer: grabbed at x 1.8 with its position at 2.0, the
    // offset is 0.2, and a pointer at 3.0 puts it at 3.2, or at 3.0 with LockX.
    if (const std::optional<float> enter = dragPlane.Raycast(ray)) dragOffset = position - ray.GetPoint(*enter);
    hold.Take(object, screw);
}

void MiniGameMouseInteractor::DragObject() {
    engine::Camera* view = ViewCamera(cam, world());
    if (!view) return;
    const engine::Ray ray = view->ScreenPointToRay(world().input().MousePosition());
    const std::optional<float> enter = dragPlane.Raycast(ray);
    if (!enter) return;
    const engine::Vec3 point = ray.GetPoint(*enter);
    engine::Transform& moved = draggedObject->transform();
    const float x = point.x + (LockX ? 0.0f : dragOffset.x);
    const float y = point.y + (LockY && !LockX ? 0.0f : dragOffset.y);
    // Keeps the object's current z rather than the plane's, or the depth added by MoveAlongZ would
    // be lost on the next frame.
    moved.SetPosition({x, y, moved.position().z});
    if (ScrewController* screw = hold.Screw()) screw->MatchRotationWithProximit();
}

void MiniGameMouseInteractor::MoveAlongZ() {
    const float v = world().input().GetAxis("Vertical");
    if (std::abs(v) <= 0.01f) return;
    draggedObject->transform().Translate({0, 0, -v * zMoveSpeed * world().time().deltaTime});
}

void MiniGameMouseInteractor::ReleaseObject() {
    // OnDisable calls this whether or not a drag is running, so an empty hand must pass quietly.
    if (!draggedObject) return;
    hold.Release();
    draggedObject.Reset();
}

}  // namespace filiz
