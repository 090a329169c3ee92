// A clump of wild flowers: a few of the garden's flowers round a common foot, each a different colour, so that a
// meadow strewn with clumps is never one colour.
#include "art/models/garden/meadow.h"

#include <cmath>

#include "art/kit/assembly.h"
#include "art/kit/kit_random.h"
#include "art/models/garden.h"

namespace filiz {

engine::Mesh MakeFlowerClump(uint64_t seed) {
    kit::KitRandom rnd(seed ^ 0xC1F0ull);
    kit::Assembly clump;
    const int n = rnd.Int(2, 3);
    for (int i = 0; i < n; ++i) {
        const float a = i * 2 * engine::kPi / n + rnd.Range(-0.3f, 0.3f), r = rnd.Range(0.04f, 0.14f);
        clump.Add(MakeFlower(rnd.Next()), {std::cos(a) * r, 0, std::sin(a) * r}, {0, rnd.Range(0, 360), 0},
                  engine::Vec3(rnd.Range(0.75f, 1.0f)));
    }
    return std::move(clump).Take("flower clump");
}

}  // namespace filiz
