#include <gtest/gtest.h>

#include <functional>

#include "art/models/home/bathroom.h"
#include "art/models/home/kitchen.h"
#include "art/models/home/water_bath.h"
#include "art/models/home/water_faucet.h"
#include "art/models/home/water_fruit.h"
#include "art/models/home/water_panels.h"
#include "art/models/home/water_toilet.h"
#include "mesh_checks.h"

namespace filiz {
namespace {

using engine::Bounds;
using engine::Mesh;
using engine::Vec3;

struct PropCase {
    const char* name;
    std::function<Mesh(uint64_t)> make;
    Vec3 minSize;  // of the bounds, metres
    Vec3 maxSize;
};

// clang-format off
const PropCase kProps[] = {
    {"faucet_base", [](uint64_t) { return MakeFaucetBase(); }, {0.24f, 0.04f, 0.24f}, {0.3f, 0.06f, 0.3f}},
    {"worn_faucet", MakeWornFaucet, {0.05f, 0.18f, 0.22f}, {0.12f, 0.26f, 0.34f}},
    {"new_faucet", [](uint64_t) { return MakeNewFaucet(); }, {0.05f, 0.18f, 0.22f}, {0.12f, 0.26f, 0.34f}},
    {"screw", MakeScrew, {0.05f, 0.1f, 0.05f}, {0.07f, 0.13f, 0.07f}},
    {"water_drop", [](uint64_t) { return MakeWaterDrop(); }, {0.015f, 0.02f, 0.015f}, {0.03f, 0.04f, 0.03f}},
    {"dish_washer_face", [](uint64_t) { return MakeDishWasherFace(); }, {0.55f, 0.09f, 0.02f}, {0.6f, 0.12f, 0.05f}},
    {"washing_machine_face", [](uint64_t) { return MakeWashingMachineFace(); }, {0.55f, 0.13f, 0.04f}, {0.62f, 0.17f, 0.07f}},
    {"eco_button", [](uint64_t) { return MakeProgrammeButton(ProgrammeIcon::Leaf); }, {0.05f, 0.05f, 0.01f}, {0.07f, 0.07f, 0.025f}},
    {"quick_button", [](uint64_t) { return MakeProgrammeButton(ProgrammeIcon::Bolt); }, {0.05f, 0.05f, 0.01f}, {0.07f, 0.07f, 0.025f}},
    {"pot_button", [](uint64_t) { return MakeProgrammeButton(ProgrammeIcon::Pot); }, {0.05f, 0.05f, 0.01f}, {0.07f, 0.07f, 0.025f}},
    {"shirt_button", [](uint64_t) { return MakeProgrammeButton(ProgrammeIcon::Shirt); }, {0.05f, 0.05f, 0.01f}, {0.07f, 0.07f, 0.025f}},
    {"hot_button", [](uint64_t) { return MakeTemperatureButton(3); }, {0.04f, 0.04f, 0.008f}, {0.055f, 0.055f, 0.02f}},
    {"start_button", [](uint64_t) { return MakeStartButton(); }, {0.08f, 0.08f, 0.015f}, {0.1f, 0.1f, 0.03f}},
    {"apple", [](uint64_t s) { return MakeFruit(FruitKind::Apple, s); }, {0.08f, 0.07f, 0.08f}, {0.14f, 0.13f, 0.14f}},
    {"pear", [](uint64_t s) { return MakeFruit(FruitKind::Pear, s); }, {0.08f, 0.1f, 0.08f}, {0.14f, 0.16f, 0.14f}},
    {"orange", [](uint64_t s) { return MakeFruit(FruitKind::Orange, s); }, {0.08f, 0.08f, 0.08f}, {0.12f, 0.12f, 0.12f}},
    {"grapes", [](uint64_t s) { return MakeFruit(FruitKind::Grapes, s); }, {0.06f, 0.1f, 0.06f}, {0.12f, 0.17f, 0.12f}},
    {"wash_bowl", MakeWashBowl, {0.38f, 0.17f, 0.38f}, {0.43f, 0.2f, 0.43f}},
    {"wash_bowl_water", [](uint64_t) { return MakeWashBowlWater(); }, {0.34f, 0.005f, 0.34f}, {0.36f, 0.02f, 0.36f}},
    {"water_stream", [](uint64_t) { return MakeWaterStream(0.3f); }, {0.015f, 0.3f, 0.015f}, {0.04f, 0.3f, 0.04f}},
    {"tank_water", [](uint64_t) { return MakeTankWater(); }, {0.4f, 0.19f, 0.13f}, {0.42f, 0.21f, 0.14f}},
    {"worn_fill_valve", [](uint64_t) { return MakeTankPart(TankPart::FillValve, true); }, {0.05f, 0.26f, 0.05f}, {0.16f, 0.32f, 0.08f}},
    {"new_fill_valve", [](uint64_t) { return MakeTankPart(TankPart::FillValve, false); }, {0.05f, 0.26f, 0.05f}, {0.16f, 0.32f, 0.08f}},
    {"worn_float", [](uint64_t) { return MakeTankPart(TankPart::Float, true); }, {0.18f, 0.07f, 0.07f}, {0.24f, 0.16f, 0.09f}},
    {"new_float", [](uint64_t) { return MakeTankPart(TankPart::Float, false); }, {0.18f, 0.07f, 0.07f}, {0.24f, 0.16f, 0.09f}},
    {"worn_flapper", [](uint64_t) { return MakeTankPart(TankPart::Flapper, true); }, {0.1f, 0.2f, 0.08f}, {0.13f, 0.26f, 0.11f}},
    {"new_flapper", [](uint64_t) { return MakeTankPart(TankPart::Flapper, false); }, {0.1f, 0.2f, 0.08f}, {0.13f, 0.26f, 0.11f}},
    {"flush_handle", [](uint64_t) { return MakeFlushHandle(); }, {0.12f, 0.04f, 0.025f}, {0.15f, 0.06f, 0.04f}},
    {"bath_tap_handle", [](uint64_t) { return MakeBathTapHandle(); }, {0.17f, 0.06f, 0.17f}, {0.2f, 0.08f, 0.2f}},
    {"sand_timer", [](uint64_t) { return MakeSandTimer(); }, {0.08f, 0.16f, 0.08f}, {0.1f, 0.19f, 0.1f}},
};
// clang-format on

void PrintTo(const PropCase& c, std::ostream* os) {
    *os << c.name;
}

class WaterProps : public ::testing::TestWithParam<PropCase> {};

TEST_P(WaterProps, AreSoundClosedAndOfTheirSizeForEverySeed) {
    const PropCase& c = GetParam();
    for (uint64_t seed : {1u, 2u, 3u, 17u, 404u}) {
        SCOPED_TRACE(seed);
        const Mesh mesh = c.make(seed);
        ASSERT_GE(mesh.TriangleCount(), 12u);
        ASSERT_EQ(testing::SoundnessProblems(mesh), "");
        EXPECT_TRUE(testing::IsClosed(mesh));
        const Bounds b = mesh.ComputeBounds();
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(b.Size()[k], c.minSize[k]) << "axis " << k;
            EXPECT_LE(b.Size()[k], c.maxSize[k]) << "axis " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, WaterProps, ::testing::ValuesIn(kProps),
                         [](const ::testing::TestParamInfo<PropCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace filiz
