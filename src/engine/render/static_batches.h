#pragma once
// Static items merged into few large meshes, one per material and spatial cell, so that a town of many small
// props costs a handful of draws and is culled cell by cell.
#include <cstdint>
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
    /// Vertices in one batch at most; a full batch starts another in the same cell.
    size_t maxVertices = 1u << 20;
};

/// Merges the opaque static items of `items`; transparent ones and others are left to the caller.
std::vector<StaticBatch> BuildStaticBatches(const std::vector<const DrawItem*>& items,
                                            const StaticBatchSettings& settings = {});

/// A fingerprint of the static set: meshes (and their revisions), placements and materials, in order.
uint64_t StaticSetHash(const std::vector<const DrawItem*>& items);

}  // namespace engine
