#pragma once
// The village school as its garden sees it: a long whitewashed building under a tiled roof, a gabled bay in the
// middle of its back wall with the door to the garden, rows of shuttered windows with flower boxes, a bell cote
// on the ridge and a chimney. In the school's frame: metres, y up, the back wall's outer face at z = 0 facing +z,
// the building reaching back to z = -depth; origin at the middle of the foot of that wall.
#include <cstdint>

#include "engine/render/mesh.h"

namespace filiz {

struct VillageSchoolModel {
    engine::Mesh building;  ///< plinth, walls, bay, door, roof, chimney and bell cote
    engine::Mesh windows;   ///< the panes, apart so that they can glow
    float width = 26;       ///< metres along x
    float depth = 12;       ///< metres along z, the bay's step out not counted
    float bayDepth = 1.2f;  ///< how far the middle bay stands out into the garden
};

[[nodiscard]] VillageSchoolModel MakeVillageSchool(uint64_t seed);

}  // namespace filiz
