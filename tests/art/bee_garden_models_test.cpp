// The bee garden's models and the burnt ground's: sound, closed, of their size and standing on the ground.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "art/models/garden/bee_garden.h"
#include "mesh_checks.h"

namespace filiz {
namespace {

using engine::Bounds;
using engine::Mesh;
using engine::Vec3;
using testing::kOffGround;
using testing::ModelCase;

// clang-format off
const ModelCase kModels[] = {
    {"hive", MakeBeeHive, {0.6f, 0.9f, 0.5f}, {0.8f, 1.0f, 0.65f}},
    {"lavender", MakeLavender, {0.5f, 0.6f, 0.5f}, {0.9f, 0.95f, 0.9f}},
    {"daisies", MakeDaisies, {0.25f, 0.35f, 0.25f}, {0.6f, 0.65f, 0.6f}},
    {"potting_table", MakePottingTable, {1.6f, 1.25f, 0.7f}, {2.0f, 1.35f, 0.8f}},
    {"burnt_stump", MakeBurntStump, {0.4f, 0.25f, 0.4f}, {1.4f, 0.8f, 1.4f}},
    {"burnt_log", MakeBurntLog, {1.5f, 0.2f, 0.2f}, {2.6f, 0.6f, 0.5f}, kOffGround},
    {"plot_frame", [](uint64_t s) { return MakePlotBed(2.4f, s).frame; }, {2.4f, 0.3f, 2.4f}, {2.45f, 0.31f, 2.45f}},
    {"plot_earth", [](uint64_t s) { return MakePlotBed(2.4f, s).earth; }, {2.2f, 0.17f, 2.2f}, {2.3f, 0.22f, 2.3f}, kOffGround},
    {"bee", [](uint64_t) { return MakeBee().body; }, {0.08f, 0.08f, 0.2f}, {0.14f, 0.14f, 0.3f}, kOffGround},
    {"young_oak", [](uint64_t s) { return MakeSapling(false, s); }, {0.9f, 1.9f, 0.9f}, {1.5f, 2.5f, 1.5f}},
    {"young_pine", [](uint64_t s) { return MakeSapling(true, s); }, {1.0f, 1.9f, 1.0f}, {1.4f, 2.5f, 1.4f}},
    {"brush_ring", [](uint64_t) { return MakeBrushRing(); }, {0.98f, 0.03f, 0.98f}, {1.02f, 0.05f, 1.02f}, kOffGround},
};
// clang-format on

class BeeGardenModels : public ::testing::TestWithParam<ModelCase> {};

// Each entry of kModels runs as a test of its own, with five seeds. ModelProblems gives its
// findings as text, so an empty string is a pass and a failure prints what was found beside the
// seed.
TEST_P(BeeGardenModels, AreSoundClosedAndOfTheirSizeForEverySeed) {
    const testing::ModelChecks checks{.minTriangles = 12, .footBelow = 0.03f, .footAbove = 0.03f};
    for (uint64_t seed : {1u, 2u, 3u, 17u, 404u})
        EXPECT_EQ(testing::ModelProblems(GetParam(), seed, checks), "") << "seed " << seed;
}

// The entry's name becomes the end of the test's name, so gtest needs it unique in the table and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, BeeGardenModels, ::testing::ValuesIn(kModels),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

TEST(BeeGardenModels, YoungTreesAreLightEnoughForTwoHundredInAView) {
    // At 160 triangles each, two hundred trees come to 32,000 at most. Only seed 1 is counted, for
    // both kinds.
    for (bool pine : {false, true}) EXPECT_LE(MakeSapling(pine, 1).TriangleCount(), 160u) << pine;
}

TEST(BeeGardenModels, TheBeeLooksForwardAndItsWingReachesOutFromItsHinge) {
    const BeeModel bee = MakeBee();
    const Bounds body = bee.body.ComputeBounds();
    // The head and its feelers lead along +z, which is the way the bee's rule turns it to fly.
    EXPECT_GT(body.max.z, -body.min.z);
    const Bounds wing = bee.wing.ComputeBounds();
    // The wing is modelled in its own space with the hinge at x = 0, so turning it about its
    // origin flaps it. Its root may miss the hinge by 5 mm, and its tip must reach past 8 cm.
    EXPECT_NEAR(wing.min.x, 0, 0.005f);
    EXPECT_GT(wing.max.x, 0.08f);
    EXPECT_TRUE(testing::IsClosed(bee.wing));
    // The hinge lies on the +x side but inside the body's half width, which keeps the wing's root
    // from floating beside the body.
    EXPECT_GT(bee.wingHinge.x, 0);
    EXPECT_LT(bee.wingHinge.x, body.max.x);
}

TEST(BeeGardenModels, TheScorchedEarthLiesOnTheGroundWithARaggedRim) {
    // A tilted plane shows that the earth follows the ground's height: at x = 2, z = 4 the ground
    // is at 0.4 and the earth must be at 0.44. The plane's own normal has a y of about 0.99, well
    // over the 0.9 asked for below.
    const auto slope = [](float x, float z) { return 0.1f * x + 0.05f * z; };
    const Mesh earth = MakeScorchedEarth(20, 10, 0.5f, 0.04f, slope, 3);
    ASSERT_EQ(testing::SoundnessProblems(earth), "");
    // ASSERT ends the test at the first bad vertex, where EXPECT would report each one.
    for (const engine::Vertex& v : earth.vertices) {
        ASSERT_NEAR(v.position.y, slope(v.position.x, v.position.z) + 0.04f, 1e-4f);
        ASSERT_GT(v.normal.y, 0.9f);
    }
    // Fewer cells than the full grid: the rim's cells are missing here and there, while the middle is whole.
    const size_t full = 40 * 20 * 2;
    // Twenty by ten metres in half-metre cells is 40 by 20 cells of two triangles, 1600 in all.
    // The count must lie between 1200 and 1600, both excluded.
    EXPECT_LT(earth.TriangleCount(), full);
    EXPECT_GT(earth.TriangleCount(), full * 3 / 4);
}

}  // namespace
}  // namespace filiz
