/*
 * Builds the faucet, washing-up, laundry, toilet and bath props, and checks both each mesh by
 * itself and how the meshes fit together. The kProps table pairs a maker with its size limits;
 * makers with other arguments are wrapped in a lambda, so that every row has the same signature
 * and one parameterised test can run over them. The plain tests after it share the suite's name
 * but take no parameter: they combine a prop's bounds with the functions that say where it goes,
 * and compare the result with its parent. Lengths are in metres, y is up and the front is towards
 * -z.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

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
using testing::kOffGround;

using PropCase = testing::ModelCase;

// clang-format off
const PropCase kProps[] = {
    {"faucet_base", [](uint64_t) { return MakeFaucetBase(); }, {0.24f, 0.04f, 0.24f}, {0.3f, 0.06f, 0.3f}, kOffGround},
    {"worn_faucet", MakeWornFaucet, {0.05f, 0.18f, 0.22f}, {0.12f, 0.26f, 0.34f}, kOffGround},
    {"new_faucet", [](uint64_t) { return MakeNewFaucet(); }, {0.05f, 0.18f, 0.22f}, {0.12f, 0.26f, 0.34f}, kOffGround},
    {"screw", MakeScrew, {0.05f, 0.1f, 0.05f}, {0.07f, 0.13f, 0.07f}, kOffGround},
    {"water_drop", [](uint64_t) { return MakeWaterDrop(); }, {0.015f, 0.02f, 0.015f}, {0.03f, 0.04f, 0.03f}, kOffGround},
    {"dish_washer_face", [](uint64_t) { return MakeDishWasherFace(); }, {0.55f, 0.09f, 0.02f}, {0.6f, 0.12f, 0.05f}, kOffGround},
    {"washing_machine_face", [](uint64_t) { return MakeWashingMachineFace(); }, {0.55f, 0.13f, 0.04f}, {0.62f, 0.17f, 0.07f}, kOffGround},
    {"eco_button", [](uint64_t) { return MakeProgrammeButton(ProgrammeIcon::Leaf); }, {0.05f, 0.05f, 0.01f}, {0.07f, 0.07f, 0.025f}, kOffGround},
    {"quick_button", [](uint64_t) { return MakeProgrammeButton(ProgrammeIcon::Bolt); }, {0.05f, 0.05f, 0.01f}, {0.07f, 0.07f, 0.025f}, kOffGround},
    {"pot_button", [](uint64_t) { return MakeProgrammeButton(ProgrammeIcon::Pot); }, {0.05f, 0.05f, 0.01f}, {0.07f, 0.07f, 0.025f}, kOffGround},
    {"shirt_button", [](uint64_t) { return MakeProgrammeButton(ProgrammeIcon::Shirt); }, {0.05f, 0.05f, 0.01f}, {0.07f, 0.07f, 0.025f}, kOffGround},
    {"hot_button", [](uint64_t) { return MakeTemperatureButton(3); }, {0.04f, 0.04f, 0.008f}, {0.055f, 0.055f, 0.02f}, kOffGround},
    {"start_button", [](uint64_t) { return MakeStartButton(); }, {0.08f, 0.08f, 0.015f}, {0.1f, 0.1f, 0.03f}, kOffGround},
    {"apple", [](uint64_t s) { return MakeFruit(FruitKind::Apple, s); }, {0.08f, 0.07f, 0.08f}, {0.14f, 0.13f, 0.14f}, kOffGround},
    {"pear", [](uint64_t s) { return MakeFruit(FruitKind::Pear, s); }, {0.08f, 0.1f, 0.08f}, {0.14f, 0.16f, 0.14f}, kOffGround},
    {"orange", [](uint64_t s) { return MakeFruit(FruitKind::Orange, s); }, {0.08f, 0.08f, 0.08f}, {0.12f, 0.12f, 0.12f}, kOffGround},
    {"grapes", [](uint64_t s) { return MakeFruit(FruitKind::Grapes, s); }, {0.06f, 0.1f, 0.06f}, {0.12f, 0.17f, 0.12f}, kOffGround},
    {"wash_bowl", MakeWashBowl, {0.38f, 0.17f, 0.38f}, {0.43f, 0.2f, 0.43f}, kOffGround},
    {"wash_bowl_water", [](uint64_t) { return MakeWashBowlWater(); }, {0.34f, 0.005f, 0.34f}, {0.36f, 0.02f, 0.36f}, kOffGround},
    {"water_stream", [](uint64_t) { return MakeWaterStream(0.3f); }, {0.015f, 0.3f, 0.015f}, {0.04f, 0.3f, 0.04f}, kOffGround},
    {"tank_water", [](uint64_t) { return MakeTankWater(); }, {0.4f, 0.12f, 0.13f}, {0.42f, 0.14f, 0.14f}, kOffGround},
    {"worn_fill_valve", [](uint64_t) { return MakeTankPart(TankPart::FillValve, true); }, {0.05f, 0.26f, 0.05f}, {0.16f, 0.32f, 0.08f}, kOffGround},
    {"new_fill_valve", [](uint64_t) { return MakeTankPart(TankPart::FillValve, false); }, {0.05f, 0.26f, 0.05f}, {0.16f, 0.32f, 0.08f}, kOffGround},
    {"worn_float", [](uint64_t) { return MakeTankPart(TankPart::Float, true); }, {0.18f, 0.07f, 0.07f}, {0.24f, 0.16f, 0.09f}, kOffGround},
    {"new_float", [](uint64_t) { return MakeTankPart(TankPart::Float, false); }, {0.18f, 0.07f, 0.07f}, {0.24f, 0.16f, 0.09f}, kOffGround},
    {"worn_flapper", [](uint64_t) { return MakeTankPart(TankPart::Flapper, true); }, {0.1f, 0.2f, 0.08f}, {0.13f, 0.26f, 0.11f}, kOffGround},
    {"new_flapper", [](uint64_t) { return MakeTankPart(TankPart::Flapper, false); }, {0.1f, 0.2f, 0.08f}, {0.13f, 0.26f, 0.11f}, kOffGround},
    {"flush_handle", [](uint64_t) { return MakeFlushHandle(); }, {0.12f, 0.04f, 0.025f}, {0.15f, 0.06f, 0.04f}, kOffGround},
    {"bath_tap_handle", [](uint64_t) { return MakeBathTapHandle(); }, {0.17f, 0.06f, 0.17f}, {0.2f, 0.08f, 0.2f}, kOffGround},
    {"sand_timer", [](uint64_t) { return MakeSandTimer(); }, {0.08f, 0.16f, 0.08f}, {0.1f, 0.19f, 0.1f}, kOffGround},
    {"sand_timer_glass", [](uint64_t) { return MakeSandTimerGlass(); }, {0.06f, 0.14f, 0.06f}, {0.07f, 0.15f, 0.07f}, kOffGround},
};
// clang-format on

class WaterProps : public ::testing::TestWithParam<PropCase> {};

// Runs once for each row of kProps. ModelProblems returns its findings as text, so comparing with
// an empty string prints the problems themselves when a prop fails.
TEST_P(WaterProps, AreSoundClosedAndOfTheirSizeForEverySeed) {
    // The props sit on a tap, a counter or a panel, not on the ground.
    const testing::ModelChecks checks{.minTriangles = 12};
    // Rows whose lambda ignores its argument build from the same inputs for every seed; the worn
    // faucet, the screw, the fruit and the wash bowl are handed it. EXPECT lets the loop go on, so
    // one run shows every seed that fails.
    for (uint64_t seed : {1u, 2u, 3u, 17u, 404u})
        EXPECT_EQ(testing::ModelProblems(GetParam(), seed, checks), "") << "seed " << seed;
}

// Names each test after its prop instead of its index. GoogleTest accepts only letters, digits and
// underscores here and refuses duplicates, so a new row's name has to keep to that.
INSTANTIATE_TEST_SUITE_P(All, WaterProps, ::testing::ValuesIn(kProps),
                         [](const ::testing::TestParamInfo<PropCase>& info) { return std::string(info.param.name); });

// Where the parts sit on their parents: each fault below is one a close-up would show at once.

TEST(WaterProps, ScrewsFitTheirHolesInThePlaneOfTheBase) {
    const auto holes = FaucetScrewHoles();
    // The holes are tested against this plane, not against a height, because dot(hole - point,
    // normal) gives the distance from the plane even if the plane is tilted.
    const FaucetPlane plane = FaucetScrewPlane();
    const Bounds base = MakeFaucetBase().ComputeBounds();
    const Bounds foot = MakeNewFaucet().ComputeBounds();
    // The top of the base may lie from 0 to 6 mm above the plane's point, but not under it.
    EXPECT_GE(base.max.y, plane.point.y) << "the holes open on the base's top face";
    EXPECT_LT(base.max.y, plane.point.y + 0.006f);
    // The larger reach to either side of the whole faucet mesh. It only appears in the failure
    // message; the clearance itself is held to the fixed 0.045 m.
    const float footRadius = std::max(foot.max.x, -foot.min.x);
    for (size_t i = 0; i < holes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(glm::dot(holes[i] - plane.point, plane.normal), 0, 1e-5f);
        // Height is dropped, since the faucet stands on the y axis and the head's clearance is a
        // horizontal distance from it. Subtracting the head's radius gives its inner edge, adding
        // it the outer edge.
        const float fromAxis = glm::length(Vec3(holes[i].x, 0, holes[i].z));
        // A screw's head sits clear of the faucet's foot and wholly on the base.
        EXPECT_GT(fromAxis - kFaucetScrewHeadRadius, 0.045f) << "foot radius " << footRadius;
        EXPECT_LT(fromAxis + kFaucetScrewHeadRadius, base.max.x);
        // Starting at i + 1 compares each pair once and never a hole with itself, which would be
        // at distance 0 and fail. Two heads just touch when their centres are two radii apart.
        for (size_t j = i + 1; j < holes.size(); ++j)
            EXPECT_GT(glm::length(holes[i] - holes[j]), 2 * kFaucetScrewHeadRadius);
    }
    // The screw's head is above its origin and the shank below, so that a screw at a hole drives into the base.
    const Bounds screw = MakeScrew(1).ComputeBounds();
    // With its origin at a hole, the shank reaches the full screw length down, and the head stands
    // between 1 and 3 cm proud.
    EXPECT_NEAR(screw.min.y, -kFaucetScrewLength, 0.002f);
    EXPECT_GT(screw.max.y, 0.01f);
    EXPECT_LT(screw.max.y, 0.03f);
    // Both faucets stand on their foot at the origin, and the tip is out over the front, where drops fall clear.
    for (const Mesh& faucet : {MakeWornFaucet(1), MakeNewFaucet()}) {
        EXPECT_NEAR(faucet.ComputeBounds().min.y, 0, 0.001f);
        // Smaller z is further forward, so the spout of either faucet must reach past the one
        // shared tip position.
        EXPECT_LT(faucet.ComputeBounds().min.z, FaucetTip().z);
    }
    // The base's reach to the back stands for its reach to the front as well. A centred base 0.24
    // deep has max.z = 0.12, so the tip must lie beyond z = -0.14.
    EXPECT_LT(FaucetTip().z, -(base.max.z + 0.02f));
}

// Collects both panels into rows so that one loop checks them alike, then checks the button meshes
// themselves, which all share one convention for origin and direction.
TEST(WaterProps, PanelButtonsPressInAndSitApartOnTheirFaces) {
    struct Row {
        const char* name;
        Mesh face;
        std::vector<Vec3> buttons;
        float radius;
    };
    std::vector<Row> rows;
    Row dish{"dish-washer", MakeDishWasherFace(), {}, 0.0314f};
    for (int i = 0; i < kDishWasherProgrammeCount; ++i) dish.buttons.push_back(DishWasherProgrammeButtonAt(i));
    dish.buttons.push_back(DishWasherStartButtonAt());
    Row machine{"washing machine", MakeWashingMachineFace(), {}, 0.0314f};
    // The order of filling gives the index in a failure message its meaning: programmes first,
    // then temperatures, and the start button last.
    for (int i = 0; i < kLaundryProgrammeCount; ++i) machine.buttons.push_back(WashingMachineProgrammeButtonAt(i));
    for (int i = 0; i < kLaundryTemperatureCount; ++i) machine.buttons.push_back(WashingMachineTemperatureButtonAt(i));
    machine.buttons.push_back(WashingMachineStartButtonAt());
    // Moved because each row owns a whole mesh and its list of buttons; neither local is used
    // again.
    rows.push_back(std::move(dish));
    rows.push_back(std::move(machine));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Bounds face = row.face.ComputeBounds();
        for (size_t i = 0; i < row.buttons.size(); ++i) {
            const Vec3 at = row.buttons[i];
            // A face whose mesh reaches to z = 0.03 needs its buttons at z = -0.03, to within a
            // millimetre.
            EXPECT_NEAR(at.z, -face.max.z, 0.001f) << "button " << i << " sits on the face's front";
            EXPECT_GT(at.x, face.min.x);
            EXPECT_LT(at.x, face.max.x);
            EXPECT_GT(at.y, face.min.y);
            EXPECT_LT(at.y, face.max.y);
            for (size_t j = i + 1; j < row.buttons.size(); ++j)
                EXPECT_GT(glm::length(row.buttons[i] - row.buttons[j]), 2 * 0.022f) << i << " and " << j;
        }
    }
    // Every button's back is its origin and it stands out towards -z by more than it travels, so a pressed
    // button still shows.
    std::vector<Mesh> buttons = {MakeStartButton()};
    for (ProgrammeIcon icon : {ProgrammeIcon::Leaf, ProgrammeIcon::Bolt, ProgrammeIcon::Pot, ProgrammeIcon::Shirt})
        buttons.push_back(MakeProgrammeButton(icon));
    for (int i = 0; i < kLaundryTemperatureCount; ++i) buttons.push_back(MakeTemperatureButton(i));
    for (const Mesh& button : buttons) {
        const Bounds b = button.ComputeBounds();
        EXPECT_NEAR(b.max.z, 0, 0.001f);
        // A press carries the button back towards +z by its travel, so more than 2 mm still stands
        // out at the deepest point.
        EXPECT_LT(b.min.z, -kPanelButtonTravel - 0.002f);
    }
    // Out-of-range temperatures clamp rather than read past the colours.
    EXPECT_EQ(MakeTemperatureButton(9).TriangleCount(), MakeTemperatureButton(3).TriangleCount());
    EXPECT_EQ(MakeTemperatureButton(-2).TriangleCount(), MakeTemperatureButton(0).TriangleCount());
}

// The bowl and water meshes have their own origins, so heights in the room are found by adding the
// basin floor's or the water position's y to the mesh's bounds.
TEST(WaterProps, TheWashBowlStandsInTheSinkAndItsWaterStaysInside) {
    const Bounds bowl = MakeWashBowl(1).ComputeBounds();
    const Vec3 floor = SinkBasinFloor();
    // The sink's basin is 55 cm wide and 42 cm front to back.
    EXPECT_LT(bowl.Size().x, 0.42f);
    // The narrower of the basin's two measures limits both axes, so a quarter turn of the bowl
    // makes no difference.
    EXPECT_LT(bowl.Size().z, 0.42f);
    EXPECT_LT(floor.y + bowl.max.y, kCounterHeight + 0.03f) << "the rim stays about the worktop";
    EXPECT_LT(SinkTapTip().y, kCounterHeight + 0.3f);
    EXPECT_NEAR(SinkTapTip().x, floor.x, 1e-4f);
    // The stream falls straight down, so only x and z decide where it lands: the same x as the
    // basin floor's point, and less than a bowl's radius away in z.
    EXPECT_LT(std::abs(SinkTapTip().z - floor.z), kWashBowlRadius) << "the stream falls into the bowl";
    const Bounds water = MakeWashBowlWater().ComputeBounds();
    // The water's surface is at the mesh's origin and its body hangs below, so the y of
    // WashBowlWaterAt is the height of the surface itself.
    EXPECT_NEAR(water.max.y, 0, 1e-4f);
    EXPECT_LT(water.max.x, kWashBowlRadius);
    // Fills of -1 and 3 lie outside the range of 0 to 1 and must still keep the water between
    // floor and rim.
    for (float fill : {-1.0f, 0.0f, 0.5f, 1.0f, 3.0f}) {
        SCOPED_TRACE(fill);
        const float surface = WashBowlWaterAt(fill).y;
        // water.min.y is negative, so this is the underside. With water 0.01 thick, even an empty
        // bowl's surface has to be 0.01 above the floor.
        EXPECT_GE(surface + water.min.y, kWashBowlFloor - 1e-4f) << "not below the floor";
        EXPECT_LT(surface, kWashBowlFloor + kWashBowlDepth) << "not over the rim";
    }
    EXPECT_LT(WashBowlWaterAt(0.2f).y, WashBowlWaterAt(0.8f).y);
    const Bounds stream = MakeWaterStream(0.4f).ComputeBounds();
    // The stream hangs from its origin: a length of 0.4 spans y from 0 down to -0.4, so it can be
    // placed right at a tap's tip.
    EXPECT_NEAR(stream.max.y, 0, 0.001f);
    EXPECT_NEAR(stream.min.y, -0.4f, 0.001f);
}

TEST(WaterProps, TankPartsFitInsideTheTankUnderItsLid) {
    const Bounds toilet = MakeToilet(1).ComputeBounds();
    for (TankPart part : {TankPart::FillValve, TankPart::Float, TankPart::Flapper})
        for (bool worn : {true, false}) {
            // Packs both loop variables into one number: a part whose value is 1 shows as 3 when
            // worn and 2 when new.
            SCOPED_TRACE(static_cast<int>(part) * 2 + worn);
            Bounds b = MakeTankPart(part, worn).ComputeBounds();
            // Shifting both corners by the part's position moves its box into the toilet's frame;
            // this holds because the part is placed without a turn.
            b.min += TankPartAt(part);
            b.max += TankPartAt(part);
            // The limits leave a space 0.42 wide and 0.14 deep, the same as the largest size
            // kProps allows the tank's water.
            EXPECT_GT(b.min.x, -0.21f);
            EXPECT_LT(b.max.x, 0.21f);
            EXPECT_GT(b.min.z, -0.17f);
            EXPECT_LT(b.max.z, -0.03f);
            EXPECT_GT(b.min.y, 0.46f) << "on or above the tank's floor";
            EXPECT_LT(b.max.y, ToiletLidAt().y) << "under the lid";
        }
    const Vec3 water = TankWaterAt();
    EXPECT_LT(water.y, toilet.max.y);
    EXPECT_GT(water.y + MakeTankWater().ComputeBounds().min.y, 0.46f);
    // The handle turns on the tank's front about the axis through its wall.
    EXPECT_NEAR(FlushHandleAt().z, -0.2f, 0.005f);
    // A rotation built from an angle and an axis needs an axis of unit length, or it would distort
    // the handle.
    EXPECT_NEAR(glm::length(FlushHandleAxis()), 1, 1e-5f);
    EXPECT_LT(MakeFlushHandle().ComputeBounds().max.z, 0.001f) << "the handle stays out of the wall";
}

TEST(WaterProps, TheBathsHandleAndTimerSitOnTheBath) {
    const Bounds bath = MakeBath(1).ComputeBounds();
    EXPECT_LT(MakeBathTapHandle().ComputeBounds().min.y, 0.001f) << "it stands on its base";
    const Vec3 tip = BathSpoutTip();
    EXPECT_GT(tip.y, 0.58f);
    EXPECT_GT(tip.z, bath.min.z);
    const Vec3 timer = SandTimerAt();
    const Bounds timerBounds = MakeSandTimer().ComputeBounds();
    // Adding the timer's own lowest corner tests its edge, not its centre, against the bath's
    // sides.
    EXPECT_GT(timer.x + timerBounds.min.x, bath.min.x);
    EXPECT_GT(timer.z + timerBounds.min.z, bath.min.z);
    EXPECT_NEAR(timer.y, 0.58f, 0.001f);
}

}  // namespace
}  // namespace filiz
