/*
 * Assembles street furniture and ground from simple solids: a lamp, a bench, a kerb, paving and a
 * road. Each function places its parts in an Assembly, which is moved from at the end and yields
 * the mesh. The kerb, paving and road first fit a whole number of pieces to the requested size and
 * then stretch or shrink them, so no cut piece is left at an end. Random draws vary mainly the
 * colours.
 */
#include "art/models/street.h"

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

StreetLampModel MakeStreetLamp(uint64_t seed) {
    KitRandom rnd(seed ^ 0x1A4Dull);
    const Color metal = Mix(pal::kTeal, pal::kInk, rnd.Range(0.35f, 0.55f));
    const float reach = rnd.Range(0.7f, 0.9f);
    Assembly post;
    post.Add(Lathe({{0.26f, 0}, {0.26f, 0.12f}, {0.2f, 0.18f}, {0.16f, 0.5f}, {0.11f, 0.6f}}, 8, metal));
    post.Add(Lathe({{0.085f, 0}, {0.06f, 3.8f}}, 8, metal), {0, 0.55f, 0});
    // The collar must be wider than the tapering pole to show: at 1.6 metres the pole's radius is
    // about 0.078, against 0.09 here.
    post.Add(Lathe({{0.09f, 0}, {0.09f, 0.12f}}, 8, metal.Scaled(1.15f)), {0, 1.6f, 0});
    // The arm curls over to hang the lantern out over the pavement.
    const Vec3 end(reach, 4.3f, 0);
    // The arm starts inside the pole, whose top is at 0.55 + 3.8 = 4.35, and ends at 4.35 inside
    // the hood. Its end height is written separately from hoodBase, so moving the hood means
    // moving both.
    post.Add(Tube(CurvePoints({0, 4.0f, 0}, {0, 4.45f, 0}, end + Vec3(0, 0.05f, 0), 8), 0.045f, 6, metal));
    post.Add(FacetedSphere(0.08f, 1, metal), {0, 4.36f, 0});
    // The hood over the glass, its top at 4.5 metres.
    const float hoodBase = 4.2f;
    post.Add(Lathe({{0, 0}, {0.3f, 0}, {0.3f, 0.05f}, {0.12f, 0.22f}, {0.05f, 0.26f}, {0, 0.3f}}, 8, metal),
             {reach, hoodBase, 0});
    post.Add(Lathe({{0.1f, 0}, {0.14f, 0.04f}, {0.14f, 0.08f}, {0.1f, 0.1f}}, 8, metal), {reach, hoodBase - 0.5f, 0});
    Assembly head;
    // The glass spans 3.78 to 4.2, meeting the hood above and sinking 0.02 into the cap below. It
    // is kept out of the post so that it can be lit separately, and lightPosition, at 4.0, lies
    // within it.
    head.Add(Lathe({{0.12f, 0}, {0.22f, 0.32f}, {0.24f, 0.42f}}, 8, pal::kLampLight), {reach, hoodBase - 0.42f, 0});

    StreetLampModel lamp;
    lamp.post = std::move(post).Finish("street lamp", {.cornerReach = 0.2f});
    lamp.head = std::move(head).Take("street lamp head");
    lamp.lightPosition = {reach, hoodBase - 0.2f, 0};
    lamp.height = hoodBase + 0.3f;
    return lamp;
}

Mesh MakeBench(uint64_t seed) {
    KitRandom rnd(seed ^ 0xBE4Cull);
    const float length = 1.8f;
    const Color wood = Mix(pal::kWood, pal::kSand, rnd.Range(0, 0.35f));
    const Color iron = Mix(pal::kRoad, pal::kInk, 0.5f);
    Assembly bench;
    for (int i = 0; i < 3; ++i)
        bench.Add(BevelBox({length, 0.05f, 0.13f}, 0.015f, wood.Scaled(rnd.Range(0.94f, 1.04f))),
                  {0, 0.45f, -0.2f + i * 0.15f});
    // The upper slat sits 0.03 further back than the lower one, following the lean of the cast
    // uprights.
    for (int i = 0; i < 2; ++i)
        bench.Add(BevelBox({length, 0.13f, 0.045f}, 0.015f, wood.Scaled(rnd.Range(0.94f, 1.04f))),
                  {0, 0.66f + i * 0.2f, 0.17f + i * 0.03f}, {-12, 0, 0});
    // Cast sides: a leg, an armrest and the back's upright in one outline, in the yz plane.
    const Vec2 side[] = {{-0.28f, 0},    {-0.2f, 0},      {-0.16f, 0.38f}, {0.12f, 0.38f}, {0.16f, 0},
                         {0.24f, 0},     {0.2f, 0.42f},   {0.26f, 0.95f},  {0.2f, 0.95f},  {0.12f, 0.44f},
                         {-0.2f, 0.44f}, {-0.24f, 0.62f}, {-0.3f, 0.62f},  {-0.26f, 0.42f}};
    // The quarter turn carries the outline's first coordinate onto z, which puts the upright at
    // +z, behind the seat.
    for (float x : {-length / 2 + 0.12f, length / 2 - 0.12f})
        bench.Add(Extrude(std::span<const Vec2>(side), 0.05f, 0.012f, iron), {x, 0, 0}, {0, -90, 0});
    return std::move(bench).Finish("bench", {.floorReach = 0.5f, .cornerReach = 0.2f});
}

