#pragma once
// The meadow's small plants, made to be scattered by the terrain's detail layers: each stands on its origin.
#include <cstdint>

#include "engine/render/mesh.h"

namespace filiz {

/// A clump of two or three wild flowers of mixed colours about 0.35 metres across and 0.3 to 0.5 tall.
[[nodiscard]] engine::Mesh MakeFlowerClump(uint64_t seed);

/// A fern of five to seven arching fronds, about 0.7 metres across and 0.4 tall, for the wood's floor.
[[nodiscard]] engine::Mesh MakeFern(uint64_t seed);

}  // namespace filiz
