#include "art/models/home/water_bath.h"

#include "art/kit/assembly.h"
#include "art/kit/operations.h"
#include "art/kit/shapes.h"
#include "art/models/home/bathroom.h"
#include "art/palette.h"

namespace filiz {

using engine::Color;
using engine::Mesh;
using engine::Mix;
using engine::Vec3;
using namespace kit;
namespace pal = palette;

namespace {

const Color kChrome = Mix(pal::kStone, pal::kWallLight, 0.45f);
constexpr float kRimHeight = 0.58f;  // the bath's rim, as the bath makes it

}  // namespace

Mesh MakeBathTapHandle() {
    Assembly handle;
    // The same chrome as the spout: a stem and a four-armed wheel, warm and cool caps at opposite ends.
    handle.Add(Lathe({{0.026f, 0}, {0.024f, 0.035f}, {0.016f, 0.05f}, {0, 0.055f}}, 10, kChrome));
    for (float turn : {0.0f, 90.0f})
        handle.Add(BevelBox({0.15f, 0.022f, 0.026f}, 0.009f, kChrome), {0, 0.05f, 0}, {0, turn, 0});
    handle.Add(FacetedSphere(0.02f, 1, pal::kCoral), {0.075f, 0.05f, 0});
    handle.Add(FacetedSphere(0.02f, 1, pal::kWater), {-0.075f, 0.05f, 0});
    for (float z : {-0.075f, 0.075f}) handle.Add(FacetedSphere(0.016f, 1, kChrome), {0, 0.05f, z});
    handle.Add(Lathe({{0.014f, 0}, {0.01f, 0.008f}, {0, 0.009f}}, 8, pal::kWallLight), {0, 0.06f, 0});
    return std::move(handle).Take("bath tap handle");
}

Vec3 BathSpoutTip() {
    return {-kBathLength / 2 + 0.4f, kRimHeight + 0.15f, -0.3f};
}

Mesh MakeSandTimer() {
    Assembly timer;
    const Color wood = pal::kWood;
    for (float y : {0.0f, 0.16f}) timer.Add(BevelBox({0.09f, 0.015f, 0.09f}, 0.004f, wood), {0, y + 0.0075f, 0});
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            timer.Add(Lathe({{0.005f, 0}, {0.005f, 0.145f}}, 5, wood.Scaled(0.85f)), {x * 0.035f, 0.015f, z * 0.035f});
    // Sand running down: a heap below, what is left above, and the thread between.
    timer.Add(Lathe({{0.028f, 0}, {0.02f, 0.02f}, {0, 0.032f}}, 10, pal::kSun), {0, 0.016f, 0});
    timer.Add(Lathe({{0.008f, 0}, {0.022f, 0.02f}, {0, 0.021f}}, 10, pal::kSun), {0, 0.092f, 0});
    timer.Add(Lathe({{0.0015f, 0}, {0.0015f, 0.06f}}, 4, pal::kSun), {0, 0.04f, 0});
    return std::move(timer).Finish("sand timer", {.floorReach = 0.05f, .cornerReach = 0});
}

Mesh MakeSandTimerGlass() {
    Assembly glass;
    glass.Add(Lathe({{0.03f, 0}, {0.032f, 0.03f}, {0.006f, 0.07f}, {0.006f, 0.075f}, {0.032f, 0.115f}, {0.03f, 0.145f}},
                    10, Mix(pal::kWater, pal::kWallLight, 0.65f)),
              {0, 0.015f, 0});
    return std::move(glass).Take("sand timer glass");
}

Vec3 SandTimerAt() {
    // On the wide rim at the tap's end, near the front, where the player's eye falls.
    return {-kBathLength / 2 + 0.08f, kRimHeight, -kBathWidth + 0.14f};
}

}  // namespace filiz
