/*
 * Checks how draw items merge into static batches and how a set of items is hashed. Each test
 * places boxes in the world and passes a list of item pointers to the engine: Batches gathers what
 * ForEachStaticBatch emits, while StaticSetHash reduces the list to one number. The lists hold
 * bare pointers, so the items must stay alive and in place while a list is in use.
 */
#include "engine/render/static_batches.h"

#include <gtest/gtest.h>

#include "render_fixture.h"

namespace engine {
namespace {

Mat4 At(Vec3 p) {
    return glm::translate(Mat4(1.0f), p);
}

std::vector<StaticBatch> Batches(const std::vector<const DrawItem*>& items, const StaticBatchSettings& settings) {
    std::vector<StaticBatch> out;
    ForEachStaticBatch(items, settings, [&](StaticBatch&& b) { out.push_back(std::move(b)); });
    return out;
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
    // Pointers are taken once items is full, since a push_back that reallocates would leave
    // earlier ones dangling.
    for (const DrawItem& i : items) ptrs.push_back(&i);

    // With cells of 24, x = 1, 3 and 2 share a cell while x = 60 lies beyond it; two batches near
    // and one far make three.
    const auto batches = Batches(ptrs, {24, 1u << 16});
    ASSERT_EQ(batches.size(), 3u);
    // Either near batch may come first, so this takes the first one that does not glow. It relies
    // on the near cell being emitted before the far one.
    const StaticBatch& plain = batches[0].material.emissionIntensity > 0 ? batches[1] : batches[0];
    ASSERT_EQ(plain.mesh.vertices.size(), 2 * cube->vertices.size());
    // Vertices are in world space and carry the tint.
    EXPECT_EQ(plain.mesh.vertices[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(plain.mesh.vertices.back().color, (Color{1, 1, 1, 1}));
    // Unit boxes centred at x = 1 and x = 3 span 1 - 0.5 to 3 + 0.5.
    EXPECT_NEAR(plain.bounds.min.x, 0.5f, 1e-5f);
    EXPECT_NEAR(plain.bounds.max.x, 3.5f, 1e-5f);
    EXPECT_EQ(plain.material.tint, Color{});
    for (const StaticBatch& b : batches) EXPECT_EQ(b.mesh.indices.size() % 3, 0u);

    // A full batch starts another rather than growing without bound.
    EXPECT_EQ(Batches({ptrs[0], ptrs[1]}, {24, cube->vertices.size()}).size(), 2u);
}

// A mirroring placement turns the winding with the normals, so that the merged faces still face outwards.
TEST(StaticBatches, MirroredItemsKeepTheirFacesOutward) {
    const MeshPtr cube = testing::MakeBox({1, 1, 1}, Color{});
    // The last three scales have a negative determinant (-1, -2, -1) and so mirror the box; the
    // first is the unmirrored control.
    for (const Vec3 scale : {Vec3(1, 1, 1), Vec3(-1, 1, 1), Vec3(1, -2, 1), Vec3(-1, -1, -1)}) {
        const DrawItem item{cube, glm::scale(At({4, 0, 4}), scale), {}, true};
        const auto batches = Batches({&item}, {});
        ASSERT_EQ(batches.size(), 1u);
        const Mesh& m = batches[0].mesh;
        for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            const Vertex &a = m.vertices[m.indices[t]], &b = m.vertices[m.indices[t + 1]],
                         &c = m.vertices[m.indices[t + 2]];
            const Vec3 wound = glm::cross(b.position - a.position, c.position - a.position);
            EXPECT_GT(glm::dot(wound, a.normal), 0) << "scale " << scale.x << " " << scale.y << " " << scale.z;
            // Compares the normal with the direction from the box centre. Without this, winding
            // and normals that both pointed inwards would still pass the check above.
            EXPECT_GT(glm::dot(a.position - Vec3(4, 0, 4), a.normal), 0);
        }
    }
}

TEST(StaticBatches, HashSeesMovesRecoloursAndGeometryEdits) {
    auto cube = testing::MakeBox({1, 1, 1}, Color{});
    DrawItem item{cube, At({0, 0, 0}), {}, true};
    const std::vector<const DrawItem*> set{&item};
    const uint64_t base = StaticSetHash(set);
    EXPECT_EQ(StaticSetHash(set), base);
    item.world = At({0, 0.01f, 0});
    EXPECT_NE(StaticSetHash(set), base);
    // Each change is undone before the next, so that every difference from base has a single
    // cause.
    item.world = At({0, 0, 0});
    item.material.tint = Color::Hex(0x8BC34A);
    EXPECT_NE(StaticSetHash(set), base);
    item.material = {};
    // The vertices stay as they are: raising the revision alone must change the hash, so code that
    // edits a mesh has to raise it.
    cube->revision++;
    EXPECT_NE(StaticSetHash(set), base);
    cube->revision--;
    EXPECT_EQ(StaticSetHash(set), base);
    EXPECT_NE(StaticSetHash({}), base);
}

}  // namespace
}  // namespace engine
