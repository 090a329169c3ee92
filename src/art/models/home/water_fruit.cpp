/*
 * Builds the fruit wash out of simple solids: each maker gathers lathed, spherical and tube shapes
 * in a local assembly and hands back one mesh. The bowl, its water disc and the fill-level
 * function share the radius, depth and floor constants of the header, so a change to one of those
 * must suit all three. Fruits draw their variation from a generator seeded by kind and seed, and
 * the order of the draws is part of the result.
 */
#include "art/models/home/water_fruit.h"

#include <algorithm>
#include <cmath>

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

namespace {

// Added outside `kWashBowlRadius`: the inside stays 0.18 m and the outside becomes 0.195 m, so the
// water's fit doesn't depend on it.
constexpr float kWallThickness = 0.015f;

const Color kOrange = Mix(pal::kCoral, pal::kSun, 0.5f);
const Color kGrape = Mix(pal::kLavender, pal::kInk, 0.15f);

// `top` must already be scaled by the fruit's size, as the stalk and leaf keep theirs. The stalk
// starts 6 mm below it, so that its end is buried in the flesh.
void AddStalkAndLeaf(Assembly& fruit, Vec3 top, KitRandom& rnd) {
    fruit.Add(
        Tube(CurvePoints(top - Vec3(0, 0.006f, 0), top + Vec3(0.004f, 0.012f, 0), top + Vec3(0.01f, 0.022f, 0), 3),
             0.0035f, 5, pal::kWoodDark));
    if (rnd.Chance(0.7f))
        fruit.Add(Extrude({{0, 0}, {0.012f, 0.006f}, {0.028f, 0}, {0.012f, -0.006f}}, 0.002f, 0, pal::kLeaf),
                  top + Vec3(0.006f, 0.014f, 0), {rnd.Range(15, 35), 0, rnd.Range(-30, 30)});
}

}  // namespace

Mesh MakeFruit(FruitKind kind, uint64_t seed) {
    // Mixing the kind in gives an apple and a pear of the same seed different draws. A draw
    // inserted ahead of others changes the look of existing seeds.
    KitRandom rnd(seed ^ (0xF2017ull + static_cast<uint64_t>(kind)));
    Assembly fruit;
    const float size = rnd.Range(0.92f, 1.08f);
    switch (kind) {
        case FruitKind::Apple: {
            const Color skin = Mix(pal::kCoral, pal::kWrong, rnd.Range(0, 0.4f));
            fruit.Add(Lathe({{0, 0.006f},
                             {0.026f, 0},
                             {0.043f, 0.016f},
                             {0.048f, 0.04f},
                             {0.04f, 0.066f},
                             {0.018f, 0.076f},
                             {0, 0.068f}},
                            12, skin, rnd.Range(0, 30)),
                      {}, {}, Vec3(size));
            // A blush where the sun reached it.
            fruit.Add(FacetedSphere(0.016f, 1, Mix(skin, pal::kSun, 0.3f)), Vec3(0.03f, 0.042f, -0.026f) * size,
                      {0, -50, 0}, {1, 1.2f, 0.45f});
            AddStalkAndLeaf(fruit, Vec3(0, 0.068f, 0) * size, rnd);
            break;
        }
        case FruitKind::Pear: {
            const Color skin = Mix(pal::kLeafLight, pal::kSun, rnd.Range(0.1f, 0.45f));
            fruit.Add(Lathe({{0, 0.004f},
                             {0.03f, 0},
                             {0.045f, 0.022f},
                             {0.043f, 0.046f},
                             {0.028f, 0.07f},
                             {0.02f, 0.092f},
                             {0.012f, 0.104f},
                             {0, 0.108f}},
                            12, skin, rnd.Range(0, 30)),
                      {}, {rnd.Range(-6, 6), 0, rnd.Range(-6, 6)}, Vec3(size));
            AddStalkAndLeaf(fruit, Vec3(0, 0.104f, 0) * size, rnd);
            break;
        }
        case FruitKind::Orange: {
            Mesh peel = FacetedSphere(0.046f, 2, kOrange);
            Jitter(peel, Vec3(0.0015f), seed);
            // The flattened half-height, 0.046 × 0.94 = 0.043, nearly matches the centre's height
            // of 0.044, so the peel just about touches the ground before the final shift.
            fruit.Add(peel, Vec3(0, 0.044f, 0) * size, {}, Vec3(size, size * 0.94f, size));
            fruit.Add(Lathe({{0.008f, 0}, {0.006f, 0.004f}, {0, 0.005f}}, 6, pal::kLeafDark),
                      Vec3(0, 0.086f, 0) * size);
            break;
        }
        case FruitKind::Grapes: {
            // Rows of grapes narrowing to the bottom, then the stalk above the widest row.
            const int rows[] = {1, 3, 4, 5, 5};
            float y = 0.016f;
            for (int r = 0; r < 5; ++r) {
                // The lone bottom grape sits on the axis; rows of 3 and 5 get rings of 0.024 and
                // 0.04.
                const float ring = r == 0 ? 0 : 0.008f * static_cast<float>(rows[r]);
                for (int i = 0; i < rows[r]; ++i) {
                    // Spreads the row evenly round the circle, then turns each row 0.6 radians
                    // past the one below so that the grapes don't line up in columns.
                    const float a = static_cast<float>(i) * 6.283f / static_cast<float>(rows[r]) + r * 0.6f;
                    Mesh grape = FacetedSphere(0.016f * rnd.Range(0.9f, 1.1f), 1,
                                               Mix(kGrape, pal::kLavender, rnd.Range(0, 0.6f)));
                    fruit.Add(grape, Vec3(std::cos(a) * ring, y, std::sin(a) * ring) * size, {}, {1, 1.1f, 1});
                }
                y += 0.022f;
            }
            // After the loop `y` is one step above the top row: 0.126, with that row at 0.104.
            // Starting 0.012 lower roots the stalk among the grapes.
            fruit.Add(Tube(CurvePoints({0, y - 0.012f, 0}, {0, y + 0.01f, 0}, {0.012f, y + 0.02f, 0}, 3), 0.004f, 5,
                           pal::kWoodDark),
                      {}, {}, Vec3(size));
            break;
        }
    }
    Mesh mesh = std::move(fruit).Finish("fruit", {.floorReach = 0.03f, .floorBrightness = 0.8f, .cornerReach = 0});
    // Stand it on y = 0 exactly, whatever its lean.
    const float low = mesh.ComputeBounds().min.y;
    return Transformed(mesh, Pose({0, -low, 0}));
}

