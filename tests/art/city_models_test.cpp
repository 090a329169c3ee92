#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "art/models/city/city_street.h"
#include "art/models/city/playground.h"
#include "art/models/city/terrace.h"
#include "art/models/city/yard_and_garden.h"
#include "art/models/city/zero_waste_house.h"
#include "art/palette.h"
#include "mesh_checks.h"

namespace filiz {
namespace {

using engine::Bounds;
using engine::Mesh;
using engine::Vec3;

TerraceSettings Terrace(int storeys, float width, ShopKind shop) {
    TerraceSettings s;
    s.storeys = storeys;
    s.width = width;
    s.shop = shop;
    return s;
}

// clang-format off
const testing::ModelCase kMeshes[] = {
    // Three storeys of 3.2 metres and a parapet, or four, some with a roof and chimney above; a shop's awning and
    // stand reach out over the pavement.
    {"terrace_three", [](uint64_t s) { return MakeTerraceHouse(Terrace(3, 7, ShopKind::None), s).shell; }, {7, 10.5f, 10}, {7.6f, 14.5f, 11}},
    {"terrace_four", [](uint64_t s) { return MakeTerraceHouse(Terrace(4, 9, ShopKind::None), s).shell; }, {9, 13.7f, 10}, {9.6f, 17.5f, 11}},
    {"terrace_grocer", [](uint64_t s) { return MakeTerraceHouse(Terrace(3, 8, ShopKind::Grocer), s).shell; }, {8, 10.5f, 11}, {8.6f, 14.5f, 12}},
    {"terrace_cafe", [](uint64_t s) { return MakeTerraceHouse(Terrace(4, 8, ShopKind::Cafe), s).shell; }, {8, 13.7f, 11}, {8.6f, 17.5f, 12}},
    {"tram_shelter", [](uint64_t s) { return MakeTramShelter(s); }, {5.5f, 3.3f, 2.2f}, {7, 3.6f, 3.2f}},
    {"tram", [](uint64_t s) { return MakeTram(s); }, {14, 4.2f, 2.4f}, {15, 4.7f, 2.6f}, 0.03f},
    {"tram_track", [](uint64_t s) { return MakeTramTrack(20, s); }, {20, 0.02f, 2}, {20.1f, 0.06f, 2.3f}, -0.01f},
    {"tree_grate", [](uint64_t s) { return MakeTreeGrate(s); }, {1.4f, 0.6f, 1.4f}, {1.5f, 0.8f, 1.5f}, -0.01f},
    {"railing", [](uint64_t s) { return MakeRailing(8, s); }, {8, 0.95f, 0.08f}, {8.2f, 1.1f, 0.15f}},
    {"bike_stand", [](uint64_t s) { return MakeBikeStand(s); }, {1.4f, 0.75f, 0.7f}, {1.6f, 0.9f, 0.8f}, -0.01f},
    {"bicycle", [](uint64_t s) { return MakeBicycle(s); }, {1.5f, 0.9f, 0.05f}, {1.9f, 1.2f, 0.6f}},
    {"swings", [](uint64_t s) { return MakeSwings(s); }, {3.2f, 2.3f, 1.6f}, {3.6f, 2.5f, 1.8f}, -0.02f},
    {"slide", [](uint64_t s) { return MakeSlide(s); }, {4.0f, 3.5f, 1.3f}, {5.0f, 4.0f, 1.7f}, -0.06f},
    {"seesaw", [](uint64_t s) { return MakeSeesaw(s); }, {2.9f, 0.8f, 0.4f}, {3.2f, 1.3f, 0.6f}},
    {"sandpit", [](uint64_t s) { return MakeSandpit(s); }, {3, 0.3f, 3}, {3.1f, 0.4f, 3.1f}},
    {"recycling_shed", [](uint64_t s) { return MakeRecyclingShed(4.7f, 10, s); }, {5, 4.0f, 11}, {6, 4.6f, 12}},
    {"raised_bed", [](uint64_t s) { return MakeRaisedBed(3, 1.3f, s); }, {3, 0.5f, 1.3f}, {3.2f, 1.7f, 1.5f}},
    {"tool_shed", [](uint64_t s) { return MakeToolShed(s); }, {2.2f, 2.7f, 1.6f}, {2.6f, 3.0f, 2.2f}},
    {"water_butt", [](uint64_t s) { return MakeWaterButt(s); }, {1.2f, 1.2f, 0.7f}, {1.6f, 1.4f, 0.9f}},
    {"wheelbarrow", [](uint64_t s) { return MakeWheelbarrow(s); }, {1.3f, 0.7f, 0.5f}, {1.6f, 0.9f, 0.7f}},
    {"skip", [](uint64_t s) { return MakeSkip(s); }, {4, 1.3f, 1.8f}, {4.3f, 1.6f, 2.0f}},
    {"pallets", [](uint64_t s) { return MakePallets(s); }, {1.2f, 0.4f, 0.8f}, {1.3f, 0.6f, 0.95f}},
    {"recycling_bank", [](uint64_t s) { return MakeRecyclingBank(palette::kLeafDark, s); }, {1.4f, 1.8f, 1.4f}, {1.55f, 1.95f, 1.55f}},
    {"zero_waste_house", [](uint64_t s) { return MakeZeroWasteHouse(s).shell; }, {11, 9.5f, 10}, {12.5f, 11, 12}},
};
// clang-format on

class CityMeshTest : public ::testing::TestWithParam<testing::ModelCase> {};

TEST_P(CityMeshTest, IsSoundOfItsSizeAndStandsOnTheGround) {
    const testing::ModelChecks checks{.closed = false, .footBelow = 0.02f, .footAbove = 0.02f};
    for (uint64_t seed : {1u, 2u, 77u})
        EXPECT_EQ(testing::ModelProblems(GetParam(), seed, checks), "") << "seed " << seed;
}

TEST_P(CityMeshTest, IsTheSameForASeed) {
    EXPECT_EQ(testing::Differences(GetParam().make(9), GetParam().make(9)), "");
}

INSTANTIATE_TEST_SUITE_P(City, CityMeshTest, ::testing::ValuesIn(kMeshes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TerraceHouse, StandsBehindItsFrontWithItsGlassOnTheFrontAndAShopsStandBeforeIt) {
    for (ShopKind shop :
         {ShopKind::None, ShopKind::Grocer, ShopKind::Bakery, ShopKind::Books, ShopKind::Cafe, ShopKind::Bikes}) {
        SCOPED_TRACE(static_cast<int>(shop));
        const TerraceHouseModel house = MakeTerraceHouse(Terrace(4, 8, shop), 5);
        ASSERT_EQ(testing::SoundnessProblems(house.windows), "");
        // Neighbours stand side by side: nothing but the cornices reaches past the house's width, and its back is
        // flat at its depth.
        const Bounds b = house.shell.ComputeBounds();
        EXPECT_LE(b.max.x, house.size.x / 2 + 0.25f);
        EXPECT_GE(b.min.x, -house.size.x / 2 - 0.25f);
        EXPECT_NEAR(b.max.z, house.size.z, 0.05f);
        // The glass lies just before the front wall, where it cannot flicker with it, and on no other side.
        const Bounds glass = house.windows.ComputeBounds();
        EXPECT_LT(glass.max.z, 0);
        EXPECT_GT(glass.min.z, -0.3f);
        // What a shop sets out stands on the pavement before it and is given as boxes to stop the child.
        EXPECT_EQ(house.outside.empty(), shop == ShopKind::None);
        for (const Bounds& box : house.outside) {
            EXPECT_LE(box.max.z, 0.01f);
            EXPECT_GE(box.min.z, -1.5f);
            EXPECT_NEAR(box.min.y, 0, 0.01f);
        }
    }
}

TEST(RecyclingShed, KeepsItsEastWallClearForTheBoard) {
    const Mesh shed = MakeRecyclingShed(4.7f, 10, 3);
    // Nothing but the wall's own planks stands out more than a few centimetres from the +x wall where the board
    // hangs, so that the board lies flat on it.
    for (const engine::Vertex& v : shed.vertices) {
        const Vec3 p = v.position;
        if (std::abs(p.z) < 1.8f && p.y > 0.6f && p.y < 2.6f) {
            EXPECT_LT(p.x, 4.7f / 2 + 0.06f);
        }
    }
}

}  // namespace
}  // namespace filiz
