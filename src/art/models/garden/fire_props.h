#pragma once
// What a forest fire leaves on the ground and burns on: a heap of fallen branches, charred at the ends, on a bed
// of glowing embers; and the scorched patch of earth round it. Both stand on the origin, metres.
#include <cstdint>

#include "engine/render/mesh.h"

namespace filiz {

/// Metres across the heap of branches.
inline constexpr float kFireWoodSpan = 1.6f;

/// The branches, crossed every way and varied by `seed`, over their ember bed.
[[nodiscard]] engine::Mesh MakeFireWood(uint64_t seed);

/// A flat, ragged disc of scorched earth `radius` metres across, a hair above the ground.
[[nodiscard]] engine::Mesh MakeScorchedPatch(float radius, uint64_t seed);

}  // namespace filiz
