#pragma once
// The shapes that the physics world gives to objects. A collider without a rigid body among its object and
// parents is static: it may be moved by hand and is seen where it is by the next query. Solid colliders under a
// rigid body become that body's shape; a trigger under one rides along with it.
#include <memory>

#include "engine/physics/physic_material.h"
#include "engine/physics/physics_types.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;

class Collider : public Component {
public:
    bool isTrigger = false;                    ///< reports overlaps and pushes nothing
    Vec3 center{0};                            ///< in the object's own frame, before its scale
    std::shared_ptr<PhysicMaterial> material;  ///< none: the default surface (friction 0.6, no bounce)

    /// The enabled rigid body that moves this collider, if any.
    [[nodiscard]] Rigidbody* attachedRigidbody() const { return attached_; }
    /// The shape in the object's own frame, before scale.
    [[nodiscard]] virtual ShapeGeometry Geometry() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    Rigidbody* attached_ = nullptr;
    BodyId body_;                    // its own body: without a rigid body, or a trigger on one
    const Transform* tf_ = nullptr;  // kept at hand: every query looks at every collider's transform
    uint64_t seenVersion_ = 0;
    struct Applied {
        uint64_t version = 0;  // of the transform, when the scale below was read
        ShapeGeometry geometry;
        Vec3 center{0};
        Vec3 scale{1};
        bool trigger = false;
        int layer = 0;
        MaterialValues material;
    } applied_;
    bool registered_ = false;
};

class BoxCollider final : public Collider {
public:
    Vec3 size{1};  ///< edge lengths, metres before scale

    BoxCollider() = default;
    explicit BoxCollider(Vec3 boxSize, Vec3 boxCenter = Vec3(0)) : size(boxSize) { center = boxCenter; }
    [[nodiscard]] ShapeGeometry Geometry() const override { return BoxShape{size}; }
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;  ///< metres before scale

    SphereCollider() = default;
    explicit SphereCollider(float sphereRadius, Vec3 sphereCenter = Vec3(0)) : radius(sphereRadius) {
        center = sphereCenter;
    }
    [[nodiscard]] ShapeGeometry Geometry() const override { return SphereShape{radius}; }
};

class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;  ///< metres before scale
    float height = 2.0f;  ///< full length with both caps
    int direction = 1;    ///< its axis: 0 x, 1 y, 2 z

    CapsuleCollider() = default;
    CapsuleCollider(float capsuleRadius, float capsuleHeight, Vec3 capsuleCenter = Vec3(0))
        : radius(capsuleRadius), height(capsuleHeight) {
        center = capsuleCenter;
    }
    [[nodiscard]] ShapeGeometry Geometry() const override { return CapsuleShape{radius, height, direction}; }
};

/// Triangles for floors, walls and terrain; static only (under a rigid body it is made kinematic, with a warning).
class MeshCollider final : public Collider {
public:
    MeshCollider() = default;
    explicit MeshCollider(MeshPtr mesh) { SetMesh(std::move(mesh)); }

    void SetMesh(MeshPtr mesh);
    [[nodiscard]] const MeshPtr& mesh() const { return mesh_; }
    [[nodiscard]] ShapeGeometry Geometry() const override;

private:
    MeshPtr mesh_;
    // The mesh's points in the form the physics scene shares, remade when the mesh is edited.
    mutable const Mesh* madeFrom_ = nullptr;
    mutable uint32_t madeAtRevision_ = 0;
    mutable TriangleMeshShape triangles_;
};

}  // namespace engine
