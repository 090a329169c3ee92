#include "art/models/town/town_hill.h"

#include <algorithm>
#include <cmath>

#include "art/kit/corner_darkening.h"
#include "art/kit/kit_random.h"
#include "art/kit/mesh_builder.h"
#include "art/palette.h"

namespace filiz {

using engine::Color;
using engine::Mesh;
using engine::Mix;
using engine::Vec2;
using engine::Vec3;
namespace pal = palette;

float HillHeight(const HillShape& hill, float x, float z) {
    const float d = glm::length(Vec2(x, z) - hill.centre);
    if (d <= hill.topRadius) return hill.height;
    if (d >= hill.footRadius) return 0;
    const float t = (hill.footRadius - d) / (hill.footRadius - hill.topRadius);  // 0 at the foot, 1 at the top
    return hill.height * t * t * (3 - 2 * t);
}

bool OnHillPath(const HillShape& hill, float x, float z) {
    const Vec2 p(x, z), a = hill.pathFoot;
    const Vec2 toTop = hill.centre - a;
    const float length = glm::length(toTop);
    const Vec2 along = toTop / length;
    // Up to the rim of the flat top, and a little onto it.
    const float s = glm::dot(p - a, along);
    if (s < -0.5f || s > length - hill.topRadius + 2.5f) return false;
    const Vec2 side = p - (a + along * s);
    return glm::length(side) <= hill.pathWidth / 2;
}

Mesh MakeTownHill(const HillShape& hill, float cell, uint64_t seed) {
    kit::KitRandom rnd(seed ^ 0x4177ull);
    kit::MeshBuilder b;
    const int n = static_cast<int>(std::ceil(2 * hill.footRadius / cell));
    const Vec2 origin = hill.centre - Vec2(n * cell / 2);
    auto point = [&](int i, int j) {
        const float x = origin.x + i * cell, z = origin.y + j * cell;
        return Vec3(x, HillHeight(hill, x, z), z);
    };
    // A lawn colour for a triangle: lighter towards the top, with darker tufts, earth on the path.
    auto colour = [&](Vec3 a, Vec3 c, Vec3 d) {
        const Vec3 mid = (a + c + d) / 3.0f;
        if (OnHillPath(hill, mid.x, mid.z)) return Mix(pal::kSand, pal::kWood, rnd.Range(0.1f, 0.35f));
        const float band = mid.y / hill.height;
        Color g = Mix(pal::kLeaf, pal::kLeafLight, 0.25f + band * 0.55f + rnd.Range(-0.12f, 0.12f));
        if (rnd.Chance(0.1f)) g = Mix(pal::kLeafDark, pal::kLeaf, rnd.Range(0.2f, 0.6f));
        return g;
    };
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const Vec2 mid = origin + Vec2((i + 0.5f) * cell, (j + 0.5f) * cell);
            // Beyond the foot the meadow takes over; the last ring of cells runs out to it.
            if (glm::length(mid - hill.centre) > hill.footRadius + cell) continue;
            const Vec3 p00 = point(i, j), p10 = point(i + 1, j), p01 = point(i, j + 1), p11 = point(i + 1, j + 1);
            // Split along alternating diagonals so the slope's facets do not line up into stripes.
            if ((i + j) % 2 == 0) {
                b.Triangle(p00, p01, p11, colour(p00, p01, p11));
                b.Triangle(p00, p11, p10, colour(p00, p11, p10));
            } else {
                b.Triangle(p00, p01, p10, colour(p00, p01, p10));
                b.Triangle(p10, p01, p11, colour(p10, p01, p11));
            }
        }
    }
    Mesh mesh = std::move(b).Build("town hill");
    kit::BakeCornerDarkening(mesh, {.floorReach = hill.height * 0.6f, .floorBrightness = 0.88f, .cornerReach = 0});
    return mesh;
}

}  // namespace filiz
