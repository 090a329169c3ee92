#pragma once
// A country fence of posts and two rails, for the long edges round the town where a picket fence would cost
// too many faces. It runs along x, centred on the origin, standing on y = 0.
#include <cstdint>

#include "engine/render/mesh.h"

namespace filiz {

/// Posts about every 2.5 metres, 1.1 high, and two rails between them; about 30 faces a metre.
[[nodiscard]] engine::Mesh MakeRailFence(float length, uint64_t seed);

}  // namespace filiz
