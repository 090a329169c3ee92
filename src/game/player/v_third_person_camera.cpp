/*
 * Keeps a hidden pivot on the followed character and places the camera along a direction built
 * from the pivot's axes. RotateCamera only stores the wanted angles; CameraMovement, run from
 * FixedUpdate, turns the pivot toward them, probes for obstacles and then moves the camera. Init
 * must have made the pivot before any movement happens. The distance and the pivot height carry
 * over from step to step, which is what makes the motion smooth.
 */
#include "game/player/v_third_person_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/player/motion_math.h"

namespace filiz {

using engine::Vec3;

namespace vExtensions {

// 725 is two turns too many by ceil(365 / 360), so it becomes 5; -725 becomes -5. The limits apply
// only after that.
float ClampAngle(float angle, float min, float max) {
    // Whole turns until within ±360, taken at once so that any angle ends in one step.
    if (angle > 360.0f) angle -= 360.0f * std::ceil((angle - 360.0f) / 360.0f);
    if (angle < -360.0f) angle += 360.0f * std::ceil((-360.0f - angle) / 360.0f);
    return std::clamp(angle, min, max);
}

// The field of view is taken as vertical, and the aspect widens it sideways. At 60 degrees and a
// near plane of 0.3, h is about 0.17; a margin of 0.1 makes the rectangle a tenth larger in both
// directions.
ClipPlanePoints NearClipPlanePoints(const engine::Camera& camera, Vec3 pos, float margin) {
    const engine::Transform& t = camera.transform();
    const float n = camera.nearClipPlane;
    const float half = std::tan(camera.fieldOfView * 0.5f * engine::kDegToRad);
    const float h = n * half * (1 + margin);
    const float w = n * half * camera.aspect() * (1 + margin);
    const Vec3 right = t.right(), up = t.up(), fwd = t.forward() * n;
    ClipPlanePoints p;
    p.LowerRight = pos + right * w - up * h + fwd;
    p.LowerLeft = pos - right * w - up * h + fwd;
    p.UpperRight = pos + right * w + up * h + fwd;
    p.UpperLeft = pos - right * w + up * h + fwd;
    return p;
}

}  // namespace vExtensions

void vThirdPersonCamera::Start() {
    // It moves in physics steps; drawn between them it does not judder at high frame rates.
    transform().SetInterpolated(true);
    Init();
}

// The pivot is an object of its own, not a child of the camera, so it has to be destroyed here or
// it would stay in the world.
void vThirdPersonCamera::OnDestroy() {
    if (engine::Transform* pivot = targetLookAt.Get()) world().Destroy(pivot->gameObject());
}

// Starts following from scratch: angles come from the target's pose, and distance and height are
// reset without smoothing. Without a target nothing changes, not even the cursor lock.
void vThirdPersonCamera::Init() {
    engine::Transform* t = target.Get();
    if (!t) return;
    currentTarget = t;
    currentTargetPos = t->position() + engine::kUp * offSetPlayerPivot;
    // A new pivot each time; the one before it is no longer followed.
    if (engine::Transform* old = targetLookAt.Get()) world().Destroy(old->gameObject());
    engine::GameObject& pivot = world().CreateObject("targetLookAt");
    pivot.transform().SetPositionAndRotation(t->position(), t->rotation());
    targetLookAt = &pivot.transform();
    const Vec3 euler = t->eulerAngles();
    mouseY = euler.x;
    mouseX = euler.y;
    distance = defaultDistance;
    currentHeight = height;
    world().input().SetCursorLock(lockState == CursorStartState::Locked ? engine::CursorLockMode::Locked
                                                                        : engine::CursorLockMode::None);
}

// With null, Init returns at once and FixedUpdate then finds no target, so the camera stays where
// it is.
void vThirdPersonCamera::SetMainTarget(engine::Transform* newTarget) {
    target = newTarget;
    currentTarget = newTarget;
    if (newTarget) {
        const Vec3 euler = newTarget->eulerAngles();
        mouseY = euler.x;
        mouseX = euler.y;
    }
    Init();
}

// Switches only the followed point; angles, distance and pivot carry on, so the view is not reset
// as in SetMainTarget. Null goes back to the main target.
void vThirdPersonCamera::SetTarget(engine::Transform* newTarget) {
    currentTarget = newTarget ? newTarget : target.Get();
}

void vThirdPersonCamera::SetLockMode(bool state) {
    world().input().SetCursorLock(state ? engine::CursorLockMode::Locked : engine::CursorLockMode::None);
}

void vThirdPersonCamera::RotateCamera(float x, float y) {
    mouseX += x * xMouseSensitivity;
    // Subtracted, so positive look input lowers the pitch and the view tilts up.
    mouseY -= y * yMouseSensitivity;
    if (lockCamera) {
        if (engine::Transform* t = currentTarget.Get()) {
            const Vec3 euler = t->root().localEulerAngles();
            mouseY = euler.x;
            mouseX = euler.y;
        }
        return;
    }
    mouseY = vExtensions::ClampAngle(mouseY, yMinLimit, yMaxLimit);
    // With limits of ±360, 362 becomes 2. The pivot does not spin back through the jump, because
    // CameraMovement blends rotations, not angles, and both values give the same one.
    mouseX = vExtensions::ClampAngle(mouseX, xMinLimit, xMaxLimit);
}

void vThirdPersonCamera::FixedUpdate() {
    // CameraMovement dereferences the pivot and the current target unchecked; this is its guard.
    if (!target || !targetLookAt || !currentTarget) return;
    CameraMovement(world().time().deltaTime);
}

bool vThirdPersonCamera::CullingRayCast(Vec3 from, const ClipPlanePoints& to, float length, float& hitDistance) {
    engine::PhysicsWorld& physics = world().System<engine::PhysicsWorld>();
    const Vec3 corners[] = {to.LowerLeft, to.LowerRight, to.UpperLeft, to.UpperRight};
    bool any = false, last = false;
    for (const Vec3& corner : corners) {
        // Trigger volumes are areas, not walls: they never pull the camera in.
        const auto hit = physics.Raycast(from, corner - from, length, cullingLayerv2, engine::TriggerQuery::Ignore);
        last = hit.has_value();
        if (!hit) continue;
        // The first hit replaces the value left from before and later hits can only lower it: 2.0
        // then 1.2 then 1.5 leaves 1.2. With no hit the old value stays.
        cullingDistance = any ? std::min(cullingDistance, hit->distance) : hit->distance;
        any = true;
        hitDistance = hit->distance;
    }
    return last;
}

void vThirdPersonCamera::CameraMovement(float dt) {
    engine::Transform& pivot = *targetLookAt;
    // The factor is clamped so that a long step cannot overshoot. At rate 10 and a step of 0.02 it
    // is 0.2: a distance of 1.5 heading for 2.5 becomes 1.7.
    distance = std::lerp(distance, defaultDistance, std::clamp(smoothFollow * dt, 0.0f, 1.0f));
    cullingDistance = std::lerp(cullingDistance, distance, std::clamp(dt, 0.0f, 1.0f));
    const Vec3 pivotForward = pivot.forward(), pivotRight = pivot.right();
    // Normalized, so rightOffset swings the camera to the side without adding to the distance.
    const Vec3 dir = SafeNormalize(forward * pivotForward + rightOffset * pivotRight);

    const Vec3 p = currentTarget->position() + engine::kUp * offSetPlayerPivot;
    currentTargetPos = p;
    desired_cPos = p + engine::kUp * height;
    current_cPos = p + engine::kUp * currentHeight;

    if (!_camera) _camera = engine::Camera::main(world());
    engine::Camera* cam = _camera.Get();
    if (!cam) return;
    const ClipPlanePoints currentPoints =
        vExtensions::NearClipPlanePoints(*cam, current_cPos + dir * distance, clipPlaneMargin);
    const ClipPlanePoints wantedPoints =
        vExtensions::NearClipPlanePoints(*cam, desired_cPos + dir * distance, clipPlaneMargin);

    engine::PhysicsWorld& physics = world().System<engine::PhysicsWorld>();
    if (auto roof = physics.SphereCast(p, checkHeightRadius, engine::kUp, cullingHeight + 0.2f, cullingLayerv2,
                                       engine::TriggerQuery::Ignore)) {
        const float t = std::clamp((roof->distance - 0.2f - height) / (cullingHeight - height), 0.0f, 1.0f);
        cullingHeight = height + (cullingHeight - height) * t;
    }

    float hitDistance = 0;
    if (CullingRayCast(desired_cPos, wantedPoints, distance + 0.2f, hitDistance)) {
        distance = hitDistance - 0.2f;
        if (distance < defaultDistance) {
            // Near an obstacle the pivot sinks from height toward cullingHeight. With
            // cullingMinDist 0.1, a hit at 0.15 gives t = 0.5, halfway between the two; from 0.2
            // on it is the full height.
            const float t = std::clamp((hitDistance - cullingMinDist) / cullingMinDist, 0.0f, 1.0f);
            currentHeight = cullingHeight + (height - cullingHeight) * t;
            current_cPos = currentTargetPos + engine::kUp * currentHeight;
        }
    } else {
        currentHeight = height;
    }
    if (CullingRayCast(current_cPos, currentPoints, distance, hitDistance))
        distance = std::clamp(cullingDistance, 0.0f, defaultDistance);

    // The sideways part equals the camera's own sideways shift, so the two cancel and the view
    // runs parallel to the pivot's forward, leaving the character off centre when rightOffset is
    // set.
    const Vec3 lookPoint = current_cPos + pivotForward * 2.0f + pivotRight * glm::dot(dir * distance, pivotRight);
    const engine::Quat wanted = engine::EulerToQuat(Vec3(mouseY, mouseX, 0));
    // The pivot's axes were read at the top, so this turn shows in the camera's position from the
    // next step on.
    pivot.SetPositionAndRotation(
        current_cPos, glm::slerp(pivot.rotation(), wanted, std::clamp(smoothCameraRotation * dt, 0.0f, 1.0f)));
    transform().SetPosition(current_cPos + dir * distance);
    transform().LookAt(lookPoint, engine::kUp);
}

void vThirdPersonCamera::ExposeMethods(engine::MethodList& methods) {
    // An int argument other than 0 locks the cursor; 0 or an argument of another type frees it.
    methods.Add("SetLockMode", [this](const engine::MethodArg& arg) {
        const int* on = std::get_if<int>(&arg);
        SetLockMode(on && *on != 0);
    });
}

}  // namespace filiz
