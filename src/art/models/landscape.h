#pragma once
// What lies beyond the play area: low hills and clouds.
#include <cstdint>

#include "engine/render/mesh.h"

namespace filiz {

/// A low, rounded hill on y = 0 of the given radius and height, in bands of greens, with a few trees' worth of
/// darker patches.
[[nodiscard]] engine::Mesh MakeHill(float radius, float height, uint64_t seed);

/// A puffy cloud of 6 to 14 metres across, centred on the origin.
[[nodiscard]] engine::Mesh MakeCloud(uint64_t seed);

}  // namespace filiz
