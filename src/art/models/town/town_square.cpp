/*
 * Builds the street furniture as single meshes. A maker starts a random stream from its seed, adds
 * tinted primitives to an Assembly, and hands the whole to Finish, which consumes the assembly and
 * names the mesh. The draws come one after another from that stream, so a draw added or removed in
 * the middle changes the look of what is built after it. The planter also passes drawn seeds on to
 * MakeBush and MakeFlower, so its plants vary with it.
 */
#include "art/models/town/town_square.h"

#include <cmath>

#include "art/kit/assembly.h"
#include "art/kit/kit_random.h"
#include "art/kit/shapes.h"
#include "art/models/garden.h"
#include "art/models/trees.h"
#include "art/palette.h"

namespace filiz {

using engine::Color;
using engine::Mesh;
using engine::Mix;
using engine::Vec3;
using namespace kit;
namespace pal = palette;

Mesh MakeFountain(uint64_t seed) {
    // The xor with a constant of its own keeps one seed from starting the same stream here and in
    // the planter or the bollard.
    KitRandom rnd(seed ^ 0xF0417ull);
    const Color stone = Mix(pal::kStone, pal::kWall, rnd.Range(0.3f, 0.6f));
    const Color rim = Mix(pal::kWallLight, pal::kWall, 0.4f);
    Assembly fountain;
    // The basin's wall: a ring of bevelled blocks, each a little different, with a broad rim stone on each.
    const int blocks = 14;
    // The middle line of the wall. A rim stone is 0.44 deep, so half of it brings its outer face
    // to kFountainRadius: 1.78 + 0.22 = 2.0.
    const float r = kFountainRadius - 0.22f;
    // The distance between neighbouring block centres, 2 * 1.78 * sin(pi / 14) = 0.79, and 0.12
    // more so that the blocks overlap and no wedge opens at the outer corners.
    const float chord = 2 * r * std::sin(engine::kPi / blocks) + 0.12f;
    for (int i = 0; i < blocks; ++i) {
        const float a = (i + 0.5f) * 360.0f / blocks;
        const float rad = glm::radians(a);
        const Vec3 at(std::sin(rad) * r, 0, std::cos(rad) * r);
        const Color tint = stone.Scaled(rnd.Range(0.93f, 1.05f));
        fountain.Add(BevelBox({chord, 0.45f, 0.3f}, 0.04f, tint), at + Vec3(0, 0.225f, 0), {0, a, 0});
        fountain.Add(BevelBox({chord + 0.04f, 0.1f, 0.44f}, 0.03f, rim), at + Vec3(0, 0.5f, 0), {0, a, 0});
    }
    // The floor of the basin and its water, a little below the rim.
    fountain.Add(Lathe({{0, 0}, {r, 0}, {r, 0.1f}, {0, 0.1f}}, blocks, stone.Scaled(0.85f)));
    // The disc reaches to 1.73, within the wall's thickness (1.63 to 1.93), so its edge is hidden.
    fountain.Add(Lathe({{0, kFountainWaterHeight - 0.04f},
                        {r - 0.05f, kFountainWaterHeight - 0.04f},
                        {r - 0.05f, kFountainWaterHeight},
                        {0, kFountainWaterHeight}},
                       blocks, Mix(pal::kWater, pal::kWallLight, 0.15f)));
    // The column with a wide lower bowl and a small upper one, water brimming in each.
    fountain.Add(Lathe({{0.32f, 0}, {0.28f, 0.3f}, {0.18f, 0.5f}, {0.16f, 1.2f}, {0.2f, 1.3f}, {0, 1.32f}}, 8, rim));
    fountain.Add(Lathe({{0.12f, 1.1f}, {0.9f, 1.28f}, {0.95f, 1.36f}, {0, 1.36f}}, 10, stone), {}, {0, 10, 0});
    // The bowl closes flat at 1.36, so the water's top lies 0.01 above it; at the same height the
    // two faces would flicker. The upper bowl does the same with 1.96 and 1.97.
    fountain.Add(Lathe({{0, 1.34f}, {0.82f, 1.34f}, {0.82f, 1.37f}, {0, 1.37f}}, 10, pal::kWater));
    fountain.Add(Lathe({{0.1f, 1.36f}, {0.12f, 1.75f}, {0.09f, 1.85f}, {0, 1.86f}}, 6, rim));
    fountain.Add(Lathe({{0.06f, 1.78f}, {0.45f, 1.9f}, {0.48f, 1.96f}, {0, 1.96f}}, 8, stone), {}, {0, 20, 0});
    fountain.Add(Lathe({{0, 1.94f}, {0.4f, 1.94f}, {0.4f, 1.97f}, {0, 1.97f}}, 8, pal::kWater));
    fountain.Add(Lathe({{0.05f, 1.95f}, {0.05f, 2.15f}, {0, 2.3f}}, 5, pal::kSun.Scaled(0.9f)));
    return std::move(fountain).Finish("fountain", {.floorReach = 0.5f, .floorBrightness = 0.8f, .cornerReach = 0});
}

Mesh MakePlanter(uint64_t seed) {
    KitRandom rnd(seed ^ 0x91A47ull);
    const Color wood = Mix(pal::kWood, pal::kWoodDark, rnd.Range(0, 0.4f));
    Assembly planter;
    // Boards round a box of earth, with posts at the corners standing proud.
    for (float side : {-1.0f, 1.0f}) {
        // Centres at 0.09, 0.24 and 0.39 with boards 0.14 high leave gaps of 0.01 and end at 0.46,
        // below the tops of the posts at 0.56.
        for (int row = 0; row < 3; ++row) {
            const float y = 0.09f + row * 0.15f;
            planter.Add(BevelBox({1.6f, 0.14f, 0.06f}, 0.02f, wood.Scaled(rnd.Range(0.92f, 1.05f))),
                        {0, y, side * 0.37f});
            planter.Add(BevelBox({0.06f, 0.14f, 0.7f}, 0.02f, wood.Scaled(rnd.Range(0.92f, 1.05f))),
                        {side * 0.77f, y, 0});
        }
        for (float end : {-1.0f, 1.0f})
            planter.Add(BevelBox({0.1f, 0.56f, 0.1f}, 0.025f, wood.Scaled(0.85f)), {side * 0.77f, 0.28f, end * 0.37f});
    }
    // The earth is only a slab, from 0.42 to 0.48. The plants start at 0.46, a little under its
    // top, so no gap shows beneath them.
    planter.Add(BevelBox({1.5f, 0.06f, 0.7f}, 0.01f, pal::kWoodDark), {0, 0.45f, 0});
    // Two small bushes and a row of flowers, the bushes squashed so the planter stays waist high.
    for (int i = 0; i < 2; ++i)
        planter.Add(MakeBush(rnd.Next()), {(i ? 0.42f : -0.42f), 0.46f, rnd.Range(-0.08f, 0.08f)},
                    {0, rnd.Range(0, 360), 0}, Vec3(0.5f, 0.45f, 0.5f));
    for (int i = 0; i < 3; ++i)
        planter.Add(MakeFlower(rnd.Next()), {-0.2f + 0.2f * i, 0.46f, rnd.Range(-0.2f, 0.2f)},
                    {0, rnd.Range(0, 360), 0});
    return std::move(planter).Finish("planter", {.floorReach = 0.3f, .floorBrightness = 0.8f, .cornerReach = 0});
}

Mesh MakeBollard(uint64_t seed) {
    KitRandom rnd(seed ^ 0xB0774ull);
    const Color paint = Mix(pal::kRoad, pal::kInk, 0.3f);
    Assembly bollard;
    bollard.Add(Lathe({{0.12f, 0}, {0.11f, 0.65f}, {0.13f, 0.7f}, {0.09f, 0.8f}, {0, 0.82f}}, 8, paint), {},
                {0, rnd.Range(0, 45), 0});
    bollard.Add(Lathe({{0.115f, 0.52f}, {0.115f, 0.6f}}, 8, pal::kWallLight));
    return std::move(bollard).Finish("bollard", {.floorReach = 0.3f, .floorBrightness = 0.8f, .cornerReach = 0});
}

}  // namespace filiz
