/*
 * Feeds the animator in two halves: SetAnimatorMoveSpeed derives the movement values from
 * moveDirection, and UpdateAnimator writes whatever values were last derived, so the two may run
 * at different rates.
 */
#include "game/player/v_third_person_animator.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace filiz {

void vThirdPersonAnimator::UpdateAnimator() {
    engine::Animator* a = animator.Get();
    if (!a || !a->enabled()) return;
    const vMovementSpeed& speed = CurrentSpeed();
    const float dt = world().time().deltaTime;
    a->SetBool(vAnimatorParameters::IsStrafing, isStrafing);
    a->SetBool(vAnimatorParameters::IsSprinting, isSprinting);
    a->SetBool(vAnimatorParameters::IsGrounded, isGrounded);
    a->SetFloat(vAnimatorParameters::GroundDistance, groundDistance);
    // Written only while strafing; otherwise the parameter keeps its last value.
    if (isStrafing)
        a->SetFloat(vAnimatorParameters::InputHorizontal, stopMove ? 0.0f : horizontalSpeed, speed.animationSmooth, dt);
    a->SetFloat(vAnimatorParameters::InputVertical, stopMove ? 0.0f : verticalSpeed, speed.animationSmooth, dt);
    a->SetFloat(vAnimatorParameters::InputMagnitude, stopMove ? 0.0f : inputMagnitude, speed.animationSmooth, dt);
}

// Local z and x become the blend axes. With m = 1, sprinting gives min(1.5, 1.5) = 1.5 and not
// sprinting gives 1; with walkByDefault the caps drop to 1 and 0.5.
void vThirdPersonAnimator::SetAnimatorMoveSpeed(const vMovementSpeed& speed) {
    const engine::Vec3 local = transform().InverseTransformDirection(moveDirection);
    verticalSpeed = local.z;
    horizontalSpeed = local.x;
    const float m = glm::length(engine::Vec2(verticalSpeed, horizontalSpeed));
    if (speed.walkByDefault) {
        inputMagnitude = std::min(m, isSprinting ? runningSpeed : walkSpeed);
    } else {
        inputMagnitude = std::min(isSprinting ? m + 0.5f : m, isSprinting ? sprintSpeed : runningSpeed);
    }
}

}  // namespace filiz
