/*
 * Builds the furniture of a hall and a seed packet from simple shapes. The wardrobe, shoe bench
 * and side table are laid out with their fronts at z = 0 and their depth along +z, then BackToWall
 * moves them by that depth; the coat rack is laid out at negative z from the start and needs no
 * move. The seed packet is centred on the origin instead. Random draws pick colours, lengths and
 * turns, so adding or reordering a draw can change whatever is drawn after it.
 */
#include "art/models/home/hall.h"
#include "art/models/home/room_shell.h"

#include "art/kit/assembly.h"
#include "art/kit/kit_random.h"
#include "art/kit/operations.h"
#include "art/kit/shapes.h"
#include "art/palette.h"

namespace filiz {

using engine::Color;
using engine::Mesh;
using engine::Mix;
using engine::Vec3;
using namespace kit;
namespace pal = palette;

Mesh MakeWardrobe(Color paint, uint64_t seed) {
    KitRandom rnd(seed ^ 0x3A2Dull);
    Assembly wardrobe;
    const float w = kWardrobeWidth, h = kWardrobeHeight, d = kWardrobeDepth, t = 0.03f;
    // The back panel ends at z = d, the side that goes to the wall. Nothing closes z = 0, where
    // the doors belong.
    wardrobe.Add(BevelBox({w, h, t}, 0, paint.Scaled(0.8f)), {0, h / 2, d - t / 2});
    for (float x : {-1.0f, 1.0f}) wardrobe.Add(BevelBox({t, h, d}, 0.008f, paint), {x * (w / 2 - t / 2), h / 2, d / 2});
    // This top lies above h, so the finished wardrobe is 0.05 taller than kWardrobeHeight.
    wardrobe.Add(BevelBox({w + 0.04f, 0.05f, d + 0.04f}, 0.015f, paint), {0, h + 0.025f, d / 2});
    wardrobe.Add(BevelBox({w, 0.08f, d}, 0, paint.Scaled(0.85f)), {0, 0.04f, d / 2});
    wardrobe.Add(BevelBox({w - 2 * t, 0.025f, d - t}, 0, paint.Scaled(0.9f)), {0, h - 0.35f, d / 2});
    // A lathe's axis is y; the turn of 90 about z lays the rail along x, 0.05 short of each outer
    // side.
    wardrobe.Add(Lathe({{0.012f, -w / 2 + 0.05f}, {0.012f, w / 2 - 0.05f}}, 6, pal::kStone), {0, h - 0.45f, d / 2},
                 {0, 0, 90});
    const Color clothes[] = {pal::kCoral, pal::kTeal, pal::kSun, pal::kLavender, pal::kWater, pal::kLeaf};
    for (int i = 0; i < 6; ++i) {
        // Spreads six garments evenly with 0.15 left at each end: for a width of 1.3 they hang at
        // x = -0.5 to 0.5 in steps of 0.2.
        const float x = -w / 2 + 0.15f + i * (w - 0.3f) / 5;
        wardrobe.Add(BevelBox({0.05f, rnd.Range(0.7f, 1.1f), 0.42f}, 0.02f, rnd.Pick<Color>(clothes)),
                     {x, h - 0.9f, d / 2}, {}, {1, 1, 1});
    }
    wardrobe.Add(BevelBox({0.35f, 0.2f, 0.3f}, 0.02f, pal::kSand), {-0.3f, h - 0.24f, d / 2});
    // The shoes are 0.08 high and centred at 0.12, so they stand on the plinth's top at 0.08.
    for (int i = 0; i < 2; ++i)
        wardrobe.Add(BevelBox({0.12f, 0.08f, 0.26f}, 0.03f, i ? pal::kCoral : pal::kInk),
                     {0.15f + 0.16f * i, 0.12f, d / 2});
    return BackToWall(std::move(wardrobe).Finish("wardrobe", {.floorReach = 0.7f, .cornerReach = 0}), kWardrobeDepth);
}

Mesh MakeCoatRack(uint64_t seed) {
    KitRandom rnd(seed ^ 0xC0A7ull);
    Assembly rack;
    const Color wood = Mix(pal::kWood, pal::kWoodDark, 0.3f);
    rack.Add(BevelBox({1.0f, 0.12f, 0.03f}, 0.01f, wood), {0, 1.75f, -0.015f});
    const Color coats[] = {pal::kCoral, pal::kTeal, pal::kSun, pal::kLavender, Mix(pal::kLeaf, pal::kLeafDark, 0.5f)};
    for (int i = 0; i < 4; ++i) {
        const float x = -0.36f + 0.24f * i;
        // The turn of -70 points the peg out of the wall and slightly up.
        rack.Add(Lathe({{0.012f, 0}, {0.012f, 0.08f}, {0.022f, 0.1f}, {0, 0.11f}}, 6, pal::kSun), {x, 1.74f, -0.03f},
                 {-70, 0, 0});
        // The third peg, at x = 0.12, stays free for the scarf, which is placed there by its own
        // numbers. Skipping before the draws means that it uses up no random values.
        if (i == 2) continue;
        const Color c = rnd.Pick<Color>(coats);
        const float len = i == 0 ? 0.9f : rnd.Range(0.55f, 0.8f);
        rack.Add(
            Extrude({{-0.17f, 0}, {0.17f, 0}, {0.12f, len}, {0.04f, len + 0.05f}, {-0.04f, len + 0.05f}, {-0.12f, len}},
                    0.12f, 0.03f, c),
            {x, 1.74f - len - 0.02f, -0.09f});
        if (i == 1) rack.Add(FacetedSphere(0.1f, 1, c.Scaled(0.9f)), {x, 1.7f, -0.14f}, {}, {1, 0.8f, 0.6f});
    }
    // A scarf on the spare hook and an umbrella leaning below.
    rack.Add(BevelBox({0.08f, 0.7f, 0.03f}, 0.012f, pal::kSun), {0.12f, 1.38f, -0.07f}, {0, 0, 4});
    rack.Add(Lathe({{0, 0}, {0.07f, 0.7f}, {0.01f, 0.75f}, {0.01f, 0.9f}}, 8, pal::kTeal), {0.45f, 0, -0.15f},
             {-8, 0, 6});
    return std::move(rack).Finish("coat rack", {.floorReach = 0, .cornerReach = 0});
}

Mesh MakeShoeBench(uint64_t seed) {
    KitRandom rnd(seed ^ 0x5B0Eull);
    Assembly bench;
    const Color wood = Mix(pal::kWood, pal::kSand, 0.35f);
    bench.Add(BevelBox({1.1f, 0.05f, 0.4f}, 0.015f, wood), {0, 0.48f, 0.2f});
    bench.Add(BevelBox({1.05f, 0.03f, 0.36f}, 0.01f, wood.Scaled(0.9f)), {0, 0.18f, 0.2f});
    for (float x : {-1.0f, 1.0f})
        bench.Add(BevelBox({0.04f, 0.48f, 0.38f}, 0.01f, wood.Scaled(0.85f)), {x * 0.52f, 0.24f, 0.2f});
    bench.Add(BevelBox({0.9f, 0.08f, 0.34f}, 0.035f, Mix(pal::kTeal, pal::kWallLight, 0.3f)), {0, 0.54f, 0.2f});
    // Shoes in pairs underneath and on the floor in front: a child's and a grown-up's.
    const Color shoes[] = {pal::kCoral, pal::kInk, pal::kWater, pal::kSun, pal::kWoodDark};
    // The first two pairs stand on the lower board, whose top is at 0.195, the second at 0.8 of
    // the size. The third lies on the floor in front of the bench, and only its shoes are turned,
    // each by its own draw.
    for (int pair = 0; pair < 3; ++pair) {
        const Color c = rnd.Pick<Color>(shoes);
        const float x = -0.32f + 0.32f * pair, scale = pair == 1 ? 0.8f : 1.0f;
        const float y = pair == 2 ? 0 : 0.195f;
        const float z = pair == 2 ? -0.25f : 0.2f;
        for (float s : {-1.0f, 1.0f}) {
            const Vec3 at(x + s * 0.06f, y, z);
            const float turn = pair == 2 ? rnd.Range(-25, 25) : 0;
            bench.Add(BevelBox(Vec3(0.09f, 0.05f, 0.24f) * scale, 0.02f, c), at + Vec3(0, 0.025f, 0), {0, turn, 0});
            bench.Add(BevelBox(Vec3(0.085f, 0.06f, 0.1f) * scale, 0.025f, c.Scaled(0.9f)),
                      at + Vec3(0, 0.07f, 0.06f) * scale, {0, turn, 0});
        }
    }
    return BackToWall(std::move(bench).Finish("shoe bench", {.floorReach = 0.4f, .cornerReach = 0}), 0.4f);
}

Mesh MakeSideTable(uint64_t seed) {
    KitRandom rnd(seed ^ 0x51DEull);
    Assembly table;
    const Color wood = Mix(pal::kWood, pal::kSand, 0.2f);
    table.Add(BevelBox({0.7f, 0.04f, 0.38f}, 0.012f, wood), {0, 0.78f, 0.19f});
    // The legs end at 0.76, the underside of the top.
    for (float x : {-1.0f, 1.0f})
        for (float z : {0.05f, 0.33f})
            table.Add(Lathe({{0.02f, 0}, {0.025f, 0.76f}}, 6, wood.Scaled(0.85f)), {x * 0.3f, 0, z});
    table.Add(BevelBox({0.62f, 0.12f, 0.33f}, 0.01f, wood.Scaled(0.95f)), {0, 0.7f, 0.19f});
    table.Add(BevelBox({0.1f, 0.02f, 0.02f}, 0.006f, pal::kSun), {0, 0.7f, 0.015f});
    // A bowl for keys and a photo in a frame.
    table.Add(Lathe({{0.03f, 0}, {0.09f, 0.04f}, {0.08f, 0.04f}, {0.02f, 0.01f}}, 10, pal::kCoral), {0.2f, 0.8f, 0.2f});
    table.Add(BevelBox({0.06f, 0.01f, 0.02f}, 0.003f, pal::kSun), {0.2f, 0.815f, 0.2f}, {0, rnd.Range(0, 90), 0});
    table.Add(BevelBox({0.16f, 0.2f, 0.02f}, 0.006f, pal::kWoodDark), {-0.22f, 0.9f, 0.25f}, {-10, 15, 0});
    // The picture shares the frame's tilt and turn and is moved 0.012 forward and slightly to -x,
    // along the way that the turned frame faces. Change both parts together.
    table.Add(BevelBox({0.12f, 0.15f, 0.005f}, 0, pal::kDaySkyHorizon), {-0.225f, 0.9f, 0.238f}, {-10, 15, 0});
    return BackToWall(std::move(table).Finish("side table", {.floorReach = 0.5f, .cornerReach = 0}), 0.38f);
}

Mesh MakeSeedPacket() {
    Assembly packet;
    packet.Add(BevelBox({0.22f, 0.3f, 0.03f}, 0.01f, pal::kPaper), {0, 0, 0});
    // Thicker than the packet by 0.004, so the band shows on both faces.
    packet.Add(BevelBox({0.2f, 0.07f, 0.034f}, 0, pal::kLeaf), {0, -0.1f, 0});
    packet.Add(FacetedSphere(0.035f, 1, pal::kWoodDark), {0, 0.04f, 0}, {}, {1, 1, 0.6f});
    // Eight petals at 45 degrees fill the circle round the flower's centre. They begin at a radius
    // of 0.03, inside the 0.035 of the centre, so no gap shows.
    for (int i = 0; i < 8; ++i) {
        Mesh petal = Extrude({{0.03f, -0.015f}, {0.08f, 0}, {0.03f, 0.015f}}, 0.036f, 0, pal::kSun);
        packet.Add(petal, Pose({0, 0.04f, 0}, {0, 0, i * 45.0f}));
    }
    return std::move(packet).Take("seed packet");
}

}  // namespace filiz
