// A clump of wild flowers: a few of the garden's flowers round a common foot, each a different colour, so that a
// meadow strewn with clumps is never one colour.
#include "art/models/garden/meadow.h"

#include <cmath>

#include "art/kit/assembly.h"
#include "art/kit/kit_random.h"
#include "art/kit/shapes.h"
#include "art/models/garden.h"
#include "art/palette.h"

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

engine::Mesh MakeFern(uint64_t seed) {
    kit::KitRandom rnd(seed ^ 0xFE44ull);
    kit::Assembly fern;
    const int fronds = rnd.Int(5, 7);
    const engine::Color green = engine::Mix(palette::kLeafDark, palette::kLeaf, rnd.Range(0, 0.5f));
    for (int i = 0; i < fronds; ++i) {
        // A frond: a thin leaf outline, tipped up at its foot and arching out and down.
        const float length = rnd.Range(0.32f, 0.42f);
        const engine::Vec2 leaf[] = {{0, 0}, {length * 0.35f, 0.05f}, {length, 0.0f}, {length * 0.35f, -0.05f}};
        const float yaw = i * 360.0f / fronds + rnd.Range(-15, 15);
        const engine::Mat4 place = kit::Pose({0, 0.005f, 0}, {0, yaw, 0}) *
                                   kit::Pose({}, {0, 0, rnd.Range(20.0f, 35.0f)}) * kit::Pose({}, {90, 0, 0});
        fern.Add(kit::Extrude(leaf, 0.01f, 0, green.Scaled(rnd.Range(0.9f, 1.1f))), place);
    }
    return std::move(fern).Take("fern");
}

}  // namespace filiz
