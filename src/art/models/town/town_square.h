#pragma once
// What furnishes the town's square and its streets: a fountain, planters and bollards. Each stands on y = 0
// about the origin.
#include <cstdint>

#include "engine/render/mesh.h"

namespace filiz {

/// A round stone fountain 4 metres across: a basin 0.55 high with a broad rim to sit on, its water, and a
/// column with two bowls in the middle. The water's surface is at `kFountainWaterHeight`.
[[nodiscard]] engine::Mesh MakeFountain(uint64_t seed);
inline constexpr float kFountainRadius = 2.0f;        ///< metres, to the outside of the rim
inline constexpr float kFountainWaterHeight = 0.42f;  ///< metres

/// A wooden planter of 1.6 by 0.8 metres, 0.5 high, filled with earth, bushes and flowers.
[[nodiscard]] engine::Mesh MakePlanter(uint64_t seed);

/// A short round bollard 0.8 metres high, that keeps cars off a pavement's corner.
[[nodiscard]] engine::Mesh MakeBollard(uint64_t seed);

}  // namespace filiz
