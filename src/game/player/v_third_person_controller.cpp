/*
 * Decides which speed set, facing and direction apply, and hands the actual movement to the
 * motor's MoveCharacter and RotateToDirection. UpdateMoveDirection turns the smoothed input into
 * moveDirection, which the locomotion, rotation and root-motion steps then read. Sprint, Strafe
 * and Jump only change state that later steps act on.
 */
#include "game/player/v_third_person_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/player/motion_math.h"

namespace filiz {

using engine::Vec3;

void vThirdPersonController::ControlAnimatorRootMotion() {
    if (!enabled()) return;
    if (inputSmooth == Vec3(0) && animator) {
        // Standing still, the clip alone may shift the character.
        const Vec3 p = animator->rootPosition();
        const engine::Quat r = animator->rootRotation();
        if (p != transform().position() || r != transform().rotation()) transform().SetPositionAndRotation(p, r);
    }
    // MoveCharacter is called either here or at the end of ControlLocomotionType, depending on
    // useRootMotion, so the two steps do not both set the velocity.
    if (useRootMotion) MoveCharacter(moveDirection);
}

void vThirdPersonController::ControlLocomotionType() {
    if (lockMovement) return;
    if ((locomotionType == LocomotionType::FreeWithStrafe && !isStrafing) ||
        locomotionType == LocomotionType::OnlyFree) {
        SetControllerMoveSpeed(freeSpeed);
        SetAnimatorMoveSpeed(freeSpeed);
    } else if (locomotionType == LocomotionType::OnlyStrafe ||
               (locomotionType == LocomotionType::FreeWithStrafe && isStrafing)) {
        // In OnlyStrafe this undoes a Strafe toggle at the next step.
        isStrafing = true;
        SetControllerMoveSpeed(strafeSpeed);
        SetAnimatorMoveSpeed(strafeSpeed);
    }
    if (!useRootMotion) MoveCharacter(moveDirection);
}

void vThirdPersonController::ControlRotationType() {
    if (lockRotation) return;
    const vMovementSpeed& speed = CurrentSpeed();
    // Without input the character keeps its facing, unless the current speed set turns it with the
    // camera.
    if (input == Vec3(0) && !speed.rotateWithCamera) return;
    inputSmooth = LerpAtRate(inputSmooth, input, speed.movementSmooth, world().time().deltaTime);
    // A strafing character faces the camera's way, but with sprintOnlyFree a sprint turns it to
    // its move direction instead.
    const bool faceCamera = rotateTarget && ((isStrafing && (!isSprinting || !sprintOnlyFree)) ||
                                             (freeSpeed.rotateWithCamera && input == Vec3(0)));
    RotateToDirection(faceCamera ? rotateTarget->forward() : moveDirection);
}

void vThirdPersonController::UpdateMoveDirection(engine::Transform* referenceTransform) {
    const float dt = world().time().deltaTime;
    if (glm::length(input) <= 0.01f) {
        moveDirection = LerpAtRate(moveDirection, Vec3(0), CurrentSpeed().movementSmooth, dt);
        return;
    }
    if (referenceTransform && !rotateByWorld) {
        // The forward is built from right because a camera without roll keeps its right level at
        // any pitch, so looking down does not shorten it. Right (1, 0, 0) gives forward (0, 0, 1).
        Vec3 right = referenceTransform->right();
        right.y = 0;
        // Right turned a quarter back about world up: the camera's forward on the ground.
        const Vec3 forward = engine::Quat(glm::angleAxis(-90.0f * engine::kDegToRad, engine::kUp)) * right;
        moveDirection = inputSmooth.x * right + inputSmooth.z * forward;
    } else {
        moveDirection = Vec3(inputSmooth.x, 0, inputSmooth.z);
    }
}

void vThirdPersonController::Sprint(bool value) {
    // While strafing, a sprint needs mostly forward motion: forward 0.8 with sideways 0.2 passes,
    // sideways 0.6 does not.
    const bool blockedByStrafe = isStrafing && !strafeSpeed.walkByDefault &&
                                 (horizontalSpeed >= 0.5f || horizontalSpeed <= -0.5f || verticalSpeed <= 0.1f);
    const bool conditions = SquaredLength(input) > 0.1f && isGrounded && !blockedByStrafe;
    if (value && conditions) {
        isSprinting = useContinuousSprint ? !isSprinting : true;
    } else {
        isSprinting = false;
    }
}

void vThirdPersonController::Strafe() {
    isStrafing = !isStrafing;
}

// Only starts the timer and the clip; ControlJumpBehaviour gives the upward speed in the following
// motor steps. Whether a jump is allowed is for the caller to check.
void vThirdPersonController::Jump() {
    jumpCounter = jumpTimer;
    isJumping = true;
    if (!animator) return;
    if (SquaredLength(input) < 0.1f) {
        animator->CrossFade("Jump", 0.1f);
    } else {
        animator->CrossFade("JumpMove", 0.2f);
    }
}

// While forceStop holds, the input component keeps input at zero, so CheckSlopeLimit returns early
// and does not clear stopMove. The animator is updated here so that it hears of the stop at once.
void vThirdPersonController::StopMove() {
    stopMove = true;
    forceStop = true;
    isStrafing = false;
    isSprinting = false;
    input = Vec3(0);
    inputSmooth = Vec3(0);
    moveDirection = Vec3(0);
    UpdateAnimator();
}

}  // namespace filiz