Mesh MakeKerb(float length, uint64_t seed, float stone) {
    KitRandom rnd(seed ^ 0xCE4Bull);
    // Rounds to the nearest whole count but keeps at least one stone: 10 metres at 3 gives 3
    // stones of 3.33. The floor of 0.1 avoids dividing by zero.
    const int stones = std::max(1, static_cast<int>(std::round(length / std::max(stone, 0.1f))));
    const float each = length / stones;
    Assembly kerb;
    for (int i = 0; i < stones; ++i) {
        const Color c = Mix(pal::kStone, pal::kWallLight, rnd.Range(0, 0.3f));
        kerb.Add(BevelBox({each - 0.02f, 0.3f, 0.3f}, 0.04f, c), {-length / 2 + (i + 0.5f) * each, 0.0f, 0});
    }
    return std::move(kerb).Finish("kerb", {.floorReach = 0});
}

Mesh MakePaving(float width, float depth, float slab, float height, uint64_t seed) {
    KitRandom rnd(seed ^ 0x9A7Eull);
    // The slab size must be above zero, as it is divided by directly. A width of 10 at 0.6 gives
    // 17 columns of about 0.588.
    const int nx = std::max(1, static_cast<int>(std::round(width / slab)));
    const int nz = std::max(1, static_cast<int>(std::round(depth / slab)));
    const float sx = width / nx, sz = depth / nz;
    const float thickness = 0.12f;
    Assembly paving;
    // A bed under the slabs, so the joints between them read as dark lines rather than holes.
    paving.Add(BevelBox({width, thickness, depth}, 0, pal::kStone.Scaled(0.7f)),
               {0, height - thickness / 2 - 0.02f, 0});
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < nz; ++j) {
            const Color c = Mix(pal::kStone, pal::kWall, rnd.Range(0.1f, 0.8f)).Scaled(rnd.Range(0.95f, 1.03f));
            // Slab tops vary by up to 0.004 around the height, well clear of the bed 0.02 below,
            // which shows through the 0.03 joints.
            paving.Add(BevelBox({sx - 0.03f, thickness, sz - 0.03f}, 0, c),
                       {-width / 2 + (i + 0.5f) * sx, height - thickness / 2 + rnd.Range(-0.004f, 0.004f),
                        -depth / 2 + (j + 0.5f) * sz});
        }
    return std::move(paving).Take("paving");
}

Mesh MakeRoad(float length, float width, float crossingAt, uint64_t seed) {
    KitRandom rnd(seed ^ 0x40ADull);
    Assembly road;
    const float depth = 0.3f;
    // The asphalt is laid in strips so it is never one flat colour.
    const int strips = std::max(1, static_cast<int>(length / 4));
    for (int i = 0; i < strips; ++i) {
        const float each = length / strips;
        road.Add(BevelBox({each, depth, width}, 0, pal::kRoad.Scaled(rnd.Range(0.96f, 1.03f))),
                 {-length / 2 + (i + 0.5f) * each, -depth / 2, 0});
    }
    const Color paint = pal::kWallLight;
    for (float x = -length / 2 + 1; x < length / 2 - 1; x += 4) {
        // The skipped range covers half a dash (1) and half the crossing (1.25), leaving at least
        // 0.75 bare. It applies even when no crossing is drawn, so for an unbroken line pass a
        // position well past the road's end.
        if (std::abs(x + 1 - crossingAt) < 3) continue;
        // Paint rises 0.015 above the asphalt, because faces level with it would flicker.
        road.Add(BevelBox({2, 0.02f, 0.15f}, 0, paint), {x + 1, 0.005f, 0});
    }
    // The test on crossingAt never changes during the loop; it drops the whole crossing when its
    // centre is within 1.5 metres of an end. A road 6 wide gets 6 bars, starting at z = -2.4 and
    // ending at 2.6.
    for (float z = -width / 2 + 0.6f; std::abs(crossingAt) < length / 2 - 1.5f && z < width / 2 - 0.4f; z += 0.9f)
        road.Add(BevelBox({2.5f, 0.02f, 0.5f}, 0, paint), {crossingAt, 0.005f, z + 0.25f});
    return std::move(road).Take("road");
}

}  // namespace filiz
