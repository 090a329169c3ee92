#pragma once
// The parts of the home that open, each modelled about the point it turns or slides from, so that an animator
// turning or sliding that one point moves the whole part as a person expects.
#include "engine/core/color.h"
#include "engine/render/mesh.h"

namespace filiz {

/// A room door's leaf, hung on its hinge at the origin: it fills a gap of `width` along +x, stands on y = 0 and
/// has a handle on both faces at the far edge.
[[nodiscard]] engine::Mesh MakeDoorLeaf(float width, float height, engine::Color paint);
/// A closet door on its hinge at the origin, reaching along +x, with a knob on both faces at the far edge.
[[nodiscard]] engine::Mesh MakeClosetDoor(float width, float height, engine::Color paint);
/// A glass shower door with a metal frame and a grip; its origin is its bottom left corner, and it slides along +x.
[[nodiscard]] engine::Mesh MakeGlassDoor(float width, float height);
/// An oven door hinged along its bottom edge at the origin: it rises along +y, its front to -z, with a window
/// and a bar handle at the top. It opens by falling towards -z.
[[nodiscard]] engine::Mesh MakeOvenDoor(float width, float height);
/// A drawer whose front face is centred on the origin, facing -z; its box reaches back along +z by `depth`.
[[nodiscard]] engine::Mesh MakeDrawer(float width, float height, float depth, engine::Color paint);

}  // namespace filiz
