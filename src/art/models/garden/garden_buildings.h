#pragma once
// The school garden's small buildings and fittings. Each stands on y = 0 about the origin, its front towards +z.
#include <cstdint>

#include "engine/render/mesh.h"

namespace filiz {

/// A greenhouse of 5 by 3.5 metres and 2.9 high: a low brick base, a white frame of glazing bars with pale
/// panes under a pitched glass roof, a door in the front, and seedlings on staging inside.
[[nodiscard]] engine::Mesh MakeGreenhouse(uint64_t seed);

/// A slatted wooden compost bin of 1.2 metres square and 1 high, with a lid propped open and earth inside.
[[nodiscard]] engine::Mesh MakeCompostBin(uint64_t seed);

}  // namespace filiz
