/*
 * Moves the object toward the target's position plus an offset, in either `Update` or `LateUpdate`
 * as `followLateInFrame` says, and handles wheel zoom in `Update`. The `velocity` field carries
 * the spring's speed from frame to frame.
 */
#include "game/player/smooth_fallow.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/player/motion_math.h"

namespace filiz {

using engine::Vec3;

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
    // Turned after the move, so the object aims from its new position, at the target itself
    // without the offset.
    if (lookAtTarget) transform().LookAt(t->position());
}

void SmoothFallow::Zoom() {
    const float wheel = world().input().GetAxis("Mouse ScrollWheel");
    if (wheel == 0 || !Cam) return;
    // `maxZoomOut` must be at least 2, or `std::clamp` has undefined behaviour.
    Cam->orthographicSize = std::clamp(Cam->orthographicSize + wheel * zoomSpeed, 2.0f, maxZoomOut);
}

}  // namespace filiz
