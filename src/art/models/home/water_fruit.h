#pragma once
// The fruit wash: single fruits to dip that match the fruit bowl's, a washing-up bowl that stands in the kitchen
// sink, the water in it that rises as it fills, and the stream that runs from the kitchen tap.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace filiz {

enum class FruitKind { Apple, Pear, Orange, Grapes };

inline constexpr float kWashBowlRadius = 0.18f;  ///< metres, inside the wall
inline constexpr float kWashBowlDepth = 0.16f;   ///< metres, floor to rim inside
inline constexpr float kWashBowlFloor = 0.02f;   ///< metres: the inside floor above the bowl's foot

/// One fruit resting on y = 0, its stalk up; seeds vary its size, lean and tint a little.
[[nodiscard]] engine::Mesh MakeFruit(FruitKind kind, uint64_t seed);
/// A straight-walled washing-up bowl standing on y = 0, so that its water fits it at every level.
[[nodiscard]] engine::Mesh MakeWashBowl(uint64_t seed);
/// The water in the bowl: a shallow disc with its surface at y = 0, to be raised as the bowl fills.
[[nodiscard]] engine::Mesh MakeWashBowlWater();
/// Where the water's surface sits in the bowl's space for a fill from 0 (the floor) to 1 (just under the rim).
[[nodiscard]] engine::Vec3 WashBowlWaterAt(float fill);
/// A soft column of running water `length` metres long hanging down from the origin, for a translucent material.
[[nodiscard]] engine::Mesh MakeWaterStream(float length);

}  // namespace filiz
