#pragma once
// A world of bodies that steps, is queried and reports contacts. It knows no game objects: the physics world
// system maps components onto it, and tests drive it directly.
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/physics_types.h"

namespace engine {

class PhysicsScene {
public:
    Vec3 gravity{0, -9.81f, 0};      ///< metres per second squared; read at each step
    bool queriesHitTriggers = true;  ///< what TriggerQuery::UseGlobal means

    PhysicsScene();
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    BodyId CreateBody(const BodyDesc& desc);
    /// Removes a body; its handle goes stale. Contacts with it end without an exit event.
    void DestroyBody(BodyId id);
    [[nodiscard]] bool Exists(BodyId id) const;
    [[nodiscard]] size_t BodyCount() const;

    /// Places a body at once. Seen by the very next query; a dynamic body keeps its velocity.
    void SetPose(BodyId id, const Pose& pose);
    [[nodiscard]] Pose GetPose(BodyId id) const;
    /// The pose at the step before the last one, for drawing between steps.
    [[nodiscard]] Pose PreviousPose(BodyId id) const;
    /// A kinematic body travels to `pose` over the next step and pushes what is in its way; others are placed.
    void MovePose(BodyId id, const Pose& pose);

    /// Replaces the body's shapes, keeping its pose, velocity and contacts.
    void SetShapes(BodyId id, std::span<const BodyShape> shapes);
    void SetKind(BodyId id, BodyKind kind);
    [[nodiscard]] BodyKind Kind(BodyId id) const;
    void SetTrigger(BodyId id, bool trigger);
    [[nodiscard]] bool IsTrigger(BodyId id) const;
    void SetMaterial(BodyId id, const MaterialValues& material);
    [[nodiscard]] const MaterialValues& Material(BodyId id) const;
    void SetLayer(BodyId id, int layer);
    void SetGroup(BodyId id, uint64_t group);
    [[nodiscard]] int Layer(BodyId id) const;
    [[nodiscard]] uint64_t UserData(BodyId id) const;
    [[nodiscard]] uint64_t ShapeUserData(BodyId id, int shapeIndex) const;

    void SetMass(BodyId id, float kilograms);
    [[nodiscard]] float Mass(BodyId id) const;
    void SetDrag(BodyId id, float drag, float angularDrag);
    void SetUseGravity(BodyId id, bool useGravity);
    void SetConstraints(BodyId id, uint32_t constraints);
    [[nodiscard]] Vec3 Velocity(BodyId id) const;
    void SetVelocity(BodyId id, Vec3 metresPerSecond);
    [[nodiscard]] Vec3 AngularVelocity(BodyId id) const;
    void SetAngularVelocity(BodyId id, Vec3 radiansPerSecond);
    void AddForce(BodyId id, Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(BodyId id, Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Wakes a body that has come to rest, so a change around it is felt.
    void WakeUp(BodyId id);
    [[nodiscard]] bool IsSleeping(BodyId id) const;

    /// Whether bodies on layers `a` and `b` meet. All pairs meet at first. Queries use their own layer mask.
    void SetLayersCollide(int a, int b, bool collide);
    [[nodiscard]] bool LayersCollide(int a, int b) const;

    /// Advances the simulation, then takes this step's trigger and collision events.
    void Step(float seconds);
    /// The two halves of a step, for an owner that places bodies in between (triggers that ride on a body).
    void Simulate(float seconds);
    void TakeContacts();
    [[nodiscard]] const std::vector<TriggerEvent>& TriggerEvents() const;
    [[nodiscard]] const std::vector<CollisionEvent>& CollisionEvents() const;

    /// The nearest hit along a ray. A body that the ray starts inside is not hit.
    [[nodiscard]] std::optional<BodyHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                 uint32_t layerMask = kAllLayers,
                                                 TriggerQuery triggers = TriggerQuery::UseGlobal) const;
    /// Every hit along a ray, nearest first.
    [[nodiscard]] std::vector<BodyHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                  uint32_t layerMask = kAllLayers,
                                                  TriggerQuery triggers = TriggerQuery::UseGlobal) const;
    /// The first hit between two points.
    [[nodiscard]] std::optional<BodyHit> Linecast(Vec3 from, Vec3 to, uint32_t layerMask = kAllLayers,
                                                  TriggerQuery triggers = TriggerQuery::UseGlobal) const;
    /// Sweeps a sphere; bodies that it overlaps where it starts are not hit.
    [[nodiscard]] std::optional<BodyHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                    uint32_t layerMask = kAllLayers,
                                                    TriggerQuery triggers = TriggerQuery::UseGlobal) const;
    /// Sweeps a capsule whose cap centres are `point1` and `point2`.
    [[nodiscard]] std::optional<BodyHit> CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                                     float maxDistance, uint32_t layerMask = kAllLayers,
                                                     TriggerQuery triggers = TriggerQuery::UseGlobal) const;
    struct OverlapHit {
        BodyId body;
        int shapeIndex = 0;
    };
    /// Fills `results` with the shapes that overlap a sphere, the nearest first (by the distance from the centre to
    /// each surface), without allocating; returns how many it wrote.
    int OverlapSphere(Vec3 centre, float radius, std::span<OverlapHit> results, uint32_t layerMask = kAllLayers,
                      TriggerQuery triggers = TriggerQuery::UseGlobal) const;

private:
    [[nodiscard]] bool SeesTriggers(TriggerQuery q) const;
    [[nodiscard]] std::vector<BodyHit> CastRay(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                               TriggerQuery triggers, bool all) const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
