#include "art/models/home/water_toilet.h"

#include <vector>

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

// The tank's inside in the toilet's space: its walls are 3 cm thick round a 48 × 20 cm tank.
constexpr float kInsideHalfWidth = 0.21f;
constexpr float kInsideDepth = 0.14f;
constexpr float kInsideMiddleZ = -0.1f;
constexpr float kInsideFloor = 0.465f;

const Color kChrome = Mix(pal::kStone, pal::kWallLight, 0.45f);
const Color kGrime = Mix(pal::kWoodDark, pal::kStone, 0.35f);
const Color kRust = Mix(pal::kCoral, pal::kWoodDark, 0.6f);

/// Stains and limescale crust dotted over a part, by seed so the worn parts look alike in every run.
void AddStains(Assembly& part, Vec3 low, Vec3 high, int count, uint64_t seed) {
    KitRandom rnd(seed);
    for (int i = 0; i < count; ++i) {
        const Vec3 at(rnd.Range(low.x, high.x), rnd.Range(low.y, high.y), rnd.Range(low.z, high.z));
        part.Add(FacetedSphere(rnd.Range(0.005f, 0.009f), 0, i % 2 ? kRust : Mix(pal::kWall, pal::kSand, 0.5f)), at, {},
                 {1, 0.7f, 1});
    }
}

Mesh FillValve(bool worn) {
    Assembly valve;
    const Color body = worn ? Mix(pal::kStone, kGrime, 0.5f) : pal::kWallLight;
    const Color cap = worn ? Mix(pal::kLavender, kGrime, 0.6f) : pal::kLavender;
    // A riser from the floor, the valve's head on top with its little refill hose, a nut at the foot.
    valve.Add(Lathe({{0.028f, 0}, {0.028f, 0.015f}, {0.02f, 0.02f}, {0, 0.02f}}, 6, body.Scaled(0.9f)));
    valve.Add(Lathe({{0.018f, 0}, {0.018f, 0.24f}}, 8, body));
    valve.Add(Lathe({{0.032f, 0}, {0.034f, 0.035f}, {0.026f, 0.05f}, {0, 0.05f}}, 12, cap), {0, 0.22f, 0});
    valve.Add(Tube(CurvePoints({0.025f, 0.25f, 0}, {0.07f, 0.3f, 0}, {0.1f, 0.24f, 0.01f}, 5), 0.005f, 5,
                   worn ? kGrime : pal::kInk));
    if (worn) AddStains(valve, {-0.02f, 0.02f, -0.016f}, {0.02f, 0.22f, -0.012f}, 6, 0xF111);
    Mesh mesh = std::move(valve).Finish("fill valve", {.floorReach = 0, .cornerReach = 0});
    if (worn) Jitter(mesh, Vec3(0.0015f), 0xF112);
    return mesh;
}

Mesh Float(bool worn) {
    Assembly part;
    // An arm from the valve's head out to a ball; a worn arm sags and its ball is waterlogged and dark.
    const Color ball = worn ? Mix(pal::kCoral, kGrime, 0.55f) : pal::kCoral;
    const float sag = worn ? -0.05f : 0.0f;
    const Vec3 end(0.14f, -0.02f + sag, 0);
    part.Add(Lathe({{0.012f, 0}, {0.012f, 0.02f}, {0, 0.02f}}, 8, worn ? kGrime : kChrome), {0, -0.01f, 0});
    part.Add(Tube(CurvePoints({0, 0, 0}, {0.07f, 0.005f + sag * 0.3f, 0}, end, 5), 0.004f, 5, worn ? kRust : kChrome));
    Mesh sphere = FacetedSphere(0.038f, 2, ball);
    if (worn) Jitter(sphere, Vec3(0.004f), 0xF10A);
    part.Add(sphere, end + Vec3(0.03f, 0, 0), {}, worn ? Vec3(1.05f, 0.85f, 1) : Vec3(1));
    if (worn) AddStains(part, end + Vec3(0.0f, -0.02f, -0.03f), end + Vec3(0.05f, 0.02f, -0.02f), 5, 0xF10B);
    return std::move(part).Finish("float", {.floorReach = 0, .cornerReach = 0});
}

