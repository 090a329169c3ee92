#include "art/models/home/water_faucet.h"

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

constexpr float kHoleRing = 0.085f;  // metres from the faucet's axis to each hole
constexpr float kHoleRadius = 0.011f;

// New chrome is cool and bright; the old finish has gone a dull, warm grey.
const Color kChrome = Mix(pal::kWallLight, pal::kWater, 0.22f);
const Color kChromeBand = Mix(pal::kStone, pal::kRoad, 0.25f);
const Color kOldMetal = Mix(pal::kStone, pal::kWoodDark, 0.3f);
const Color kRust = Mix(pal::kCoral, pal::kWoodDark, 0.6f);
const Color kScrewGold = Mix(pal::kSun, pal::kStone, 0.25f);

/// The body, spout and lever that both faucets share; only their finish differs.
void AddFaucetShape(Assembly& faucet, Color body, Color band, Color lever, Color cap) {
    faucet.Add(
        Lathe({{0.045f, 0}, {0.042f, 0.015f}, {0.032f, 0.03f}, {0.03f, 0.13f}, {0.034f, 0.15f}, {0, 0.16f}}, 12, body));
    faucet.Add(Lathe({{0.036f, 0}, {0.036f, 0.01f}, {0, 0.01f}}, 12, band), {0, 0.125f, 0});
    const auto spout = CurvePoints({0, 0.11f, 0}, {0, 0.24f, -0.04f}, FaucetTip() + Vec3(0, 0.02f, 0), 8);
    faucet.Add(Tube(spout, 0.016f, 8, body));
    // The nozzle: a short collar pointing down, a shade darker, with the opening dark inside.
    faucet.Add(Lathe({{0.019f, 0}, {0.019f, 0.022f}, {0, 0.024f}}, 10, band), FaucetTip());
    faucet.Add(Lathe({{0.011f, 0}, {0, 0.002f}}, 8, pal::kInk), FaucetTip() + Vec3(0, 0.0015f, 0), {180, 0, 0});
    // A lever on top, tipped back, with a coloured cap so it reads as the thing that turns.
    faucet.Add(BevelBox({0.024f, 0.02f, 0.11f}, 0.008f, lever), {0, 0.17f, 0.045f}, {-18, 0, 0});
    faucet.Add(FacetedSphere(0.016f, 1, cap), {0, 0.19f, 0.1f});
}

}  // namespace

Vec3 FaucetOnBase() {
    return {0, kFaucetBaseTop, 0};
}

Vec3 FaucetTip() {
    return {0, 0.14f, -0.19f};
}

Mesh MakeFaucetBase() {
    Assembly base;
    // A round plate, its rim bevelled, with four dark holes round the faucet's foot and a rubber ring under it.
    base.Add(Lathe({{0.13f, 0}, {0.13f, kFaucetBaseTop - 0.015f}, {0.118f, kFaucetBaseTop}, {0, kFaucetBaseTop}}, 20,
                   Mix(pal::kStone, pal::kWall, 0.35f)));
    base.Add(Lathe({{0.05f, 0}, {0.048f, 0.004f}, {0, 0.004f}}, 12, Mix(pal::kInk, pal::kRoad, 0.5f)), FaucetOnBase());
    for (const Vec3& hole : FaucetScrewHoles()) {
        base.Add(Lathe({{kHoleRadius + 0.006f, 0}, {kHoleRadius + 0.004f, 0.002f}, {0, 0.002f}}, 10,
                       Mix(pal::kStone, pal::kInk, 0.25f)),
                 hole - Vec3(0, 0.0005f, 0));
        base.Add(Lathe({{kHoleRadius, 0}, {0, 0.001f}}, 10, pal::kInk), hole + Vec3(0, 0.0018f, 0));
    }
    return std::move(base).Finish("faucet base", {.floorReach = 0, .cornerReach = 0});
}

