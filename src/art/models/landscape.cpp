/*
 * Shapes a hill and a cloud from random draws started by a seed. Each form is built and shaken by
 * Jitter first and coloured afterwards, because the hill's greens depend on the final heights and
 * the cloud's blue on the final normals.
 */
#include "art/models/landscape.h"

#include <algorithm>
#include <cmath>

#include "art/kit/assembly.h"
#include "art/kit/kit_random.h"
#include "art/kit/shapes.h"
#include "art/palette.h"

namespace filiz {

using engine::Color;
using engine::Mesh;
using engine::Mix;
using engine::Vec2;
using engine::Vec3;
using namespace kit;
namespace pal = palette;

Mesh MakeHill(float radius, float height, uint64_t seed) {
    KitRandom rnd(seed ^ 0x4111ull);
    std::vector<Vec2> profile;
    const int rings = 6;
    for (int i = 0; i <= rings; ++i) {
        const float t = static_cast<float>(i) / rings;  // 0 at the foot, 1 at the top
        const float r = radius * std::cos(t * engine::kPi / 2);
        // The foot ring drops 0.3 below y = 0, so the hill's rim is sunk into the ground. The top
        // radius is set to exactly 0, since the cosine of a rounded half pi may leave a tiny hole.
        profile.push_back(
            {i == rings ? 0 : r, height * std::pow(std::sin(t * engine::kPi / 2), 1.3f) - 0.3f * (i == 0)});
    }
    Mesh hill = Lathe(profile, 18, pal::kLeaf, rnd.Range(0, 20));
    Jitter(hill, Vec3(radius * 0.05f, height * 0.06f, radius * 0.05f), rnd.Next());
    for (size_t t = 0; t < hill.indices.size(); t += 3) {
        float y = 0;
        for (int k = 0; k < 3; ++k) y += hill.vertices[hill.indices[t + k]].position.y / 3;
        const float band = y / height;
        // At half height the mix is 0.3, give or take 0.15, so neighbouring triangles differ while
        // the hill still lightens upwards.
        Color c = Mix(pal::kLeaf, pal::kLeafLight, band * 0.6f + rnd.Range(-0.15f, 0.15f));
        if (rnd.Chance(0.12f)) c = Mix(pal::kLeafDark, pal::kLeaf, rnd.Range(0, 0.4f));
        for (int k = 0; k < 3; ++k) hill.vertices[hill.indices[t + k]].color = c;
    }
    BakeCornerDarkening(hill, {.floorReach = height * 0.5f, .floorBrightness = 0.85f, .cornerReach = 0});
    hill.name = "hill";
    return hill;
}

Mesh MakeCloud(uint64_t seed) {
    KitRandom rnd(seed ^ 0xC10Dull);
    const float width = rnd.Range(6, 14);
    const int puffs = rnd.Int(4, 7);
    Assembly cloud;
    for (int i = 0; i < puffs; ++i) {
        const float t = (i + 0.5f) / puffs - 0.5f;  // -0.5 .. 0.5 along the cloud
        const float r = width * rnd.Range(0.14f, 0.2f) * (1 - std::abs(t) * 0.8f);
        Mesh puff = FacetedSphere(r, 1, pal::kWallLight);
        Jitter(puff, Vec3(r * 0.1f), rnd.Next());
        // Taking 2 * r off the span keeps a puff, before jitter, within width / 2 of the centre.
        cloud.Add(puff, {t * (width - 2 * r), r * rnd.Range(0.0f, 0.4f), rnd.Range(-0.3f, 0.3f) * r},
                  {0, rnd.Range(0, 360), 0}, {1, 0.75f, 1});
    }
    Mesh mesh = std::move(cloud).Take("cloud");
    // The undersides take a little of the sky's blue, as if lit from below by it.
    for (engine::Vertex& v : mesh.vertices) {
        // A normal pointing straight down gives 0.35 of blue; sideways or upward ones clamp to 0
        // and keep 0.05.
        const float under = std::clamp(-v.normal.y, 0.0f, 1.0f);
        v.color = Mix(pal::kWallLight, pal::kDaySkyTop, 0.05f + 0.3f * under);
    }
    return mesh;
}

}  // namespace filiz
