/*
 * Builds a fence as one mesh from a length and a seed: evenly spaced posts with slight random
 * variation, then two full-length rails.
 */
#include "art/models/town/rail_fence.h"

#include <algorithm>
#include <cmath>

#include "art/kit/assembly.h"
#include "art/kit/kit_random.h"
#include "art/kit/shapes.h"
#include "art/palette.h"

namespace filiz {

using engine::Mesh;
using engine::Vec3;
using namespace kit;
namespace pal = palette;

Mesh MakeRailFence(float length, uint64_t seed) {
    KitRandom rnd(seed ^ 0x7A11ull);
    const engine::Color wood = engine::Mix(pal::kWood, pal::kWoodDark, rnd.Range(0.2f, 0.5f));
    Assembly fence;
    // At least one span, since the loop divides by it; a length of 6 gives round(2.4) = 2 spans,
    // so three posts 3 metres apart.
    const int spans = std::max(1, static_cast<int>(std::round(length / 2.5f)));
    for (int i = 0; i <= spans; ++i) {
        const float x = -length / 2 + length * i / spans;
        const float h = rnd.Range(1.05f, 1.15f);
        fence.Add(BevelBox({0.14f, h, 0.14f}, 0.03f, wood.Scaled(rnd.Range(0.9f, 1.05f))), {x, h / 2, 0},
                  {0, rnd.Range(-4.0f, 4.0f), rnd.Range(-1.5f, 1.5f)});
    }
    // Centred at z = 0.09, a rail covers 0.06 to 0.12 and sinks 0.01 into the posts' faces at
    // 0.07.
    for (float y : {0.45f, 0.85f})
        fence.Add(BevelBox({length, 0.1f, 0.06f}, 0.02f, wood.Scaled(rnd.Range(0.95f, 1.08f))), {0, y, 0.09f});
    return std::move(fence).Finish("rail fence", {.floorReach = 0.4f, .floorBrightness = 0.8f, .cornerReach = 0});
}

}  // namespace filiz
