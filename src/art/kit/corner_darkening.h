#pragma once
// Depth baked into vertex colours when a model is made, so it costs nothing per frame: corners darken towards the
// floor they stand on and into the concave corners where faces close in on them.
#include <vector>

#include "engine/render/mesh.h"

namespace filiz::kit {

struct CornerDarkening {
    /// Height of the floor the model stands on, in its own space (metres).
    float floorHeight = 0.0f;
    /// How far above the floor the darkening fades out (metres); 0 turns it off, for things that do not stand.
    float floorReach = 1.2f;
    /// Brightness kept right at the floor (0 black, 1 unchanged).
    float floorBrightness = 0.72f;
    /// How far a corner looks for faces that close in on it (metres). Longer finds wider corners but costs more:
    /// the bake is about corners × faces within reach.
    float cornerReach = 0.5f;
    /// Brightness kept in a corner that faces hem in from every side.
    float cornerBrightness = 0.45f;
};

/// Darkens the vertex colours of `mesh` in place. Run it once, on the whole model, after its parts are merged.
void BakeCornerDarkening(engine::Mesh& mesh, const CornerDarkening& settings = {});

/// How hemmed in each vertex of `mesh` is, from 0 to 1, looking `reach` metres round it; kept in the bake cache
/// under a hash of the model's shape, so a model made again costs only that hash.
[[nodiscard]] std::vector<float> CornerEnclosures(const engine::Mesh& mesh, float reach);

/// How hemmed in a point on a surface is, from 0 (open) to 1 (closed in), by casting rays across its hemisphere.
[[nodiscard]] float Enclosure(const engine::Mesh& mesh, engine::Vec3 point, engine::Vec3 normal, float reach);

}  // namespace filiz::kit
