#pragma once
// The zero-waste house, seen from the lane: a two-storey timber house with a roof of turf and solar panels, a
// rain barrel at its downpipe, a compost bin and planters in the front garden, and its front door in the middle
// of the front. In its own frame the front wall's foot is at the origin's middle, the front faces -z and the
// house reaches back along +z.
#include <cstdint>

#include "engine/render/mesh.h"

namespace filiz {

struct ZeroWasteHouseModel {
    engine::Mesh shell;        ///< everything but the glass
    engine::Mesh windows;      ///< the panes
    engine::Vec3 size{0};      ///< width (x) and depth (z) of the walls, and the height of the ridge
    engine::Vec3 doorstep{0};  ///< on the ground in front of the door
};

[[nodiscard]] ZeroWasteHouseModel MakeZeroWasteHouse(uint64_t seed);
inline constexpr float kZeroWasteHouseWidth = 11.0f;  ///< metres
inline constexpr float kZeroWasteHouseDepth = 9.0f;   ///< metres

}  // namespace filiz
