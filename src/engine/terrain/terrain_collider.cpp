/*
 * Builds the collision mesh for a terrain's heights, two triangles per grid cell, and keeps it
 * until the heights change. Geometry asks Source for the data, where the collider's own data wins
 * over that of the Terrain beside it. A cheap test of pointer and revision comes first, and a hash
 * over every height only when that fails.
 */
#include "engine/terrain/terrain_collider.h"

#include "engine/scene/game_object.h"
#include "engine/terrain/terrain.h"
#include "engine/terrain/terrain_mesh.h"

namespace engine {

const TerrainData* TerrainCollider::Source() const {
    if (terrainData) return terrainData.get();
    const Terrain* terrain = gameObject().GetComponent<Terrain>();
    return terrain ? terrain->terrainData().get() : nullptr;
}

ShapeGeometry TerrainCollider::Geometry() const {
    const TerrainData* data = Source();
    if (!data || data->heightmapResolution() < TerrainData::kMinHeightmapResolution) return TriangleMeshShape{};
    if (data == madeFrom_ && data->heightsRevision() == madeAtRevision_) return triangles_;
    // A copy with the same heights keeps the shape, so switching to a run-time copy does not remake the body.
    const uint64_t fingerprint = TerrainHeightsFingerprint(*data);
    madeFrom_ = data;
    madeAtRevision_ = data->heightsRevision();
    // Pointer and revision are noted above even when the shape is kept, so the next call skips the
    // hash. Null vertices mean no mesh was made yet.
    if (triangles_.vertices && fingerprint == fingerprint_) return triangles_;
    fingerprint_ = fingerprint;
    const int n = data->heightmapResolution();
    auto points = std::make_shared<std::vector<Vec3>>();
    points->reserve(static_cast<size_t>(n) * n);
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) points->push_back(TerrainSamplePosition(*data, x, z));
    auto indices = std::make_shared<std::vector<uint32_t>>();
    indices->reserve(static_cast<size_t>(n - 1) * (n - 1) * 6);
    for (int z = 0; z + 1 < n; ++z)
        for (int x = 0; x + 1 < n; ++x) AppendTerrainCell(*indices, n, x, z);
    triangles_.vertices = std::move(points);
    triangles_.indices = std::move(indices);
    return triangles_;
}

}  // namespace engine
