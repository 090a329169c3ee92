// The greenhouse and the compost bin of the school garden.
#include "art/models/garden/garden_buildings.h"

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

// The seed changes only the tint of the three brick courses; the shape is the same for every seed.
Mesh MakeGreenhouse(uint64_t seed) {
    KitRandom rnd(seed ^ 0x64EE4ull);
    // Heights stack up from these: the walls end at 0.5 + 1.9 = 2.4 m and the ridge is 1 m above
    // that. Most parts are placed from them, but the door, staging and watering can also use fixed
    // offsets that need checking when a size changes.
    constexpr float kWidth = 5, kDepth = 3.5f, kBase = 0.5f, kWall = 1.9f, kRise = 1.0f;
    const Color brick = Mix(pal::kCoral, pal::kWoodDark, 0.4f);
    const Color frame = pal::kWallLight;
    const Color pane = Mix(pal::kWater, pal::kDaySkyHorizon, 0.62f);
    Assembly house;
    // The brick base, in courses.
    for (int k = 0; k < 3; ++k)
        house.Add(BevelBox({kWidth + 0.1f - (k % 2) * 0.04f, kBase / 3 - 0.02f, kDepth + 0.1f - (k % 2) * 0.04f}, 0.02f,
                           brick.Scaled(rnd.Range(0.92f, 1.04f))),
                  {0, (k + 0.5f) * kBase / 3, 0});
    // Panes: the walls and the two roof slopes, the door's gap in the front left open between bars.
    const float top = kBase + kWall;
    house.Add(BevelBox({kWidth - 0.1f, kWall, 0.03f}, 0, pane), {0, kBase + kWall / 2, -kDepth / 2 + 0.05f});
    for (float s : {-1.0f, 1.0f}) {
        house.Add(BevelBox({0.03f, kWall, kDepth - 0.1f}, 0, pane), {s * (kWidth / 2 - 0.05f), kBase + kWall / 2, 0});
        // The front pane is split round a gap 1.2 m wide. Each half is (5 - 1.2) / 2 = 1.9 m wide
        // and centred 1.55 m out, so it covers 0.6 to 2.5 m from the middle.
        house.Add(BevelBox({(kWidth - 1.2f) / 2, kWall, 0.03f}, 0, pane),
                  {s * (0.6f + (kWidth - 1.2f) / 4), kBase + kWall / 2, kDepth / 2 - 0.05f});
    }
    const Vec2 gable[] = {{-kWidth / 2, 0}, {kWidth / 2, 0}, {0, kRise}};
    for (float z : {-kDepth / 2 + 0.05f, kDepth / 2 - 0.05f}) house.Add(Extrude(gable, 0.03f, 0, pane), {0, top, z});
    // With a run of 2.5 m and a rise of 1 m, the slope is about 2.69 m long and pitched at 21.8
    // degrees.
    const float run = kWidth / 2, slope = std::sqrt(run * run + kRise * kRise);
    const float pitch = std::atan2(kRise, run) * engine::kRadToDeg;
    for (float s : {-1.0f, 1.0f}) {
        // The middle of one roof slope. The sign of the roll follows the side, so both outer edges
        // tip down. The bars below are placed in this tilted frame and keep to the glass if the
        // pitch changes.
        const engine::Mat4 on = Pose({s * run / 2, top + kRise / 2, 0}, {0, 0, -s * pitch});
        house.Add(BevelBox({slope + 0.1f, 0.03f, kDepth + 0.1f}, 0, pane), on);
        for (int b = 0; b <= 5; ++b)
            house.Add(BevelBox({slope + 0.12f, 0.07f, 0.07f}, 0.015f, frame),
                      on * Pose({0, 0.03f, -kDepth / 2 + b * kDepth / 5}));
    }
    // Covers the line where the two slopes meet.
    house.Add(BevelBox({0.1f, 0.12f, kDepth + 0.2f}, 0.02f, frame), {0, top + kRise + 0.02f, 0});
    // Glazing bars: uprights round the walls, a rail at mid height and under the eaves.
    for (int i = 0; i <= 6; ++i) {
        const float x = -kWidth / 2 + i * kWidth / 6;
        for (float z : {-kDepth / 2 + 0.05f, kDepth / 2 - 0.05f})
            house.Add(BevelBox({0.07f, kWall, 0.07f}, 0.015f, frame), {x, kBase + kWall / 2, z});
    }
    // Runs from 1 to 3 because the end uprights of the front and back rows already stand at the
    // corners.
    for (float s : {-1.0f, 1.0f})
        for (int i = 1; i < 4; ++i)
            house.Add(BevelBox({0.07f, kWall, 0.07f}, 0.015f, frame),
                      {s * (kWidth / 2 - 0.05f), kBase + kWall / 2, -kDepth / 2 + i * kDepth / 4});
    for (float y : {kBase + 0.9f, top})
        for (float z : {-kDepth / 2 + 0.05f, kDepth / 2 - 0.05f})
            house.Add(BevelBox({kWidth, 0.07f, 0.08f}, 0.015f, frame), {0, y, z});
    for (float s : {-1.0f, 1.0f})
        for (float y : {kBase + 0.9f, top})
            house.Add(BevelBox({0.08f, 0.07f, kDepth}, 0.015f, frame), {s * (kWidth / 2 - 0.05f), y, 0});
    // The door, standing a little open, with a handle; a step before it.
    const Vec3 hinge{-0.6f, kBase, kDepth / 2 - 0.02f};
    // The box turns about its own centre and not about the hinge, so the offset does the swinging:
    // half of 1.15 m at 35 degrees is about 0.47 m across and 0.33 m forward. A different angle
    // needs a new offset here and for the handle.
    house.Add(BevelBox({1.15f, kWall - 0.05f, 0.05f}, 0.015f, frame), hinge + Vec3(0.45f, (kWall - 0.05f) / 2, 0.35f),
              {0, -35, 0});
    house.Add(BevelBox({0.12f, 0.04f, 0.04f}, 0.01f, pal::kInk), hinge + Vec3(0.85f, 1.0f, 0.68f), {0, -35, 0});
    house.Add(BevelBox({1.5f, 0.12f, 0.6f}, 0.03f, pal::kStone), {0, 0.06f, kDepth / 2 + 0.3f});
    // Staging along both sides inside with pots of seedlings.
    for (float s : {-1.0f, 1.0f}) {
        // The top of the staging is at 0.95 + 0.03 = 0.98 m, the height at which the pots stand.
        house.Add(BevelBox({0.7f, 0.06f, kDepth - 0.5f}, 0.02f, pal::kWood), {s * (kWidth / 2 - 0.55f), 0.95f, 0});
        for (int k = 0; k < 5; ++k) {
            const Vec3 pot{s * (kWidth / 2 - 0.55f), 0.98f, -kDepth / 2 + 0.6f + k * 0.55f};
            house.Add(Lathe({{0.09f, 0}, {0.12f, 0.16f}, {0, 0.16f}}, 7, pal::kCoral.Scaled(0.85f)), pot);
            // The seedling's ball reaches down to 0.12 m, below the pot's rim at 0.16 m, so it
            // never seems to float.
            house.Add(FacetedSphere(0.12f, 0, k % 2 ? pal::kLeafLight : pal::kLeaf), pot + Vec3(0, 0.24f, 0));
        }
    }
    // A watering can on the step's side.
    house.Add(Lathe({{0.14f, 0}, {0.14f, 0.28f}, {0, 0.28f}}, 8, pal::kTeal), {1.2f, 0.0f, kDepth / 2 + 0.4f});
    // The spout starts 0.1 m from the can's axis, inside its 0.14 m radius, so the two join. These
    // points are in the greenhouse's own space and must be moved along with the can.
    const Vec3 spout[] = {{1.3f, 0.08f, kDepth / 2 + 0.4f}, {1.55f, 0.3f, kDepth / 2 + 0.4f}};
    house.Add(Tube(spout, 0.025f, 5, pal::kTeal));
    return std::move(house).Finish("greenhouse", {.floorReach = 0.5f, .cornerReach = 0.2f});
}