Mesh MakeWornFaucet(uint64_t seed) {
    KitRandom rnd(seed ^ 0xFA0Cull);
    Assembly faucet;
    AddFaucetShape(faucet, kOldMetal, kOldMetal.Scaled(0.8f), kOldMetal.Scaled(0.9f), kRust);
    // Rust spots and a green crust at the foot, and the drop that keeps forming at the tip.
    for (int i = 0; i < 12; ++i) {
        const float a = rnd.Range(0, 6.283f), y = rnd.Range(0.02f, 0.13f);
        const float r = y < 0.03f ? 0.04f : 0.03f;
        faucet.Add(FacetedSphere(rnd.Range(0.006f, 0.011f), 0, i % 3 == 0 ? Mix(pal::kTeal, pal::kStone, 0.4f) : kRust),
                   {std::cos(a) * r, y, std::sin(a) * r}, {}, {1, 0.6f, 1});
    }
    faucet.Add(FacetedSphere(0.009f, 0, kRust), FaucetTip() + Vec3(0.008f, 0.02f, 0.02f));
    faucet.Add(MakeWaterDrop(), FaucetTip() - Vec3(0, 0.011f, 0));
    Mesh mesh = std::move(faucet).Finish("worn faucet", {.floorReach = 0, .cornerReach = 0});
    return mesh;
}

Mesh MakeNewFaucet() {
    Assembly faucet;
    AddFaucetShape(faucet, kChrome, kChromeBand, kChrome, pal::kWater);
    // A teal ring at the foot marks it as new.
    faucet.Add(Lathe({{0.047f, 0}, {0.047f, 0.01f}, {0, 0.01f}}, 12, pal::kTeal));
    return std::move(faucet).Finish("new faucet", {.floorReach = 0, .cornerReach = 0});
}

Mesh MakeScrew(uint64_t seed) {
    KitRandom rnd(seed ^ 0x5C2Eull);
    Assembly screw;
    const Color metal = Mix(kScrewGold, pal::kWallLight, rnd.Range(0, 0.2f));
    const float r = kFaucetScrewHeadRadius, h = 0.018f;
    // A pan head with a cross cut into its top, a pointed shank and its thread as rings.
    screw.Add(Lathe({{r, 0}, {r, h * 0.5f}, {r * 0.8f, h}, {0, h}}, 12, metal, rnd.Range(0, 30)));
    for (float turn : {0.0f, 90.0f})
        screw.Add(BevelBox({r * 1.3f, 0.006f, 0.007f}, 0, Mix(pal::kInk, metal, 0.2f)), {0, h, 0}, {0, turn, 0});
    const float L = kFaucetScrewLength;
    screw.Add(Lathe({{0, -L}, {0.006f, -L + 0.018f}, {0.009f, -L + 0.025f}, {0.009f, 0}, {0, 0.001f}}, 8,
                    metal.Scaled(0.9f)));
    for (int i = 0; i < 5; ++i) {
        const float y = -L + 0.03f + i * 0.012f;
        screw.Add(Lathe({{0.0105f, 0}, {0.0105f, 0.004f}, {0, 0.004f}}, 8, metal.Scaled(0.8f)), {0, y, 0}, {4, 0, 0});
    }
    return std::move(screw).Finish("screw", {.floorReach = 0, .cornerReach = 0});
}

std::array<Vec3, kFaucetScrewCount> FaucetScrewHoles() {
    std::array<Vec3, kFaucetScrewCount> holes{};
    for (int i = 0; i < kFaucetScrewCount; ++i) {
        const float a = (45.0f + 90.0f * static_cast<float>(i)) * 3.14159265f / 180.0f;
        holes[i] = {std::cos(a) * kHoleRing, kFaucetBaseTop, std::sin(a) * kHoleRing};
    }
    return holes;
}

FaucetPlane FaucetScrewPlane() {
    return {{0, kFaucetBaseTop, 0}, {0, 1, 0}};
}

Mesh MakeWaterDrop() {
    Assembly drop;
    drop.Add(
        Lathe({{0, -0.012f}, {0.007f, -0.009f}, {0.011f, -0.002f}, {0.009f, 0.006f}, {0.004f, 0.012f}, {0, 0.016f}}, 8,
              Mix(pal::kWater, pal::kWallLight, 0.25f)));
    return std::move(drop).Take("water drop");
}

}  // namespace filiz
