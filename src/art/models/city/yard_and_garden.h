#pragma once
// The recycling yard's shed and what furnishes the community garden: raised beds of vegetables, a tool shed, a
// water butt and a wheelbarrow. Each stands on y = 0 about the origin.
#include <cstdint>

#include "engine/core/color.h"
#include "engine/render/mesh.h"

namespace filiz {

/// The yard's shed: `width` (x) by `depth` (z), 3.2 metres to its eaves, a roof of corrugated sheet falling to
/// +z, big sliding doors on its -z front under a green sign of turning arrows, and plank walls. Its +x wall is
/// kept plain between z = -1.8 and 1.8 (about its middle), 0.6 to 2.6 metres up, for a board to hang there.
[[nodiscard]] engine::Mesh MakeRecyclingShed(float width, float depth, uint64_t seed);

/// A raised bed of `width` (x) by `depth` (z), 0.45 high, with plank sides, dark earth and rows of vegetables.
[[nodiscard]] engine::Mesh MakeRaisedBed(float width, float depth, uint64_t seed);

/// A garden tool shed of 2.2 by 1.6 metres with a pitched roof, its door facing -z, tools leaning by it.
[[nodiscard]] engine::Mesh MakeToolShed(uint64_t seed);

/// A water butt of 0.9 metres on a low stand, with its tap, and a watering can beside it.
[[nodiscard]] engine::Mesh MakeWaterButt(uint64_t seed);

/// A skip of 4 metres along x and 1.8 across, sloping ends, 1.3 high, half full of sorted rubble.
[[nodiscard]] engine::Mesh MakeSkip(uint64_t seed);

/// A stack of three or four wooden pallets, 1.2 by 0.8 metres.
[[nodiscard]] engine::Mesh MakePallets(uint64_t seed);

/// A recycling bank of 1.5 metres across and 1.9 high to the top of its ring, in `body`'s colour: a round body with a
/// domed top, two round openings at a child's height on its -z front, a white band, and the ring a lorry lifts it by on
/// top.
[[nodiscard]] engine::Mesh MakeRecyclingBank(engine::Color body, uint64_t seed);

/// A wheelbarrow 1.4 metres long along x.
[[nodiscard]] engine::Mesh MakeWheelbarrow(uint64_t seed);

}  // namespace filiz
