/*
 * Runs the outdoor models, each made from a seed, through the shared mesh checks. A row of the
 * table gives the maker, the smallest and largest bounds and whether the model stands on the
 * ground; every row goes through two tests, one for shape and size over several seeds and one for
 * how it depends on the seed. The house and the street lamp return several parts, so their rows
 * pick out one mesh each, and two tests at the end check the measures that come with those parts.
 */
#include <gtest/gtest.h>

#include <functional>

#include "art/models/garden.h"
#include "art/models/house.h"
#include "art/models/landscape.h"
#include "art/models/street.h"
#include "art/models/trees.h"
#include "mesh_checks.h"

namespace filiz {
namespace {

using engine::Mesh;
using engine::Vec3;
using testing::kOffGround;
using testing::ModelCase;

// The points span 2 in x and 7 in z. A path 1.2 wide around them reaches past both, which is why
// its row asks for 2.5 to 4.5 by 7.5 to 9.
const Vec3 kPathPoints[] = {{0, 0, 0}, {0, 0, 4}, {2, 0, 7}};

// clang-format off
const ModelCase kModels[] = {
    {"house", [](uint64_t s) { return MakeHouse(s).shell; }, {7, 5, 6.5f}, {12.5f, 11, 9.5f}},
    {"house_windows", [](uint64_t s) { return MakeHouse(s).windows; }, {6, 1.3f, 6}, {12.5f, 8, 9.5f}, kOffGround},
    {"round_tree", [](uint64_t s) { return MakeTree(TreeKind::Round, s); }, {2, 4, 2}, {5.5f, 7, 5.5f}},
    {"fruit_tree", [](uint64_t s) { return MakeTree(TreeKind::Fruit, s); }, {2, 4, 2}, {5.5f, 7, 5.5f}},
    {"conifer", [](uint64_t s) { return MakeTree(TreeKind::Conifer, s); }, {1.5f, 4, 1.5f}, {4.5f, 7, 4.5f}},
    {"birch", [](uint64_t s) { return MakeTree(TreeKind::Birch, s); }, {1.2f, 4, 1.2f}, {4, 7, 4}},
    {"bush", MakeBush, {0.5f, 0.6f, 0.5f}, {2, 1.3f, 2}},
    {"lamp_post", [](uint64_t s) { return MakeStreetLamp(s).post; }, {0.8f, 4.45f, 0.5f}, {1.5f, 4.55f, 0.7f}},
    {"lamp_head", [](uint64_t s) { return MakeStreetLamp(s).head; }, {0.4f, 0.3f, 0.4f}, {0.6f, 0.6f, 0.6f}, kOffGround},
    {"bench", MakeBench, {1.7f, 0.85f, 0.45f}, {1.9f, 1.05f, 0.7f}},
    {"kerb", [](uint64_t s) { return MakeKerb(6, s); }, {5.9f, 0.29f, 0.29f}, {6.1f, 0.31f, 0.31f}, kOffGround},
    {"paving", [](uint64_t s) { return MakePaving(4, 3, 0.6f, 0.15f, s); }, {3.9f, 0.1f, 2.9f}, {4.1f, 0.2f, 3.1f}, kOffGround},
    {"road", [](uint64_t s) { return MakeRoad(30, 7, 5, s); }, {29.9f, 0.3f, 6.9f}, {30.1f, 0.35f, 7.1f}, kOffGround},
    {"fence", [](uint64_t s) { return MakeFenceSegment(2, s); }, {2, 1, 0.1f}, {2.2f, 1.25f, 0.3f}},
    {"hedge", [](uint64_t s) { return MakeHedge(4, s); }, {3.9f, 1.2f, 0.75f}, {4.3f, 1.75f, 1.15f}},
    {"flower_bed", [](uint64_t s) { return MakeFlowerBed(2, 1, s); }, {2, 0.45f, 1}, {2.2f, 0.8f, 1.2f}},
    {"flower", MakeFlower, {0.1f, 0.3f, 0.1f}, {0.35f, 0.55f, 0.35f}},
    {"grass_tuft", MakeGrassTuft, {0.05f, 0.08f, 0.05f}, {0.6f, 0.36f, 0.6f}},
    {"rock", MakeRock, {0.25f, 0.12f, 0.2f}, {1.4f, 1, 1.4f}, kOffGround},
    {"lawn", [](uint64_t s) { return MakeLawn(20, 10, 1.6f, s); }, {20, 0.3f, 10}, {20, 0.3f, 10}, kOffGround},
    {"path", [](uint64_t s) { return MakePath(kPathPoints, 1.2f, s); }, {2.5f, 0.05f, 7.5f}, {4.5f, 0.12f, 9}, kOffGround},
    {"hill", [](uint64_t s) { return MakeHill(30, 6, s); }, {55, 5.5f, 55}, {66, 7.5f, 66}, kOffGround},
    {"cloud", MakeCloud, {5, 1, 1.5f}, {15, 5, 6}, kOffGround},
};
// clang-format on

class ModelTest : public ::testing::TestWithParam<ModelCase> {};

// The size limits in a row must hold for all of these seeds, so they are ranges wide enough for
// the variation. After a change to a maker, a failure names the seed and the axis that went out.
TEST_P(ModelTest, IsSoundAndOfItsSizeForEverySeed) {
    // Trees, bushes and posts may stand sunk into the ground, as planted.
    const testing::ModelChecks checks{.closed = false, .footBelow = 0.35f, .footAbove = 0.02f};
    for (uint64_t seed : {1u, 2u, 3u, 17u, 404u})
        EXPECT_EQ(testing::ModelProblems(GetParam(), seed, checks), "") << "seed " << seed;
}

// Making a model twice with 5 must give the same vertices bit for bit, which fails if a maker
// draws on anything besides its seed. For 5 and 6 any difference will do, be it one vertex, one
// colour or the number of vertices.
TEST_P(ModelTest, IsTheSameForASeedAndDiffersBetweenSeeds) {
    const ModelCase& c = GetParam();
    EXPECT_EQ(testing::Differences(c.make(5), c.make(5)), "");
    EXPECT_NE(testing::Differences(c.make(5), c.make(6)), "");
}

// The names in the table serve as test names unchanged, so a new row may use only letters, digits
// and underscores and must not repeat a name.
INSTANTIATE_TEST_SUITE_P(Art, ModelTest, ::testing::ValuesIn(kModels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(House, DoorIsTheStandardSizeAndFacesTheStreet) {
    // The door's size must not vary with the seed, though the house around it may.
    for (uint64_t seed : {1u, 9u, 33u}) {
        const HouseModel house = MakeHouse(seed);
        EXPECT_FLOAT_EQ(house.doorWidth, 1.2f);
        EXPECT_FLOAT_EQ(house.doorHeight, 2.2f);
        // The doorstep lies on the ground just outside the front wall.
        EXPECT_FLOAT_EQ(house.doorstep.y, 0);
        // The front wall is at minus half the depth, since the house is centred on its origin and
        // faces -z. For a house 8 deep the doorstep has to lie between z = -5.5 and z = -4.
        EXPECT_LT(house.doorstep.z, -house.size.z / 2);
        EXPECT_GT(house.doorstep.z, -house.size.z / 2 - 1.5f);
        // Sideways it must stay within the width of the house.
        EXPECT_LT(std::abs(house.doorstep.x), house.size.x / 2);
    }
}

TEST(StreetLamp, LightHangsUnderTheHoodAtLampHeight) {
    const StreetLampModel lamp = MakeStreetLamp(3);
    const engine::Bounds head = lamp.head.ComputeBounds();
    // The light has to be above the lowest point of the head and still below the lamp's full
    // height.
    EXPECT_GT(lamp.lightPosition.y, head.min.y);
    EXPECT_LT(lamp.lightPosition.y, lamp.height);
    // The same 4.45 to 4.55 that the lamp post's row allows, here for the top of the post and not
    // for its extent.
    EXPECT_NEAR(lamp.post.ComputeBounds().max.y, 4.5f, 0.05f);
    // The light is lined up with the middle of the head, wherever that is relative to the post.
    EXPECT_NEAR(lamp.lightPosition.x, head.Center().x, 0.01f);
}

}  // namespace
}  // namespace filiz
