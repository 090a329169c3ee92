#pragma once
// The terrain's ground as triangles in the terrain's own frame (origin at the corner of least x and z), shared by
// its drawing and its collider so that what the child sees is what it stands on.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "engine/terrain/terrain_data.h"

namespace engine {

/// Local position of heightmap sample (x, z).
[[nodiscard]] Vec3 TerrainSamplePosition(const TerrainData& data, int x, int z);

/// Appends the two triangles of grid cell (x, z) to `indices`, over sample indices z * resolution + x; both face up.
void AppendTerrainCell(std::vector<uint32_t>& indices, int resolution, int x, int z);

/// A fingerprint of the heights, the grid and the size: equal data gives equal ground.
[[nodiscard]] uint64_t TerrainHeightsFingerprint(const TerrainData& data);

/// Mixes a value into a running fingerprint.
[[nodiscard]] uint64_t MixFingerprint(uint64_t h, uint64_t value);

}  // namespace engine

namespace engine {

/// A coarse copy of `mesh` for drawing far away: corners closer than `cellSize` metres are merged, triangles that
/// collapse are dropped, and faces keep their colours with normals made again. Silhouettes survive; detail goes.
[[nodiscard]] Mesh SimplifiedMesh(const Mesh& mesh, float cellSize);

}  // namespace engine
