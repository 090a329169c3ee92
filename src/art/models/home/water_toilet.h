#pragma once
// The toilet tank's close-up with its lid off: the water inside, the three parts that wear out (the float, the
// fill valve and the flapper on the flush valve), each worn and new, and the flush handle apart. Places are in
// the toilet's space, as `MakeToilet` makes it.
#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace filiz {

enum class TankPart { Float, FillValve, Flapper };
inline constexpr int kTankPartCount = 3;

/// The water in the tank, its surface at y = 0, filling the tank's inside.
[[nodiscard]] engine::Mesh MakeTankWater();
/// Where the tank's water surface sits.
[[nodiscard]] engine::Vec3 TankWaterAt();
/// A part of the tank, worn (stained, cracked, sagging) or new (clean and bright). Each is built about the point
/// where it is held on, which sits at `TankPartAt`.
[[nodiscard]] engine::Mesh MakeTankPart(TankPart part, bool worn);
[[nodiscard]] engine::Vec3 TankPartAt(TankPart part);
/// The flush handle: a lever on a round boss, turning about `FlushHandleAxis()` through its origin.
[[nodiscard]] engine::Mesh MakeFlushHandle();
[[nodiscard]] engine::Vec3 FlushHandleAt();
[[nodiscard]] engine::Vec3 FlushHandleAxis();

}  // namespace filiz