Mesh MakeWashBowl(uint64_t seed) {
    KitRandom rnd(seed ^ 0xB0A1ull);
    Assembly bowl;
    const float r = kWashBowlRadius, R = kWashBowlRadius + kWallThickness;
    const float top = kWashBowlFloor + kWashBowlDepth;
    const Color plastic = Mix(pal::kTeal, pal::kWallLight, rnd.Range(0.35f, 0.5f));
    // One profile out, up, over the rolled rim and down inside to the floor.
    bowl.Add(Lathe({{0, 0},
                    {R - 0.01f, 0},
                    {R, 0.01f},
                    {R, top - 0.01f},
                    {R + 0.012f, top},
                    {R + 0.01f, top + 0.008f},
                    {r, top + 0.004f},
                    {r, kWashBowlFloor},
                    {0, kWashBowlFloor}},
                   20, plastic));
    return std::move(bowl).Finish("wash bowl", {.floorReach = 0.06f, .cornerReach = 0});
}

Mesh MakeWashBowlWater() {
    Assembly water;
    // Slightly narrower than the bowl, so the water's edge and the wall don't lie in the same
    // place and flicker.
    const float r = kWashBowlRadius - 0.002f;
    water.Add(Lathe({{0, -0.01f}, {r, -0.01f}, {r, 0}, {0, 0}}, 20, Mix(pal::kWater, pal::kWallLight, 0.2f)));
    return std::move(water).Take("wash bowl water");
}

Vec3 WashBowlWaterAt(float fill) {
    // Empty gives 0.031, which keeps the underside of the 1 cm thick disc 1 mm clear of the floor
    // at 0.02. Full gives 0.166, 14 mm under the rim at 0.18. Fills outside 0 to 1 are clamped.
    return {0, kWashBowlFloor + 0.011f + std::clamp(fill, 0.0f, 1.0f) * (kWashBowlDepth - 0.025f), 0};
}

Mesh MakeWaterStream(float length) {
    // Zero, negative or tiny lengths still give a 5 cm column.
    length = std::max(length, 0.05f);
    Assembly stream;
    // Narrowing as it falls and swelling a little where it lands; a few ripples along it catch the light.
    const int steps = std::max(3, static_cast<int>(length / 0.05f));
    std::vector<Vec3> path;
    std::vector<float> radii;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        path.push_back({0, -t * length, 0});
        // The square root does most of the narrowing near the top, from 0.013 towards 0.008. Odd
        // rings are 1.2 mm wider for the ripples, and the last one gains 4 mm.
        radii.push_back(0.013f - 0.005f * std::sqrt(t) + (i % 2 ? 0.0012f : 0) + (i == steps ? 0.004f : 0));
    }
    stream.Add(Tube(path, radii, 8, Mix(pal::kWater, pal::kWallLight, 0.35f)));
    return std::move(stream).Take("water stream");
}

}  // namespace filiz
