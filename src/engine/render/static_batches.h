#pragma once
// Static items merged into few large meshes, one per material and spatial cell, so that a town of many small
// props costs a handful of draws and is culled cell by cell.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/render_frame.h"

namespace engine {

struct StaticBatch {
    Mesh mesh;  ///< in world space, with the material's tint already multiplied into the vertex colours
    Bounds bounds;
    MaterialParams material;  ///< tint is white: it lives in the vertices
    uint8_t layer = 0;
    float cullDistance = 0;  ///< shared by every item in the batch
};

struct StaticBatchSettings {
    float cellSize = 24;  ///< metres; smaller cells cull more tightly but cost more draws
    /// Vertices in one batch at most; a full batch starts another in the same cell. Up to 65,536 a batch's
    /// triangles are drawn with 16-bit indices, half the memory of 32-bit ones.
    size_t maxVertices = 1u << 16;
};

/// Merges the opaque static items of `items` (transparent ones are left to the caller) and hands each batch to
/// `take` as soon as it is made, in a fixed order for a given set. Only one batch's vertices are held at a time:
/// a town's whole static set in world space would be a hundred megabytes at once.
void ForEachStaticBatch(const std::vector<const DrawItem*>& items, const StaticBatchSettings& settings,
                        const std::function<void(StaticBatch&&)>& take);

/// A fingerprint of the static set: meshes (and their revisions), placements and materials, in order.
uint64_t StaticSetHash(const std::vector<const DrawItem*>& items);

}  // namespace engine
