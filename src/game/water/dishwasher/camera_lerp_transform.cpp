/*
 * Eases one transform toward another every frame until they nearly meet, then announces the
 * arrival once. SetTarget switches the motion off, so SetNeedBurst(true) has to come after it.
 * Arrival leaves NeedBurst on; OnTargetReached is what holds the object still until either setter
 * clears it.
 */
#include "game/water/dishwasher/camera_lerp_transform.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/core/cursor_keeper.h"

namespace filiz {

void CameraLerpTransform::SetTarget(engine::Transform& target) {
    TargetPoint = target;
    OnTargetReached = false;
    NeedBurst = false;
}

void CameraLerpTransform::SetNeedBurst(bool needBurst) {
    NeedBurst = needBurst;
    OnTargetReached = false;
    ReturnToPlayer = true;
}

void CameraLerpTransform::Update() {
    engine::Transform* point = TargetPoint.Get();
    engine::Transform* moved = TargetObject.Get();
    if (!point || !moved || !NeedBurst) return;
    if (!OnTargetReached) {
        // A share per frame, not per second: the camera settles in the same number of frames at any rate.
        const float share = std::clamp(MovementSpeed, 0.0f, 1.0f);
        engine::Quat to = point->rotation();
        const engine::Quat from = moved->rotation();
        // A quaternion and its negative are the same rotation; flipping the sign makes the blend
        // take the shorter way round.
        if (glm::dot(from, to) < 0) to = -to;
        const float turn = std::clamp(RotationSpeed, 0.0f, 1.0f);
        moved->SetPositionAndRotation(glm::mix(moved->position(), point->position(), share),
                                      glm::normalize(from * (1 - turn) + to * turn));
    }
    // Distance alone decides arrival. At a share of 0.05, one metre shrinks to 0.95, then 0.9025,
    // and falls below 0.01 after 90 frames.
    if (glm::distance(moved->position(), point->position()) < kArrival && !OnTargetReached) {
        engine::LogInfo("{} isimli nesne hedefe ulaştı!", moved->gameObject().name);
        // Set before the event, so a handler that calls SetTarget or SetNeedBurst keeps its own
        // reset.
        OnTargetReached = true;
        if (ReturnToPlayer) {
            if (engine::GameObject* rig = Player.Get()) rig->SetActive(true);
            if (engine::GameObject* field = GameField.Get()) field->SetActive(false);
            CursorKeeper::Of(world()).Settle();
        }
        OnTargetReachedEvent.Raise();
    }
}

}  // namespace filiz