Mesh Flapper(bool worn) {
    Assembly part;
    // The flush valve's overflow pipe, the rubber flapper hinged to it over the drain, and its chain.
    const Color pipe = worn ? Mix(pal::kStone, kGrime, 0.5f) : pal::kWallLight;
    const Color rubber = worn ? Mix(pal::kInk, pal::kWoodDark, 0.4f) : pal::kTeal;
    part.Add(Lathe({{0.05f, 0}, {0.05f, 0.012f}, {0.038f, 0.016f}, {0, 0.016f}}, 14, pipe));
    part.Add(Lathe({{0.012f, 0}, {0.012f, 0.22f}, {0.015f, 0.23f}, {0, 0.23f}}, 8, pipe), {0.055f, 0, 0});
    Mesh flap = Lathe({{0.046f, 0}, {0.046f, 0.008f}, {0.03f, 0.02f}, {0, 0.022f}}, 14, rubber);
    if (worn) Jitter(flap, Vec3(0.004f, 0.003f, 0.004f), 0xF1A9);
    part.Add(flap, {0, 0.016f, 0}, {worn ? 6.0f : 0.0f, 0, 0});
    part.Add(BevelBox({0.04f, 0.012f, 0.02f}, 0.004f, rubber), {0.04f, 0.03f, 0});
    // The chain: a beaded cord up to where the handle's arm lifts it.
    const Color chain = worn ? kRust : kChrome;
    part.Add(Tube(std::vector<Vec3>{{0.01f, 0.025f, 0}, {0.012f, 0.16f, 0}}, 0.002f, 4, chain));
    for (int i = 0; i < 7; ++i)
        part.Add(FacetedSphere(0.0045f, 0, chain), {0.0105f + 0.0003f * i, 0.035f + 0.02f * i, 0});
    if (worn) AddStains(part, {0.05f, 0.02f, -0.014f}, {0.06f, 0.2f, -0.012f}, 5, 0xF1AA);
    return std::move(part).Finish("flapper", {.floorReach = 0, .cornerReach = 0});
}

}  // namespace

Mesh MakeTankWater() {
    Assembly water;
    const float depth = 0.6f - kInsideFloor - 0.005f;
    water.Add(BevelBox({2 * kInsideHalfWidth - 0.004f, depth, kInsideDepth - 0.004f}, 0,
                       Mix(pal::kWater, pal::kWallLight, 0.3f)),
              {0, -depth / 2, 0});
    return std::move(water).Take("tank water");
}

Vec3 TankWaterAt() {
    // Low enough that the flapper on the floor shows through and the float rides on it.
    return {0, 0.6f, kInsideMiddleZ};
}

Mesh MakeTankPart(TankPart part, bool worn) {
    switch (part) {
        case TankPart::FillValve:
            return FillValve(worn);
        case TankPart::Float:
            return Float(worn);
        case TankPart::Flapper:
            return Flapper(worn);
    }
    return {};
}

Vec3 TankPartAt(TankPart part) {
    switch (part) {
        case TankPart::FillValve:
            return {-kInsideHalfWidth + 0.05f, kInsideFloor, kInsideMiddleZ};
        case TankPart::Float:
            return {-kInsideHalfWidth + 0.05f + 0.02f, kInsideFloor + 0.16f, kInsideMiddleZ};
        case TankPart::Flapper:
            return {0.13f, kInsideFloor, kInsideMiddleZ};
    }
    return {};
}

Mesh MakeFlushHandle() {
    Assembly handle;
    // A round boss on the tank's front and a lever reaching towards the middle, its end rounded for a thumb.
    handle.Add(Lathe({{0.026f, 0}, {0.026f, 0.008f}, {0.02f, 0.016f}, {0, 0.016f}}, 12, kChrome), {}, {-90, 0, 0});
    handle.Add(BevelBox({0.1f, 0.022f, 0.014f}, 0.006f, kChrome), {-0.05f, 0, -0.02f});
    handle.Add(FacetedSphere(0.014f, 1, pal::kWater), {-0.1f, 0, -0.02f}, {}, {1, 1, 0.8f});
    return std::move(handle).Take("flush handle");
}

Vec3 FlushHandleAt() {
    return {0.14f, 0.72f, -0.2f};
}

Vec3 FlushHandleAxis() {
    return {0, 0, 1};
}

}  // namespace filiz
