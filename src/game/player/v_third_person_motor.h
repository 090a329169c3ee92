#pragma once
// The walking character's body: finds the ground, keeps it off slopes that are too steep, pushes a jump, steers in
// the air, and moves and turns its rigid body. The animator layer and the controller build on it.
#include <memory>

#include "engine/core/math.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class CapsuleCollider;
class Rigidbody;
struct PhysicMaterial;
}  // namespace engine

namespace filiz {

class vThirdPersonMotor : public engine::Component {
public:
    enum class LocomotionType { FreeWithStrafe = 0, OnlyStrafe = 1, OnlyFree = 2 };

    /// One set of speeds and rates; the motor keeps one for free movement and one for strafing.
    struct vMovementSpeed {
        float movementSmooth = 6;       ///< per second: how fast input, move direction and speed follow
        float animationSmooth = 0.2f;   ///< seconds of damping of the animator's movement values
        float rotationSpeed = 16;       ///< radians per second
        bool walkByDefault = false;     ///< walk, and run when sprinting, instead of run and sprint
        bool rotateWithCamera = false;  ///< keep turning with the camera while there is no input
        float walkSpeed = 2;            ///< metres per second
        float runningSpeed = 4;         ///< metres per second
        float sprintSpeed = 6;          ///< metres per second
    };

    // Settings.
    bool useRootMotion = false;       ///< move by the clip's root travel instead of by body velocity
    bool rotateByWorld = false;       ///< input axes are world axes instead of camera-relative
    bool useContinuousSprint = true;  ///< each sprint request toggles sprinting
    bool sprintOnlyFree = true;       ///< while strafing and sprinting, turn toward the move direction
    LocomotionType locomotionType = LocomotionType::FreeWithStrafe;
    vMovementSpeed freeSpeed;
    vMovementSpeed strafeSpeed;
    bool jumpWithRigidbodyForce = false;  ///< in the air, push the body instead of steering its velocity
    bool jumpAndRotate = true;            ///< turning is allowed off the ground
    float jumpTimer = 0.3f;               ///< seconds of upward push of one jump
    float jumpHeight = 4;                 ///< metres per second held upward during the push
    float airSpeed = 5;                   ///< metres per second in the air
    float airSmooth = 6;                  ///< per second
    float extraGravity = -10;             ///< metres per second, added downward each second
    uint32_t groundLayer = 1u << 0;       ///< layers that count as ground
    float groundMinDistance = 0.25f;      ///< metres: at or below, grounded
    float groundMaxDistance = 0.5f;       ///< metres: at or above, airborne
    float slopeLimit = 75;                ///< degrees: steepest walkable ground

    // Parts, taken at Init.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::CapsuleCollider> _capsuleCollider;
    std::shared_ptr<engine::PhysicMaterial> frictionPhysics;
    std::shared_ptr<engine::PhysicMaterial> maxFrictionPhysics;
    std::shared_ptr<engine::PhysicMaterial> slippyPhysics;

    // State.
    bool isJumping = false;
    bool isGrounded = false;
    bool isSprinting = false;
    bool stopMove = false;   ///< blocked by a slope too steep to walk
    bool forceStop = false;  ///< move input frozen by a menu or a mission
    bool isStrafing = false;
    float inputMagnitude = 0;   ///< animator value
    float verticalSpeed = 0;    ///< move direction along the character's forward
    float horizontalSpeed = 0;  ///< move direction along the character's right
    float moveSpeed = 0;        ///< metres per second, current body speed
    float colliderHeight = 0;   ///< metres
    float jumpCounter = 0;      ///< seconds left of the jump push
    float groundDistance = 0;   ///< metres from the body's origin down to the ground, to 2 decimals
    engine::RaycastHit groundHit;
    bool lockMovement = false;
    bool lockRotation = false;
    engine::Ref<engine::Transform> rotateTarget;  ///< the camera whose forward is used for turning
    engine::Vec3 input{0};                        ///< raw move input: x sideways, z forward
    engine::Vec3 inputSmooth{0};
    engine::Vec3 moveDirection{0};  ///< in the world

    /// Takes the animator, body and capsule, and makes the three surfaces. Called once by the input component.
    void Init();

    /// The physics step: ground, slope, jump push, air control.
    virtual void UpdateMotor();
    virtual void SetControllerMoveSpeed(const vMovementSpeed& speed);
    virtual void MoveCharacter(engine::Vec3 direction);
    virtual void CheckSlopeLimit();
    virtual void RotateToPosition(engine::Vec3 position);
    virtual void RotateToDirection(engine::Vec3 direction);
    virtual void RotateToDirection(engine::Vec3 direction, float rotationSpeed);
    virtual void ControlJumpBehaviour();
    virtual void AirControl();
    [[nodiscard]] virtual bool jumpFwdCondition();
    virtual void CheckGround();
    virtual void ControlMaterialPhysics();
    virtual void CheckGroundDistance();
    /// Degrees between the ground under the character and world up.
    [[nodiscard]] virtual float GroundAngle() const;
    [[nodiscard]] virtual float GroundAngleFromDirection() const;

protected:
    /// The speed set in use: strafing's while strafing, else free movement's.
    [[nodiscard]] const vMovementSpeed& CurrentSpeed() const { return isStrafing ? strafeSpeed : freeSpeed; }
    /// Length of the step being run: the physics step inside physics steps, else the frame's.
    [[nodiscard]] float StepTime() const;
    [[nodiscard]] engine::PhysicsWorld& Physics() const;
};

}  // namespace filiz
