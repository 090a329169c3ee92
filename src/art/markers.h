#pragma once
// Markers that point things out in the world. They stand about the origin as their comments say, in metres.
#include "engine/render/mesh.h"

namespace filiz {

/// Height of the tip arrow, metres, from its tip to the top of its shaft.
inline constexpr float kTipArrowHeight = 0.6f;

/// A chunky arrow pointing down, its tip at the origin and its shaft up the y axis: a rounded sun-yellow body
/// with a coral rim, so that it reads against walls, floors and grass.
[[nodiscard]] engine::Mesh MakeTipArrow();

}  // namespace filiz
