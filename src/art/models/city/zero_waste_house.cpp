#include "art/models/city/zero_waste_house.h"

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

ZeroWasteHouseModel MakeZeroWasteHouse(uint64_t seed) {
    KitRandom rnd(seed ^ 0x2E40ull);
    const float w = kZeroWasteHouseWidth, d = kZeroWasteHouseDepth, eaves = 6.4f, ridge = 9.6f;
    const Color timber = Mix(pal::kWood, pal::kSand, 0.45f), frame = pal::kWallLight;
    const Color glass = Mix(pal::kWater, pal::kInk, 0.3f), turf = pal::kLeaf;
    Assembly a, g;
    // A stone plinth, walls of horizontal boards and white corner posts.
    a.Add(BevelBox({w + 0.2f, 0.45f, d + 0.2f}, 0.04f, pal::kStone), {0, 0.225f, d / 2});
    a.Add(BevelBox({w, eaves, d}, 0.02f, timber), {0, eaves / 2, d / 2});
    for (float y = 0.6f; y < eaves - 0.1f; y += 0.3f)
        a.Add(BevelBox({w + 0.03f, 0.05f, 0.03f}, 0, timber.Scaled(0.86f)), {0, y, -0.015f});
    for (float x : {-w / 2, w / 2}) a.Add(BevelBox({0.2f, eaves, 0.2f}, 0.03f, frame), {x, eaves / 2, 0});
    // The gables at the sides and a roof of turf on both slopes, the front one half covered by solar panels,
    // which face the street and the sun.
    const Vec2 gable[] = {{-d / 2, 0}, {d / 2, 0}, {0, ridge - eaves}};
    for (float x : {-w / 2 + 0.05f, w / 2 - 0.05f})
        a.Add(Extrude(std::span<const Vec2>(gable), 0.1f, 0, timber), {x, eaves, d / 2}, {0, 90, 0});
    const float rise = ridge - eaves;
    const float pitch = std::atan2(rise, d / 2) * engine::kRadToDeg;
    const float slope = std::hypot(d / 2, rise) + 0.5f;
    for (float s : {-1.0f, 1.0f}) {
        const Vec3 mid(0, eaves + rise / 2 + 0.12f, d / 2 + s * d / 4);
        a.Add(BevelBox({w + 0.8f, 0.1f, slope}, 0.02f, pal::kWoodDark), mid, {s * pitch, 0, 0});
        Mesh grass = BevelBox({w + 0.6f, 0.22f, slope - 0.1f}, 0.08f, turf);
        Jitter(grass, {0.0f, 0.05f, 0.0f}, rnd.Next());
        a.Add(grass, mid + Vec3(0, 0.14f, 0), {s * pitch, 0, 0});
    }
    // Flowers on the turf of the front slope, beside the panels.
    auto onFront = [&](float x, float t, float lift) { return Vec3(x, eaves + t * rise + lift, t * d / 2); };
    for (int i = 0; i < 10; ++i)
        a.Add(FacetedSphere(0.12f, 0, i % 3 ? pal::kSun : pal::kLavender),
              onFront(rnd.Range(-w / 2 + 0.3f, -0.4f), rnd.Range(0.15f, 0.85f), 0.3f));
    for (int i = 0; i < 2; ++i) {
        const float x = 1.3f + i * 2.4f;
        a.Add(BevelBox({2.2f, 0.08f, 2.0f}, 0.02f, Mix(pal::kWater, pal::kInk, 0.55f)), onFront(x, 0.5f, 0.42f),
              {-pitch, 0, 0});
        for (float t : {0.3f, 0.5f, 0.7f})
            a.Add(BevelBox({2.2f, 0.02f, 0.04f}, 0, frame), onFront(x, t, 0.47f), {-pitch, 0, 0});
    }
    // Windows: three wide ones upstairs, two downstairs either side of the door, each framed, with a box of herbs.
    auto window = [&](float x, float y, float ww, float hh, bool herbs) {
        a.Add(BevelBox({ww + 0.24f, hh + 0.24f, 0.12f}, 0.03f, frame), {x, y, -0.04f});
        g.Add(BevelBox({ww, hh, 0.02f}, 0, glass), {x, y, -0.11f});
        a.Add(BevelBox({0.06f, hh, 0.03f}, 0, frame), {x, y, -0.13f});
        if (herbs) {
            a.Add(BevelBox({ww, 0.22f, 0.28f}, 0.03f, pal::kWood), {x, y - hh / 2 - 0.2f, -0.2f});
            for (float fx = -ww / 2 + 0.2f; fx < ww / 2 - 0.1f; fx += 0.3f)
                a.Add(FacetedSphere(0.12f, 0, rnd.Chance(0.3f) ? pal::kLavender : pal::kLeaf),
                      {x + fx, y - hh / 2 - 0.04f, -0.2f});
        }
    };
    for (float x : {-3.6f, 0.0f, 3.6f}) window(x, 4.5f, 1.8f, 1.4f, true);
    for (float x : {-3.4f, 3.4f}) window(x, 1.8f, 2.2f, 1.6f, false);
    // The front door in the middle, under a porch roof on two posts, with a mat and a step.
    a.Add(BevelBox({1.5f, 2.5f, 0.16f}, 0.03f, frame), {0, 0.45f + 1.2f, -0.05f});
    a.Add(BevelBox({1.2f, 2.2f, 0.08f}, 0.02f, pal::kTeal), {0, 0.45f + 1.1f, -0.12f});
    g.Add(BevelBox({0.5f, 0.5f, 0.02f}, 0, glass), {0, 0.45f + 1.7f, -0.17f});
    a.Add(FacetedSphere(0.05f, 0, pal::kSun), {0.42f, 1.45f, -0.2f});
    a.Add(BevelBox({2.6f, 0.12f, 1.5f}, 0.03f, pal::kWoodDark), {0, 3.2f, -0.7f}, {-8, 0, 0});
    a.Add(BevelBox({2.5f, 0.1f, 1.4f}, 0.04f, turf), {0, 3.3f, -0.7f}, {-8, 0, 0});
    for (float x : {-1.15f, 1.15f}) a.Add(BevelBox({0.12f, 3.0f, 0.12f}, 0.02f, frame), {x, 1.6f, -1.3f});
    a.Add(BevelBox({1.8f, 0.15f, 1.4f}, 0.03f, pal::kStone), {0, 0.075f, -0.7f});
    a.Add(BevelBox({1.0f, 0.02f, 0.6f}, 0, pal::kCoral), {0, 0.16f, -0.85f});
    // A downpipe into a rain barrel at the front's -x corner, a compost bin and planters at the other.
    a.Add(BevelBox({0.1f, eaves, 0.1f}, 0, pal::kStone), {-w / 2 + 0.35f, eaves / 2 + 0.5f, -0.12f});
    a.Add(Lathe({{0.35f, 0}, {0.4f, 0.5f}, {0.36f, 1.0f}, {0, 1.02f}}, 10, Mix(pal::kTeal, pal::kLeafDark, 0.4f)),
          {-w / 2 + 0.5f, 0, -0.6f});
    a.Add(BevelBox({1.0f, 0.9f, 0.9f}, 0.04f, pal::kWoodDark), {w / 2 - 0.9f, 0.45f, -0.8f});
    for (float x = -0.35f; x < 0.4f; x += 0.18f)
        a.Add(BevelBox({0.12f, 0.85f, 0.04f}, 0, pal::kWood), {w / 2 - 0.9f + x, 0.45f, -1.26f});
    for (float x : {-1.9f, 1.9f}) {
        a.Add(BevelBox({0.8f, 0.5f, 0.5f}, 0.04f, Mix(pal::kCoral, pal::kSand, 0.3f)), {x, 0.25f, -0.45f});
        for (float fx : {-0.2f, 0.2f}) a.Add(FacetedSphere(0.2f, 0, pal::kLeaf), {x + fx, 0.6f, -0.45f});
    }
    ZeroWasteHouseModel m;
    m.shell = std::move(a).Finish("zero-waste house", {.floorReach = 1.2f, .cornerReach = 0.25f});
    m.windows = std::move(g).Take("zero-waste house windows");
    m.size = {w, ridge + 0.5f, d};
    m.doorstep = {0, 0, -1.2f};
    return m;
}

}  // namespace filiz
