#pragma once
// What only the main menu shows: the round grassy stand that each child turns on while the player chooses, and
// the picture behind the game's name on the intro screen.
#include <cstdint>

#include "engine/render/canvas_draw.h"
#include "engine/render/mesh.h"

namespace filiz {

/// A low wooden drum 0.9 metres across and 0.22 high with a lawn on top, tufts and a few flowers round its rim;
/// its top is at y = 0.22, where the child stands.
[[nodiscard]] engine::Mesh MakeMenuStand(uint64_t seed);
inline constexpr float kMenuStandHeight = 0.22f;  ///< metres

/// A sunny landscape in flat colours: the day sky fading to the horizon, a sun, clouds and three rolling hills
/// with round trees, anti-aliased. Pixels are sRGB with straight alpha.
[[nodiscard]] engine::Image MakeTitleBackdrop(int width, int height, uint64_t seed);

}  // namespace filiz
