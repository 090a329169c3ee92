#include "game/player/step_smoothing.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/player/motion_math.h"
#include "game/player/v_third_person_motor.h"

namespace filiz {

void StepSmoothing::Start() {
    motor_ = gameObject().GetComponent<vThirdPersonMotor>();
}

void StepSmoothing::LateUpdate() {
    engine::Transform* bone = figureRoot.Get();
    vThirdPersonMotor* motor = motor_.Get();
    if (!bone || !motor) return;
    // Where the body is drawn in this frame, between its last two physics poses.
    const float drawn = transform().RenderMatrix()[3].y;
    const float body = transform().position().y;
    const float ground = body - motor->groundDistance;
    // Ground found well above the feet is the edge of a step that the capsule leans on before it climbs; the
    // figure climbs with the body then, rather than hover over the lower floor.
    const bool standing = motor->isGrounded && !motor->isJumping && motor->groundDistance <= maxOffset &&
                          motor->groundDistance >= -maxSink;
    if (!placed_ || !standing) {
        shown_ = drawn;
        speed_ = 0;
        placed_ = true;
    } else {
        shown_ = SmoothDamp(shown_, ground, speed_, smoothTime, world().time().deltaTime);
    }
    Apply(std::clamp(shown_ - drawn, -maxOffset, maxOffset));
}

void StepSmoothing::OnDisable() {
    Apply(0);
    placed_ = false;
}

void StepSmoothing::Apply(float offset) {
    engine::Transform* bone = figureRoot.Get();
    if (!bone) return;
    engine::Vec3 local = bone->localPosition();
    // The animator poses the bone in the physics steps only; when it has not since the last frame, the pose still
    // holds the offset added then.
    if (local.y == written_) local.y -= applied_;
    local.y += offset;
    bone->SetLocalPosition(local);
    applied_ = offset;
    written_ = local.y;
}

}  // namespace filiz
