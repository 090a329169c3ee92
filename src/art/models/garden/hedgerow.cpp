// The hedgerow: a bevelled block of leaves, split into large facets that are jittered and tinted apart, with a few
// rounded bulges on top so that its line is never ruled straight.
#include "art/models/garden/hedgerow.h"

#include "art/kit/assembly.h"
#include "art/kit/kit_random.h"
#include "art/kit/shapes.h"
#include "art/palette.h"

namespace filiz {

using engine::Color;
using engine::Mesh;
using engine::Mix;
using engine::Vec3;
using namespace kit;
namespace pal = palette;

Mesh MakeHedgerow(float length, uint64_t seed) {
    KitRandom rnd(seed ^ 0x4ED6E4ull);
    const float height = rnd.Range(1.3f, 1.6f);
    const float depth = rnd.Range(0.8f, 1.0f);
    const Color base = Mix(pal::kLeafDark, pal::kLeaf, rnd.Range(0, 0.4f));
    Mesh body = BevelBox({length, height, depth}, 0.22f, base);
    Subdivide(body, 1.5f);
    Jitter(body, Vec3(0.06f, 0.05f, 0.06f), rnd.Next());
    for (size_t t = 0; t < body.indices.size(); t += 3) {
        const Color c = Mix(base, rnd.Chance(0.5f) ? pal::kLeafDark : pal::kLeafLight, rnd.Range(0, 0.14f));
        for (int k = 0; k < 3; ++k) body.vertices[body.indices[t + k]].color = c;
    }
    Assembly hedge;
    hedge.Add(body, {0, -body.ComputeBounds().min.y, 0});
    const int bulges = std::max(1, static_cast<int>(length / 1.8f));
    for (int i = 0; i < bulges; ++i) {
        const float x = -length / 2 + (i + 0.5f) * length / bulges + rnd.Range(-0.2f, 0.2f);
        hedge.Add(FacetedSphere(0.5f, 0, Mix(base, pal::kLeaf, rnd.Range(0, 0.3f))),
                  {x, height - 0.1f, rnd.Range(-0.1f, 0.1f)}, {0, rnd.Range(0, 360), 0},
                  Vec3(rnd.Range(0.9f, 1.3f), rnd.Range(0.35f, 0.5f), depth * 0.9f));
    }
    return std::move(hedge).Finish("hedgerow", {.floorReach = 1.0f, .cornerReach = 0.2f});
}

}  // namespace filiz
