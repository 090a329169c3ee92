#pragma once
// The park's playground: a swing frame, a slide, a seesaw and a sandpit. Each stands on y = 0 about the origin.
#include <cstdint>

#include "engine/render/mesh.h"

namespace filiz {

/// A-frame legs 2.3 metres high at x = ±1.6, a top bar along x and two seats hanging from it.
[[nodiscard]] engine::Mesh MakeSwings(uint64_t seed);
/// A ladder at -x up to a platform of 1.5 metres with a roof, and a chute running down along +x to 3 metres out.
[[nodiscard]] engine::Mesh MakeSlide(uint64_t seed);
/// A seesaw 3 metres long along x on its pivot, one end down.
[[nodiscard]] engine::Mesh MakeSeesaw(uint64_t seed);
/// A sandpit of 3 by 3 metres with a wooden border to sit on, a bucket and a spade in it.
[[nodiscard]] engine::Mesh MakeSandpit(uint64_t seed);

}  // namespace filiz
