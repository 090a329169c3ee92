#include "engine/render/static_batches.h"

#include <gtest/gtest.h>

#include "render_fixture.h"

namespace engine {
namespace {

Mat4 At(Vec3 p) {
    return glm::translate(Mat4(1.0f), p);
}

TEST(StaticBatches, MergeByMaterialAndCellWithTintInTheVertices) {
    const MeshPtr cube = testing::MakeBox({1, 1, 1}, Color{1, 1, 1, 1});
    std::vector<DrawItem> items;
    MaterialParams red;
    red.tint = Color{1, 0, 0, 1};
    MaterialParams glowing;
    glowing.emission = Color::Hex(0xFFD98A);
    glowing.emissionIntensity = 1;
    MaterialParams glass;
    glass.transparent = true;
    items.push_back({cube, At({1, 0, 1}), red, true});
    items.push_back({cube, At({3, 0, 2}), {}, true});       // same cell, other tint: same batch
    items.push_back({cube, At({2, 0, 3}), glowing, true});  // same cell, glows: its own batch
    items.push_back({cube, At({60, 0, 1}), {}, true});      // another cell
    items.push_back({cube, At({5, 0, 5}), glass, true});    // transparent: left to the caller
    std::vector<const DrawItem*> ptrs;
    for (const DrawItem& i : items) ptrs.push_back(&i);

    const auto batches = BuildStaticBatches(ptrs, {24, 1u << 20});
    ASSERT_EQ(batches.size(), 3u);
    const StaticBatch& plain = batches[0].material.emissionIntensity > 0 ? batches[1] : batches[0];
    ASSERT_EQ(plain.mesh.vertices.size(), 2 * cube->vertices.size());
    // Vertices are in world space and carry the tint.
    EXPECT_EQ(plain.mesh.vertices[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(plain.mesh.vertices.back().color, (Color{1, 1, 1, 1}));
    EXPECT_NEAR(plain.bounds.min.x, 0.5f, 1e-5f);
    EXPECT_NEAR(plain.bounds.max.x, 3.5f, 1e-5f);
    EXPECT_EQ(plain.material.tint, Color{});
    for (const StaticBatch& b : batches) EXPECT_EQ(b.mesh.indices.size() % 3, 0u);

    // A full batch starts another rather than growing without bound.
    EXPECT_EQ(BuildStaticBatches({ptrs[0], ptrs[1]}, {24, cube->vertices.size()}).size(), 2u);
}

TEST(StaticBatches, HashSeesMovesRecoloursAndGeometryEdits) {
    auto cube = testing::MakeBox({1, 1, 1}, Color{});
    DrawItem item{cube, At({0, 0, 0}), {}, true};
    const std::vector<const DrawItem*> set{&item};
    const uint64_t base = StaticSetHash(set);
    EXPECT_EQ(StaticSetHash(set), base);
    item.world = At({0, 0.01f, 0});
    EXPECT_NE(StaticSetHash(set), base);
    item.world = At({0, 0, 0});
    item.material.tint = Color::Hex(0x8BC34A);
    EXPECT_NE(StaticSetHash(set), base);
    item.material = {};
    cube->revision++;
    EXPECT_NE(StaticSetHash(set), base);
    cube->revision--;
    EXPECT_EQ(StaticSetHash(set), base);
    EXPECT_NE(StaticSetHash({}), base);
}

}  // namespace
}  // namespace engine
