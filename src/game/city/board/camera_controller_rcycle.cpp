/*
 * Drags are computed from values captured at the press, not from the previous frame, so rounding
 * and clamping do not add up. Update reads the input first: a press casts a ray and has BeginDrag
 * record the object's world and screen positions, and a release runs EndDrag. DragUpdate moves the
 * object only after that, so the frame of the release no longer moves it. isDragging and
 * targetObject link these steps, while targetInteraction keeps the picked component for the bin
 * check at the end.
 */
#include "game/city/board/camera_controller_rcycle.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/city/board/recycleable_object_interaction.h"

namespace filiz {

void CameraControllerRcycle::Awake() {
    engine::Camera* own = gameObject().GetComponent<engine::Camera>();
    cam = own ? own : engine::Camera::main(world());
}

void CameraControllerRcycle::Update() {
    HandleInput();
    if (isDragging) DragUpdate();
}

// Ends a drag without CheckBin, unlike EndDrag, so the object stays where it was last moved.
void CameraControllerRcycle::ClearTarget() {
    targetObject = {};
    isDragging = false;
}

void CameraControllerRcycle::ExposeMethods(engine::MethodList& methods) {
    methods.Add("ClearTarget", [this] { ClearTarget(); });
}

void CameraControllerRcycle::HandleInput() {
    const engine::Input& input = world().input();
    if (input.GetMouseButtonDown(0) && cam) {
        const engine::Ray ray = cam->ScreenPointToRay(input.MousePosition());
        const std::optional<engine::RaycastHit> hit = world().System<engine::PhysicsWorld>().Raycast(
            ray.origin, ray.direction, engine::PhysicsWorld::kUnbounded, targetLayer);
        if (hit) {
            targetInteraction = hit->transform().gameObject().GetComponent<RecycleableObjectInteraction>();
            if (targetInteraction && targetInteraction->Interactable) {
                targetObject = hit->collider->gameObject();
                BeginDrag();
            }
        }
    }
    if (isDragging && input.GetMouseButtonUp(0)) EndDrag();
}

void CameraControllerRcycle::BeginDrag() {
    if (!targetObject || !cam) return;
    isDragging = true;
    engine::Transform& target = targetObject->transform();
    startTargetWorldPos = target.position();
    const engine::Vec2 mouse = world().input().MousePosition();
    startMousePos = engine::Vec3(mouse, 0);
    startTargetScreenPos = cam->WorldToScreenPoint(startTargetWorldPos);
    if (useLocalPosition) startTargetLocalPos = target.localPosition();
}

void CameraControllerRcycle::DragUpdate() {
    // Losing the object or the camera in mid-drag also ends the drag without a bin check.
    if (!targetObject || !cam) {
        isDragging = false;
        return;
    }
    const engine::Vec2 mouse = world().input().MousePosition();
    // Adding the pointer's movement to the object's own screen position keeps the grab offset:
    // object at x 400, press at 410, pointer now at 450 gives 440. The captured z keeps the depth.
    const engine::Vec3 screen(startTargetScreenPos.x + mouse.x - startMousePos.x,
                              startTargetScreenPos.y + mouse.y - startMousePos.y, startTargetScreenPos.z);
    const engine::Vec3 worldPoint = cam->ScreenToWorldPoint(screen);
    engine::Vec2 delta(worldPoint.x - startTargetWorldPos.x, worldPoint.y - startTargetWorldPos.y);
    const engine::Vec2 sign(invertX ? -1.0f : 1.0f, invertY ? -1.0f : 1.0f);
    engine::Transform& target = targetObject->transform();
    if (!useLocalPosition) {
        // With a start of 2, a delta of 3, panSpeed 1 and invertX set, x becomes 2 - 3 = -1 before
        // clamping.
        const float x = Clamp(startTargetWorldPos.x + sign.x * delta.x * panSpeed, minXY.x, maxXY.x);
        const float y = Clamp(startTargetWorldPos.y + sign.y * delta.y * panSpeed, minXY.y, maxXY.y);
        target.SetPosition({x, y, startTargetWorldPos.z});
        return;
    }
    if (const engine::Transform* parent = target.parent()) {
        // The z difference is included because a rotated parent can turn world z into local x or
        // y.
        const engine::Vec3 moved(delta.x, delta.y, worldPoint.z - startTargetWorldPos.z);
        // A vector, not a point: the parent's rotation and scale apply, its position does not.
        const engine::Vec3 local = engine::Vec3(parent->WorldToLocal() * engine::Vec4(moved, 0));
        delta = engine::Vec2(local.x, local.y);
    }
    // In this mode minXY and maxXY bound the local position, not the world position.
    const float x = Clamp(startTargetLocalPos.x + sign.x * delta.x * panSpeed, minXY.x, maxXY.x);
    const float y = Clamp(startTargetLocalPos.y + sign.y * delta.y * panSpeed, minXY.y, maxXY.y);
    target.SetLocalPosition({x, y, startTargetLocalPos.z});
}

void CameraControllerRcycle::EndDrag() {
    if (RecycleableObjectInteraction* matched = targetInteraction.Get()) matched->CheckBin();
    targetObject = {};
    isDragging = false;
    targetInteraction = {};
}

float CameraControllerRcycle::Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

}  // namespace filiz
