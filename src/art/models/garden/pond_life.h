#pragma once
// What grows in and round a pond. Each stands on y = 0 about the origin.
#include <cstdint>

#include "engine/render/mesh.h"

namespace filiz {

/// A clump of reeds, 1 to 1.6 metres tall, with a few brown bulrush heads, about 0.8 metres across.
[[nodiscard]] engine::Mesh MakeReeds(uint64_t seed);

/// A lily pad of about 0.5 metres with its notch, lying flat on y = 0, sometimes with a flower.
[[nodiscard]] engine::Mesh MakeLilyPad(uint64_t seed);

}  // namespace filiz
