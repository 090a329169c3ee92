/*
 * Merges static draw items into larger world-space meshes and fingerprints the set they came from.
 * Batching first assigns each opaque item to a plan by material and grid cell, then builds the
 * plans' meshes one after another and moves each to the callback. The hash is separate: comparing
 * it with an earlier value tells a caller whether the items changed. It does not cover
 * StaticBatchSettings, so a changed cell size or vertex limit does not show in it.
 */
#include "engine/render/static_batches.h"

#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

namespace engine {
namespace {

// The material without its tint, which moves into the vertex colours.
using BatchKey = std::tuple<float, float, float, float, bool, bool, bool, bool, uint8_t, float, int, int, int>;

// Items merge only when these values are all equal. The centre of the bounds picks the cell, so an
// item wider than a cell still belongs to just one. Floor matters below zero: with 24 m cells x =
// -5 falls in cell -1, where a plain cast would put it in cell 0 with x = 5. The cell size must
// not be zero.
BatchKey KeyOf(const DrawItem& item, const Bounds& worldBounds, float cell) {
    const MaterialParams& m = item.material;
    const Vec3 c = worldBounds.Center();
    const float e = m.emissionIntensity;
    return {m.emission.r * e,
            m.emission.g * e,
            m.emission.b * e,
            e,
            m.unlit,
            m.castShadows,
            m.receiveShadows,
            item.mesh->twoSided,
            item.layer,
            item.cullDistance,
            static_cast<int>(std::floor(c.x / cell)),
            static_cast<int>(std::floor(c.y / cell)),
            static_cast<int>(std::floor(c.z / cell))};
}

// Word at a time: the whole static set is hashed every frame, so this has to stay well under a millisecond
// for a few thousand props.
void Mix64(uint64_t& h, const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t w = 0;
        // Copied because the data need not be aligned for a 64-bit read.
        std::memcpy(&w, p + i, 8);
        h = (h ^ w) * 0x100000001B3ull;
        // Multiplication carries changes only towards higher bits; this folds them back into the
        // lower ones.
        h ^= h >> 29;
    }
    // The last one to seven bytes, and the whole of a one-byte flag.
    for (; i < size; ++i) h = (h ^ p[i]) * 0x100000001B3ull;
}

}  // namespace

void ForEachStaticBatch(const std::vector<const DrawItem*>& items, const StaticBatchSettings& settings,
                        const std::function<void(StaticBatch&&)>& take) {
    // First only which items go together, then each batch's geometry, made and handed over one at a time.
    struct Plan {
        std::vector<const DrawItem*> items;
        size_t vertices = 0, indices = 0;
        Bounds bounds;
    };
    // Each key maps to the indices of its plans, of which only the last still takes items.
    std::map<BatchKey, std::vector<size_t>> groups;  // ordered, so the same set gives the same batches
    std::vector<Plan> plans;
    for (const DrawItem* item : items) {
        if (!item->mesh || item->mesh->vertices.empty() || item->material.transparent) continue;
        const Bounds wb = item->mesh->ComputeBounds().Transformed(item->world);
        auto& open = groups[KeyOf(*item, wb, settings.cellSize)];
        // With a limit of 65,536, a plan of 65,000 vertices and an item of 1,000 start a new plan.
        // An item above the limit by itself still gets a batch, alone.
        if (open.empty() || plans[open.back()].vertices + item->mesh->vertices.size() > settings.maxVertices) {
            open.push_back(plans.size());
            plans.push_back({{}, 0, 0, wb});
        }
        // Looked up after the push_back, which may have moved the plans in memory.
        Plan& plan = plans[open.back()];
        plan.items.push_back(item);
        plan.vertices += item->mesh->vertices.size();
        plan.indices += item->mesh->indices.size();
        plan.bounds.Encapsulate(wb);
    }
    for (Plan& plan : plans) {
        const DrawItem& first = *plan.items.front();
        StaticBatch b;
        b.mesh.twoSided = first.mesh->twoSided;
        // The first item can speak for the batch because the key matched the others to it. Where
        // the intensity is 0 the emission colours may differ, but their product is 0 all the same.
        b.material = first.material;
        b.material.tint = Color{};
        b.layer = first.layer;
        b.cullDistance = first.cullDistance;
        b.bounds = plan.bounds;
        b.mesh.vertices.reserve(plan.vertices);
        b.mesh.indices.reserve(plan.indices);
        for (const DrawItem* item : plan.items) {
            // Marks where this item's vertices begin, so that its tint does not touch those
            // appended before.
            const size_t from = b.mesh.vertices.size();
            b.mesh.Append(*item->mesh, item->world);
            const Color t = item->material.tint;
            for (size_t i = from; i < b.mesh.vertices.size(); ++i) {
                Color& c = b.mesh.vertices[i].color;
                c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
            }
        }
        // Frees the plan's item list before the callback runs.
        plan = {};
        take(std::move(b));
    }
}

// Meshes count by address, so the value means something only within one run of the program. Fields
// are hashed one by one, which keeps the padding between them out of the result.
uint64_t StaticSetHash(const std::vector<const DrawItem*>& items) {
    uint64_t h = 14695981039346656037ull;
    for (const DrawItem* item : items) {
        const Mesh* mesh = item->mesh.get();
        Mix64(h, &mesh, sizeof mesh);
        const uint32_t revision = mesh ? mesh->revision : 0;
        Mix64(h, &revision, sizeof revision);
        const bool twoSided = mesh && mesh->twoSided;
        Mix64(h, &twoSided, 1);
        Mix64(h, &item->world, sizeof item->world);
        const MaterialParams& m = item->material;
        Mix64(h, &m.tint, sizeof m.tint);
        Mix64(h, &m.emission, sizeof m.emission);
        Mix64(h, &m.emissionIntensity, sizeof m.emissionIntensity);
        // Packs four flags into one byte: unlit and casting shadows, with the others off, gives 2
        // + 4 = 6.
        const uint8_t flags =
            static_cast<uint8_t>(m.transparent | (m.unlit << 1) | (m.castShadows << 2) | (m.receiveShadows << 3));
        Mix64(h, &flags, 1);
        Mix64(h, &item->layer, 1);
        Mix64(h, &item->cullDistance, sizeof item->cullDistance);
    }
    return h;
}

}  // namespace engine
