#pragma once
// A clipped hedge for the long runs round a garden, standing on y = 0 along x about the origin.
#include <cstdint>

#include "engine/render/mesh.h"

namespace filiz {

/// A hedge of 1.3 to 1.6 metres high and about 0.9 deep, in facets of about 1.5 metres tinted leaf by leaf, so that
/// a boundary of a couple of hundred metres costs a few thousand faces.
[[nodiscard]] engine::Mesh MakeHedgerow(float length, uint64_t seed);

}  // namespace filiz
