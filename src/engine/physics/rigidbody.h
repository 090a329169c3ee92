#pragma once
#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;
class PhysicsWorld;

/// Puts its object under the simulation: gravity, forces and contacts move it, and the physics world writes the
/// result into the transform after each step. The solid colliders on its object and on children without a body
/// of their own make its shape. Settings below are read at each physics step and before each query.
class Rigidbody final : public Component {
public:
    float mass = 1.0f;          ///< kilograms
    float drag = 0.0f;          ///< per second: speed falls as e^(-drag t)
    float angularDrag = 0.05f;  ///< per second, as drag
    bool useGravity = true;
    bool isKinematic = false;            ///< moved only by MovePosition or by its transform; pushes others aside
    uint32_t constraints = kFreezeNone;  ///< BodyConstraint bits
    bool interpolate = true;             ///< drawn between physics steps, so it does not judder at high frame rates

    [[nodiscard]] Vec3 velocity() const;
    void SetVelocity(Vec3 metresPerSecond);
    [[nodiscard]] Vec3 angularVelocity() const;
    void SetAngularVelocity(Vec3 radiansPerSecond);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// A kinematic body travels there over the next step, pushing what is in its way; a dynamic one is placed.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);
    /// The body's pose as the simulation has it.
    [[nodiscard]] Vec3 position() const;
    [[nodiscard]] Quat rotation() const;
    void WakeUp();
    [[nodiscard]] bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    [[nodiscard]] PhysicsWorld* Physics() const;

    BodyId body_;
    uint64_t seenVersion_ = 0;
    bool shapesDirty_ = true;
    std::vector<Collider*> colliders_;  // solid colliders that make its shape
    struct Applied {
        float mass = 0, drag = 0, angularDrag = 0;
        bool useGravity = true, isKinematic = false;
        uint32_t constraints = 0;
        int layer = 0;
        MaterialValues material;
    } applied_;
    bool registered_ = false;
};

}  // namespace engine
