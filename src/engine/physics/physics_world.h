#pragma once
// The physics of a world: keeps a physics scene in step with the colliders and rigid bodies of active objects,
// runs the simulation in the frame's physics steps, and tells components of their contacts. Components reach it
// through world().System<PhysicsWorld>().
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/physics_types.h"
#include "engine/scene/world_system.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;
class PhysicsScene;

struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;  ///< metres along the cast
    Collider* collider = nullptr;
    [[nodiscard]] Rigidbody* rigidbody() const;
    /// The hit collider's own transform, also when it is part of a body on a parent.
    [[nodiscard]] Transform& transform() const;
};

struct ContactPoint {
    Vec3 point{0};
    Vec3 normal{0};  ///< from the other collider towards this one
};

/// What a component hears of a solid contact: the other side of it.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  ///< the other collider's, if any
    ContactPoint contact;
    Vec3 relativeVelocity{0};  ///< this side's velocity minus the other's, just before the contact, metres per second
    [[nodiscard]] GameObject& gameObject() const;
    [[nodiscard]] Transform& transform() const;
};

class PhysicsWorld final : public WorldSystem {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    [[nodiscard]] Vec3 gravity() const;
    void SetGravity(Vec3 metresPerSecondSquared);
    /// Whether queries see triggers when they do not say (TriggerQuery::UseGlobal). On at first.
    void SetQueriesHitTriggers(bool hit);
    [[nodiscard]] bool QueriesHitTriggers() const;
    /// Bodies on these two layers pass through each other. Queries filter by their own layer masks.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    [[nodiscard]] bool GetIgnoreLayerCollision(int a, int b) const;

    // Queries. Each first takes in every transform that moved since the last one. Lengths are metres; an
    // unbounded cast reaches 10 km.
    [[nodiscard]] std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kUnbounded,
                                                    uint32_t layerMask = kAllLayers,
                                                    TriggerQuery triggers = TriggerQuery::UseGlobal);
    [[nodiscard]] std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kUnbounded,
                                                     uint32_t layerMask = kAllLayers,
                                                     TriggerQuery triggers = TriggerQuery::UseGlobal);
    [[nodiscard]] std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, uint32_t layerMask = kAllLayers,
                                                     TriggerQuery triggers = TriggerQuery::UseGlobal);
    [[nodiscard]] std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction,
                                                       float maxDistance = kUnbounded, uint32_t layerMask = kAllLayers,
                                                       TriggerQuery triggers = TriggerQuery::UseGlobal);
    [[nodiscard]] std::optional<RaycastHit> CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                                        float maxDistance = kUnbounded, uint32_t layerMask = kAllLayers,
                                                        TriggerQuery triggers = TriggerQuery::UseGlobal);
    /// Writes the colliders that overlap a sphere into `results`, the nearest surface first, allocating nothing;
    /// returns how many.
    int OverlapSphere(Vec3 centre, float radius, std::span<Collider*> results, uint32_t layerMask = kAllLayers,
                      TriggerQuery triggers = TriggerQuery::UseGlobal);

    static constexpr float kUnbounded = 1e30f;

    void FixedStep(FixedPhase phase) override;

    /// The scene underneath, for tests and diagnostics.
    [[nodiscard]] PhysicsScene& scene();

    // Used by the components as they are enabled and disabled.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    /// Takes in what moved or changed since the last sync. `settings` also compares every collider's settings,
    /// which the steps do; queries only look at transforms.
    void Sync(bool settings);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
