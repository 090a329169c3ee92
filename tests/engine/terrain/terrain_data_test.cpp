/*
 * Checks terrain data with no world or renderer around it: heights, normals and steepness sampled
 * from a small grid, then the block reads and writes of heights and detail, then the copy made for
 * play. The height tests build their map through one helper, so its 20 by 10 by 20 metre size
 * underlies the expected metres and angles. Refused calls are observed through a log capture and
 * by reading the map back afterwards.
 */
#include "engine/terrain/terrain_data.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

using namespace engine;

namespace {

// A 3 by 3 grid over 20 by 10 by 20 metres, heights given row by row along x.
TerrainData Grid(std::vector<float> heights) {
    TerrainData data("garden");
    // The resolution comes first, since a block of heights is accepted only where it fits the map.
    data.SetHeightmapResolution(3);
    data.SetSize({20, 10, 20});
    // Heights are fractions of the 10 m vertical size: 0.5 stands for 5 m.
    data.SetHeights(0, 0, 3, 3, heights);
    return data;
}

}  // namespace

TEST(TerrainData, InterpolatedHeightAtSamplesCornersAndBetween) {
    const TerrainData data = Grid({0.0f, 0.2f, 0.4f,  //
                                   0.1f, 0.5f, 0.3f,  //
                                   1.0f, 0.0f, 0.6f});
    // u and v run from 0 to 1 across the map, so with three samples a side u 0.25 falls at 0.25 *
    // 2 = 0.5, midway between the first two: (0 + 2) / 2 = 1 m.
    struct Case {
        float u, v, metres;
    } cases[] = {
        {0, 0, 0},         {1, 0, 4},    {0, 1, 10}, {1, 1, 6},  // corners
        {0.5f, 0.5f, 5},                                         // the middle sample
        {0.25f, 0, 1},                                           // halfway along an edge
        {0.25f, 0.25f, 2},                // the mean of the four samples around it: (0 + 2 + 1 + 5) / 4
        {-1, -3, 0},       {2, 0.5f, 3},  // clamped onto the edges
    };
    for (const Case& c : cases)
        EXPECT_NEAR(data.GetInterpolatedHeight(c.u, c.v), c.metres, 1e-4f) << c.u << ", " << c.v;
}

TEST(TerrainData, NormalAndSteepnessOfASlope) {
    // Rising 10 m over 20 m along x: a slope of atan(0.5).
    const TerrainData data = Grid({0, 0.5f, 1, 0, 0.5f, 1, 0, 0.5f, 1});
    const Vec3 n = data.GetInterpolatedNormal(0.5f, 0.5f);
    // The normal is (-0.5, 1, 0) divided by its length, sqrt(1.25), so x is about -0.447: it leans
    // away from the rising side.
    EXPECT_NEAR(n.x, -1 / std::sqrt(1.25f) * 0.5f, 1e-4f);
    EXPECT_NEAR(n.z, 0, 1e-4f);
    EXPECT_NEAR(data.GetSteepness(0.3f, 0.7f), std::atan(0.5f) * kRadToDeg, 0.01f);
    EXPECT_NEAR(Grid(std::vector<float>(9, 0.3f)).GetSteepness(0.5f, 0.5f), 0, 1e-4f);
}

TEST(TerrainData, BlocksOutsideTheMapAreRefusedWithAnError) {
    LogCapture log;
    TerrainData data = Grid(std::vector<float>(9, 0.5f));
    // Columns 2 and 3 are asked for, but the last is 2.
    data.SetHeights(2, 2, 2, 1, {1, 1});
    EXPECT_TRUE(data.GetHeights(-1, 0, 2, 2).empty());
    data.SetDetailPrototypes({DetailPrototype{"clover"}});
    data.SetDetailResolution(8);
    // 6 + 5 runs past the 8 cells of a side.
    data.SetDetailLayer(6, 6, 0, 5, 5, std::vector<int>(25, 1));
    // One prototype gives one layer, so index 1 does not exist.
    EXPECT_TRUE(data.GetDetailLayer(0, 0, 2, 2, 1).empty());
    data.SetDetailLayer(0, 0, 0, 2, 2, {1, 2, 3});  // too few values
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
    EXPECT_TRUE(log.Contains("'garden'", LogLevel::Error));
    EXPECT_EQ(data.GetHeights(0, 0, 3, 3), std::vector<float>(9, 0.5f));
    // A refused block is dropped whole: even cells 6 and 7, which lay inside the map, stay 0.
    EXPECT_EQ(data.GetDetailLayer(0, 0, 8, 8, 0), std::vector<int>(64, 0));
}

TEST(TerrainData, DetailLayersAreReadAndWrittenAsClampedBlocks) {
    TerrainData data;
    data.SetDetailPrototypes({DetailPrototype{"grass"}, DetailPrototype{"clover"}});
    data.SetDetailResolution(16);
    // The layer is the third argument here but the last one when reading. Values fill rows of two:
    // {1, 2}, {3, 4}, {-5, 900}.
    data.SetDetailLayer(3, 4, 1, 2, 3, {1, 2, 3, 4, -5, 900});
    EXPECT_EQ(data.GetDetailLayer(3, 4, 2, 3, 1), (std::vector<int>{1, 2, 3, 4, 0, TerrainData::kMaxDetailDensity}));
    EXPECT_EQ(data.DetailDensity(1, 4, 5), 4);  // x 4, y 5: the second value of the second row
    EXPECT_EQ(data.GetDetailLayer(3, 4, 2, 3, 0), std::vector<int>(6, 0));  // the other layer is untouched
}

TEST(TerrainData, RuntimeCopyIsNamedAndIndependentOfTheAsset) {
    TerrainData asset = Grid(std::vector<float>(9, 0.2f));
    asset.SetTreePrototypes({TreePrototype{"oak"}});
    asset.SetTreeInstances({TreeInstance{{0.5f, 0, 0.5f}}});
    asset.SetDetailPrototypes({DetailPrototype{"grass"}});
    asset.SetDetailResolution(8);

    const TerrainDataPtr copy = asset.RuntimeCopy();
    EXPECT_EQ(copy->name, "garden_runtimeClone");
    // Compared before the edits below, which raise the copy's middle sample.
    EXPECT_EQ(copy->GetInterpolatedHeight(0.5f, 0.5f), asset.GetInterpolatedHeight(0.5f, 0.5f));
    copy->AddTreeInstance(TreeInstance{{0.1f, 0, 0.1f}});
    copy->SetDetailLayer(0, 0, 0, 1, 1, {7});
    copy->SetHeights(1, 1, 1, 1, {1});
    copy->SetTreePrototypes({TreePrototype{"oak"}, TreePrototype{"pine"}});

    EXPECT_EQ(asset.name, "garden");
    EXPECT_EQ(asset.treeInstanceCount(), 1);
    EXPECT_EQ(asset.treePrototypes().size(), 1u);
    EXPECT_EQ(asset.DetailDensity(0, 0, 0), 0);
    EXPECT_FLOAT_EQ(asset.GetHeight(1, 1), 0.2f);
    // The inherited oak plus the one added to the copy.
    EXPECT_EQ(copy->treeInstanceCount(), 2);
}
