/*
 * Builds the garden's models from seeds and passes every row of one table through the shared mesh
 * checks, then checks how the village school sits about its origin. The rows wrap makers that
 * return several meshes in lambdas, so each case is one mesh made from one seed. A new model needs
 * only a new row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "art/models/garden/garden_buildings.h"
#include "art/models/garden/hedgerow.h"
#include "art/models/garden/meadow.h"
#include "art/models/garden/pond_life.h"
#include "art/models/garden/village_school.h"
#include "mesh_checks.h"

namespace filiz {
namespace {

using engine::Bounds;
using engine::Mesh;
using engine::Vec3;
using testing::kOffGround;

// clang-format off
const testing::ModelCase kMeshes[] = {
    {"village_school", [](uint64_t s) { return MakeVillageSchool(s).building; }, {26, 9, 13}, {28.5f, 12.5f, 16}},
    {"village_school_windows", [](uint64_t s) { return MakeVillageSchool(s).windows; }, {25, 5, 11}, {27, 8, 14}, kOffGround},
    {"greenhouse", MakeGreenhouse, {5, 2.9f, 3.5f}, {6, 3.6f, 4.8f}},
    {"compost_bin", MakeCompostBin, {1.2f, 1, 1.2f}, {1.5f, 2.0f, 2}},
    {"reeds", MakeReeds, {0.3f, 0.9f, 0.3f}, {1.6f, 1.7f, 1.6f}},
    {"hedgerow", [](uint64_t s) { return MakeHedgerow(4, s); }, {4, 1.3f, 0.8f}, {4.6f, 2.0f, 1.2f}},
    {"flower_clump", MakeFlowerClump, {0.2f, 0.2f, 0.2f}, {0.6f, 0.55f, 0.6f}},
    {"fern", MakeFern, {0.5f, 0.1f, 0.5f}, {0.9f, 0.4f, 0.9f}},
    {"lily_pad", MakeLilyPad, {0.35f, 0.02f, 0.35f}, {0.7f, 0.15f, 0.7f}},
};
// clang-format on

class GardenMeshTest : public ::testing::TestWithParam<testing::ModelCase> {};

// ModelProblems returns its findings as text, so an empty string is a pass and a failure prints
// what is wrong.
TEST_P(GardenMeshTest, IsSoundClosedAndOfItsSize) {
    for (uint64_t seed : {1u, 2u, 77u}) EXPECT_EQ(testing::ModelProblems(GetParam(), seed), "") << "seed " << seed;
}

// Makes the mesh twice in one process, so a maker that keeps state between calls would show here.
TEST_P(GardenMeshTest, IsTheSameForASeed) {
    EXPECT_EQ(testing::Differences(GetParam().make(9), GetParam().make(9)), "");
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(SchoolGarden, GardenMeshTest, ::testing::ValuesIn(kMeshes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VillageSchool, StandsBehindItsBackWallWithOnlyTheBayAndItsDoorStepsInTheGarden) {
    const VillageSchoolModel school = MakeVillageSchool(3);
    const Bounds b = school.building.ComputeBounds();
    // The back wall is at z = 0 and the front at -depth. With a depth of 10, the eaves may end
    // anywhere from -11 to -10.2.
    EXPECT_NEAR(b.min.z, -school.depth - 0.6f, 0.4f) << "the front's eaves";
    // Only the bay, its door's steps and porch, and the eaves reach out past the back wall into the garden.
    EXPECT_LE(b.max.z, school.bayDepth + 1.3f);
    EXPECT_GE(b.max.z, school.bayDepth);
    EXPECT_NEAR(b.Center().x, 0, 0.3f);
}

}  // namespace
}  // namespace filiz
