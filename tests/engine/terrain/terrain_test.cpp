#include "engine/terrain/terrain.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/navigation/navigation_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/terrain/terrain_collider.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

/// 60 by 60 metres, 4 m of height: a gentle swell over the west half (x < 30) and a steep ridge in the east.
TerrainDataPtr Hills() {
    auto data = std::make_shared<TerrainData>("hills");
    const int n = 61;
    data->SetHeightmapResolution(n);
    data->SetSize({60, 4, 60});
    std::vector<float> h;
    for (int z = 0; z < n; ++z) {
        for (int x = 0; x < n; ++x) {
            const float gentle = 0.25f + 0.2f * std::sin(z * 0.15f) * std::sin(x * 0.1f);  // under 10 degrees
            const float ridge = x > 40 ? std::min(1.0f, (x - 40) * 0.5f) : 0.0f;           // 63 degrees up
            h.push_back(x < 30 ? gentle : std::max(0.05f, ridge));
        }
    }
    data->SetHeights(0, 0, n, n, h);
    auto box = std::make_shared<Mesh>();
    box->vertices = {{{-0.5f, 0, 0}, kUp, {}}, {{0.5f, 0, 0}, kUp, {}}, {{0, 4, 0}, kUp, {}}};
    box->indices = {0, 1, 2};
    data->SetTreePrototypes({TreePrototype{"spike", box, nullptr}});
    data->SetDetailPrototypes({DetailPrototype{"grass"}});
    data->SetDetailResolution(60);
    return data;
}

struct Garden {
    World world;
    GameObject& object = world.CreateObject("Garden");
    Terrain& terrain;
    explicit Garden(TerrainDataPtr data) : terrain(object.AddComponent<Terrain>(std::move(data))) {
        object.transform().SetPosition({-30, 1, -30});
        object.AddComponent<TerrainCollider>();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }
    /// Triangles in the frame's draw list whose mesh names contain `kind`, and how many items hold them.
    int64_t Triangles(const std::string& kind, int* items = nullptr) {
        int64_t total = 0;
        if (items) *items = 0;
        for (const DrawItem& item : world.System<RenderSystem>().BuildFrame().items) {
            if (!item.mesh || item.mesh->name.find(kind) == std::string::npos) continue;
            total += static_cast<int64_t>(item.mesh->TriangleCount());
            if (items) ++*items;
        }
        return total;
    }
};

}  // namespace

TEST(Terrain, SampleHeightIsTheDataHeightUnderAWorldPoint) {
    Garden g(Hills());
    const Vec3 p{-30 + 12, 50, -30 + 33};
    EXPECT_NEAR(g.terrain.SampleHeight(p), g.terrain.terrainData()->GetInterpolatedHeight(0.2f, 0.55f), 1e-4f);
    EXPECT_NEAR(g.terrain.GroundPoint(p).y, 1 + g.terrain.SampleHeight(p), 1e-4f);
}

TEST(Terrain, BodyRestsOnTheGroundAtTheSampledHeightAndARayHitsIt) {
    Garden g(Hills());
    GameObject& ball = g.world.CreateObject("Ball");
    const Vec3 start{-20, 8, -14};
    ball.transform().SetPosition(start);
    ball.AddComponent<SphereCollider>(0.5f);
    auto& body = ball.AddComponent<Rigidbody>();
    body.constraints = kFreezeAll & ~kFreezePositionY;  // falls straight, so it rests where we sampled
    g.Step(150);
    const float ground = g.terrain.GroundPoint(start).y;
    EXPECT_NEAR(ball.transform().position().y, ground + 0.5f, 0.08f);

    auto hit = g.world.System<PhysicsWorld>().Raycast({5, 20, 5}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, g.terrain.GroundPoint({5, 0, 5}).y, 0.05f);
}

TEST(Terrain, BakeWalksTheGentleSlopesButNotUpTheSteepRidge) {
    Garden g(Hills());
    g.Step();
    auto& navigation = g.world.System<NavigationSystem>();
    navigation.settings.cellSize = 0.3f;
    navigation.settings.cellHeight = 0.1f;
    navigation.BakeNow();
    NavMeshHit hit;
    for (Vec3 p : {Vec3{-25, 0, -20}, Vec3{-10, 0, 10}, Vec3{-5, 0, 25}}) {
        const Vec3 ground = g.terrain.GroundPoint(p);
        ASSERT_TRUE(navigation.SamplePosition(ground, hit, 0.3f)) << p.x << ", " << p.z;
        EXPECT_NEAR(hit.position.y, ground.y, 0.25f);
    }
    // Halfway up the ridge's face (x 41..42 of the grid) nothing is walkable.
    EXPECT_FALSE(navigation.SamplePosition(g.terrain.GroundPoint({-30 + 41.5f, 0, 0}), hit, 0.3f));
}