Mesh MakeCompostBin(uint64_t seed) {
    KitRandom rnd(seed ^ 0xC0B1ull);
    const Color wood = Mix(pal::kWood, pal::kWoodDark, rnd.Range(0.2f, 0.45f));
    Assembly bin;
    for (float x : {-0.55f, 0.55f})
        for (float z : {-0.55f, 0.55f})
            bin.Add(BevelBox({0.1f, 1.05f, 0.1f}, 0.02f, wood.Scaled(0.85f)), {x, 0.52f, z});
    // Boards 0.15 m high at steps of 0.19 m leave slots of 0.04 m between them.
    for (int k = 0; k < 5; ++k) {
        const float y = 0.12f + k * 0.19f;
        for (float s : {-1.0f, 1.0f}) {
            bin.Add(BevelBox({1.2f, 0.15f, 0.05f}, 0.015f, wood.Scaled(rnd.Range(0.9f, 1.05f))), {0, y, s * 0.58f});
            // Shorter than the front and back boards, so that its ends stop just short of them at
            // the corners instead of running into them.
            bin.Add(BevelBox({0.05f, 0.15f, 1.1f}, 0.015f, wood.Scaled(rnd.Range(0.9f, 1.05f))), {s * 0.58f, y, 0});
        }
    }
    Mesh earth = BevelBox({1.05f, 0.2f, 1.05f}, 0.02f, Mix(pal::kWoodDark, pal::kInk, 0.2f));
    // Splitting comes before the jitter, which needs vertices across the faces to make the earth
    // lumpy; a plain box would only have its edges moved.
    Subdivide(earth, 0.3f);
    Jitter(earth, Vec3(0.02f, 0.05f, 0.02f), rnd.Next());
    bin.Add(earth, {0, 0.82f, 0});
    // Scraps of 0.06 m radius centred at 0.95 m, partly sunk in the earth, whose top is near 0.92
    // m.
    for (int k = 0; k < 4; ++k)
        bin.Add(FacetedSphere(0.06f, 0, k % 2 ? pal::kLeafLight : pal::kCoral),
                {rnd.Range(-0.35f, 0.35f), 0.95f, rnd.Range(-0.35f, 0.35f)});
    // The lid, hinged at the back and propped open.
    bin.Add(BevelBox({1.25f, 0.06f, 1.2f}, 0.02f, wood), {0, 1.35f, -0.85f}, {-70, 0, 0});
    return std::move(bin).Finish("compost bin", {.floorReach = 0.4f, .cornerReach = 0.2f});
}

}  // namespace filiz
