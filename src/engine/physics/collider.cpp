/*
 * Enters colliders into the physics world while they are enabled, and turns a render mesh into the
 * shared triangle data that physics reads.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace engine {

void Collider::OnEnable() {
    world().System<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    if (auto* physics = world().FindSystem<PhysicsWorld>()) physics->Remove(*this);
}

void MeshCollider::SetMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    // Forces a remake even if the new mesh happens to sit at the old one's address with the same
    // revision.
    madeFrom_ = nullptr;
}

ShapeGeometry MeshCollider::Geometry() const {
    if (!mesh_) return TriangleMeshShape{};
    if (madeFrom_ != mesh_.get() || madeAtRevision_ != mesh_->revision) {
        auto points = std::make_shared<std::vector<Vec3>>();
        points->reserve(mesh_->vertices.size());
        for (const Vertex& v : mesh_->vertices) points->push_back(v.position);
        // Fresh vectors are made instead of editing the shared ones, so shapes handed out earlier
        // keep their points.
        triangles_.vertices = std::move(points);
        triangles_.indices = std::make_shared<std::vector<uint32_t>>(mesh_->indices);
        madeFrom_ = mesh_.get();
        madeAtRevision_ = mesh_->revision;
    }
    return triangles_;
}

}  // namespace engine
