#pragma once
// The ground of a terrain as a static triangle mesh, so that bodies stand on it, rays hit it and the navigation
// bake covers it. It follows the data of the terrain on its object, the run-time copy included.
#include <cstdint>

#include "engine/physics/collider.h"
#include "engine/terrain/terrain_data.h"

namespace engine {

class TerrainCollider final : public Collider {
public:
    /// The data to collide with; none takes the data of the Terrain on this object.
    TerrainDataPtr terrainData;

    TerrainCollider() = default;
    explicit TerrainCollider(TerrainDataPtr data) : terrainData(std::move(data)) {}

    [[nodiscard]] ShapeGeometry Geometry() const override;

private:
    [[nodiscard]] const TerrainData* Source() const;

    mutable const TerrainData* madeFrom_ = nullptr;
    mutable uint64_t madeAtRevision_ = 0;
    mutable uint64_t fingerprint_ = 0;
    mutable TriangleMeshShape triangles_;
};

}  // namespace engine
