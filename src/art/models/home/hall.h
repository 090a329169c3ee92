#pragma once
// The hall by the front door: a wardrobe whose doors open (the doors apart), a coat rack, a shoe bench, a side
// table and the seed packet that a child picks up. Models stand on y = 0, centred on x = 0, their backs at
// z = 0 against the wall and their fronts towards -z.
#include <cstdint>

#include "engine/core/color.h"
#include "engine/render/mesh.h"

namespace filiz {

inline constexpr float kWardrobeWidth = 1.3f;
inline constexpr float kWardrobeHeight = 2.2f;
inline constexpr float kWardrobeDepth = 0.6f;

/// The wardrobe's body with its rail and clothes inside, open at the front for its two doors.
[[nodiscard]] engine::Mesh MakeWardrobe(engine::Color paint, uint64_t seed);
[[nodiscard]] engine::Mesh MakeCoatRack(uint64_t seed);
[[nodiscard]] engine::Mesh MakeShoeBench(uint64_t seed);
[[nodiscard]] engine::Mesh MakeSideTable(uint64_t seed);
/// A packet of seeds with a flower on it, standing up, centred on the origin.
[[nodiscard]] engine::Mesh MakeSeedPacket();

}  // namespace filiz
