#pragma once
// The town's green hill: a rounded mound with a flat top where the wind turbine and the solar field stand, and a
// path of trodden earth up one side. Its height is a function of the ground point, so that the walkable ground,
// its collider and whatever is planted on it agree.
#include <cstdint>

#include "engine/render/mesh.h"

namespace filiz {

struct HillShape {
    engine::Vec2 centre{0};    ///< x and z of the middle of the top
    float height = 7.0f;       ///< metres from the foot to the flat top
    float topRadius = 15.0f;   ///< metres of flat top
    float footRadius = 42.0f;  ///< metres from the middle to where the slope meets the ground
    engine::Vec2 pathFoot{0};  ///< x and z where the path leaves the ground; it runs straight to the top
    float pathWidth = 2.4f;    ///< metres
};

/// Height of the hill above y = 0 at a ground point: the top is flat, the slope eases in at both ends.
[[nodiscard]] float HillHeight(const HillShape& hill, float x, float z);

/// Whether a ground point lies on the path up.
[[nodiscard]] bool OnHillPath(const HillShape& hill, float x, float z);

/// The hill's surface in cells of `cell` metres, in bands of greens with tufts of darker grass, its path in earth
/// and its top a lighter lawn. Only the cells within the foot are made: the town's meadow lies round it.
[[nodiscard]] engine::Mesh MakeTownHill(const HillShape& hill, float cell, uint64_t seed);

}  // namespace filiz
