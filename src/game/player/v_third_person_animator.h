#pragma once
// Writes the character's state into its animator's parameters.
#include "game/player/v_third_person_motor.h"

namespace filiz {

/// The animator's parameter names.
struct vAnimatorParameters {
    static constexpr const char* InputHorizontal = "InputHorizontal";
    static constexpr const char* InputVertical = "InputVertical";
    static constexpr const char* InputMagnitude = "InputMagnitude";
    static constexpr const char* IsGrounded = "IsGrounded";
    static constexpr const char* IsStrafing = "IsStrafing";
    static constexpr const char* IsSprinting = "IsSprinting";
    static constexpr const char* GroundDistance = "GroundDistance";
};

class vThirdPersonAnimator : public vThirdPersonMotor {
public:
    /// Caps of the animator's input magnitude.
    static constexpr float walkSpeed = 0.5f;
    static constexpr float runningSpeed = 1.0f;
    static constexpr float sprintSpeed = 1.5f;

    /// The frame step: flags at once, movement values damped.
    virtual void UpdateAnimator();
    virtual void SetAnimatorMoveSpeed(const vMovementSpeed& speed);
};

}  // namespace filiz