TEST(Terrain, PlantedTreesAndGrassAreInTheNextFramesDrawList) {
    Garden g(Hills());
    g.Step();
    EXPECT_GT(g.Triangles("ground"), 2 * 60 * 60 - 1);
    EXPECT_EQ(g.Triangles("trees"), 0);
    EXPECT_EQ(g.Triangles("grass"), 0);

    TerrainData& data = *g.terrain.terrainData();
    std::vector<TreeInstance> trees;
    for (int i = 0; i < 5; ++i) trees.push_back({{0.1f + 0.01f * i, 0, 0.1f}});
    data.SetTreeInstances(trees);
    data.SetDetailLayer(10, 10, 0, 5, 5, std::vector<int>(25, 2));
    const Terrain::Rebuilds before = g.terrain.rebuilds();
    g.Step();
    EXPECT_EQ(g.Triangles("trees"), 5);
    EXPECT_GT(g.Triangles("grass"), 25 * 2);
    // Only the one cell of trees and the one patch of grass that changed were remade, and not the ground.
    EXPECT_EQ(g.terrain.rebuilds().treeCells - before.treeCells, 1);
    EXPECT_EQ(g.terrain.rebuilds().grassPatches - before.grassPatches, 1);
    EXPECT_EQ(g.terrain.rebuilds().groundChunks, before.groundChunks);

    // A tree far off lands in another cell; the first cell is left alone.
    trees.push_back({{0.9f, 0, 0.9f}});
    data.SetTreeInstances(trees);
    g.Step();
    EXPECT_EQ(g.Triangles("trees"), 6);
    EXPECT_EQ(g.terrain.rebuilds().treeCells - before.treeCells, 2);
}

TEST(Terrain, SwitchingToTheRuntimeCopyDrawsTheCopysEditsAndLeavesTheAsset) {
    const TerrainDataPtr asset = Hills();
    Garden g(asset);
    g.Step();
    const int groundBuilds = g.terrain.rebuilds().groundChunks;
    g.terrain.SetTerrainData(asset->RuntimeCopy());
    g.terrain.terrainData()->AddTreeInstance({{0.5f, 0, 0.5f}});
    g.Step();
    EXPECT_EQ(g.Triangles("trees"), 1);
    EXPECT_EQ(asset->treeInstanceCount(), 0);
    EXPECT_EQ(g.terrain.rebuilds().groundChunks, groundBuilds);  // the same heights: the ground stays
    auto hit = g.world.System<PhysicsWorld>().Raycast({0, 20, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);  // the collider follows the terrain on to the copy
}

TEST(Terrain, GrassIsDrawnNearTheCameraAndThinsThenStopsWithDistance) {
    Garden g(Hills());
    TerrainData& data = *g.terrain.terrainData();
    data.SetDetailLayer(0, 0, 0, 60, 60, std::vector<int>(3600, 3));
    GameObject& eye = g.world.CreateObject("Eye");
    eye.tag = "MainCamera";
    eye.AddComponent<Camera>();
    eye.transform().SetPosition({-28, 3, -28});  // over the south-west corner
    g.Step();
    int all = 0, farPatches = 0;
    const int64_t allTriangles = g.Triangles("grass", &all);
    const int64_t farTriangles = g.Triangles("grass far", &farPatches);
    const int nearPatches = all - farPatches;
    ASSERT_GT(nearPatches, 0);
    ASSERT_GT(farPatches, 0);
    // Evenly dense grass: a far patch draws a third of the tufts of a near one.
    EXPECT_NEAR(static_cast<double>(farTriangles) / farPatches,
                static_cast<double>(allTriangles - farTriangles) / nearPatches / 3, 0.05 * farTriangles / farPatches);
    // Patches out of reach are neither drawn nor made.
    EXPECT_LT(g.terrain.rebuilds().grassPatches, 8 * 8);
    eye.transform().SetPosition({200, 3, 200});
    g.Step();
    EXPECT_EQ(g.Triangles("grass"), 0);
}

TEST(Terrain, FarTreesAreDrawnAsCoarseCopiesOfTheirShape) {
    auto data = Hills();
    // A finely cut ball of a crown: many small faces that a far copy merges.
    auto crown = std::make_shared<Mesh>();
    const int rings = 24;
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < rings; ++j) {
            const auto at = [&](int a, int b) {
                const float th = kPi * a / rings, ph = 2 * kPi * b / rings;
                return Vec3(2 * std::sin(th) * std::cos(ph), 3 + 2 * std::cos(th), 2 * std::sin(th) * std::sin(ph));
            };
            const Vec3 q[4] = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
            for (int t : {0, 1, 2, 0, 2, 3}) {
                crown->indices.push_back(static_cast<uint32_t>(crown->vertices.size()));
                crown->vertices.push_back({q[t], kUp, {}});
            }
        }
    }
    data->SetTreePrototypes({TreePrototype{"ball", crown, nullptr}});
    data->SetTreeInstances({TreeInstance{{0.9f, 0, 0.9f}}});
    Garden g(data);
    GameObject& eye = g.world.CreateObject("Eye");
    eye.tag = "MainCamera";
    eye.AddComponent<Camera>();
    eye.transform().SetPosition({-28, 3, -28});  // some 65 m from the tree
    g.Step();
    int items = 0;
    const int64_t far = g.Triangles("trees far", &items);
    EXPECT_EQ(items, 1);
    EXPECT_GT(far, 20);
    EXPECT_LT(far, static_cast<int64_t>(crown->TriangleCount()) / 3);
    eye.transform().SetPosition({20, 3, 20});
    g.Step();
    EXPECT_EQ(g.Triangles("trees"), static_cast<int64_t>(crown->TriangleCount()));
}
