#include "game/player/smooth_fallow.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace filiz {

using engine::Vec3;

namespace {

/// A critically damped spring toward `target` that settles in about `smoothTime` seconds.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt) {
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 change = current - target;
    const Vec3 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    Vec3 result = target + (change + temp) * decay;
    // Never overshoot the target.
    if (glm::dot(target - current, result - target) > 0) {
        result = target;
        velocity = Vec3(0);
    }
    return result;
}

}  // namespace

void SmoothFallow::SetOffsets(float x, float y, float z) {
    offsetX = x;
    offsetY = y;
    offsetZ = z;
}

Vec3 SmoothFallow::GetFollowPoint() const {
    if (engine::Transform* t = target.Get()) return t->position() + Vec3(offsetX, offsetY, offsetZ);
    return transform().position();
}

void SmoothFallow::Start() {
    Cam = gameObject().GetComponent<engine::Camera>();
}

void SmoothFallow::Update() {
    if (!followLateInFrame) Follow();
    if (ScroolToZoom) Zoom();
}

void SmoothFallow::LateUpdate() {
    if (followLateInFrame) Follow();
}

void SmoothFallow::Follow() {
    engine::Transform* t = target.Get();
    if (!t) return;
    const float dt = world().time().deltaTime;
    transform().SetPosition(
        SmoothDamp(transform().position(), GetFollowPoint(), velocity, std::max(smoothTime, 0.0001f), dt));
    if (lookAtTarget) transform().LookAt(t->position());
}

void SmoothFallow::Zoom() {
    const float wheel = world().input().GetAxis("Mouse ScrollWheel");
    if (wheel == 0 || !Cam) return;
    Cam->orthographicSize = std::clamp(Cam->orthographicSize + wheel * zoomSpeed, 2.0f, maxZoomOut);
}

}  // namespace filiz
