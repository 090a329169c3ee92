#pragma once
// Trees of 4 to 7 metres, standing on y = 0 about the origin. The seed turns, sizes and tints each one, so a row
// of them never repeats.
#include <cstdint>

#include "engine/render/mesh.h"

namespace filiz {

enum class TreeKind { Round, Conifer, Birch, Fruit };

[[nodiscard]] engine::Mesh MakeTree(TreeKind kind, uint64_t seed);

/// A low, rounded bush of 0.6 to 1.2 metres.
[[nodiscard]] engine::Mesh MakeBush(uint64_t seed);

}  // namespace filiz
