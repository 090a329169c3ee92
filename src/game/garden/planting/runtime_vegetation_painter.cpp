/*
 * Turns pointer clicks into trees or grass on a private copy of the terrain data. Awake makes the
 * copy, Start matches the brush slots to prototype indices in it, and Update picks the mode, casts
 * the pointer ray and passes terrain clicks to PlaceAt. PlaceAt converts the point to terrain
 * fractions, hands it to AddTrees or AddGrass and adds their result to placedCount until the
 * threshold ends planting. The index arrays tie the steps together: they must be filled before a
 * click, and -1 marks a slot that cannot be planted.
 */
#include "game/garden/planting/runtime_vegetation_painter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/terrain/terrain.h"
#include "game/quests/quest_manager.h"
#include "game/water/common/close_up_pointer.h"

namespace filiz {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Vec2 kDefaultTreeScale{0.8f, 1.4f};
constexpr Vec2 kDefaultGrassSize{0.6f, 1.2f};

/// The slot's (min, max) ordered, or the default when the list has no entry for it.
Vec2 RangeFor(const std::vector<Vec2>& ranges, int slot, Vec2 fallback) {
    // Ordering the pair lets an entry of (1.4, 0.8) work as 0.8 to 1.4.
    const Vec2 r = slot < static_cast<int>(ranges.size()) ? ranges[static_cast<size_t>(slot)] : fallback;
    return {std::min(r.x, r.y), std::max(r.x, r.y)};
}

}  // namespace

// When there is no terrain or no data, runtimeData stays unset; Start then skips the prototypes
// and Update returns before casting a ray.
void RuntimeVegetationPainter::Awake() {
    terrain = gameObject().GetComponent<engine::Terrain>();
    if (!playerCamera) playerCamera = engine::Camera::main(world());
    if (!terrain || !terrain->terrainData()) {
        engine::LogError("RuntimeVegetationPainter on '{}' has no terrain to paint", gameObject().name);
        return;
    }
    runtimeData = terrain->terrainData()->RuntimeCopy();
    terrain->SetTerrainData(runtimeData);
}

void RuntimeVegetationPainter::Start() {
    if (runtimeData) {
        EnsureTreePrototypes();
        EnsureGrassPrototypes();
    }
    if (TransparetnIndicator) {
        TransparetnIndicator->SetActive(true);
        // A placeRadius of 3 gives 6 on x and z, the side of the square AddTrees scatters over.
        TransparetnIndicator->transform().SetLocalScale({2 * placeRadius, 2.5f, 2 * placeRadius});
    }
}

void RuntimeVegetationPainter::Update() {
    const engine::Input& input = world().input();
    // The four tests are independent, so if several keys go down in one frame the last one tested
    // wins.
    if (input.GetKeyDown(keyTreeA)) currentMode = PaintMode::Tree0;
    if (input.GetKeyDown(keyTreeB)) currentMode = PaintMode::Tree1;
    if (input.GetKeyDown(keyGrassA)) currentMode = PaintMode::Grass0;
    if (input.GetKeyDown(keyGrassB)) currentMode = PaintMode::Grass1;

    const engine::Camera* camera = playerCamera.Get();
    if (!camera || !terrain || !runtimeData) return;
    const engine::Ray ray = camera->ScreenPointToRay(input.MousePosition());
    const std::optional<engine::RaycastHit> hit =
        world().System<engine::PhysicsWorld>().Raycast(ray.origin, ray.direction, kRayLength, placementLayerMask);
    // With nothing under the pointer the indicator keeps its last place.
    if (!hit) return;

    // A press on the interface (a brush button, the back button, a stick) is the interface's: planting behind it
    // would put trees where the child never pointed.
    if (input.GetMouseButtonDown(0) && !PointerOnInterface(world(), input.TouchSupported())) {
        engine::GameObject& hitObject = hit->collider->gameObject();
        const engine::Terrain* hitTerrain = hitObject.GetComponent<engine::Terrain>();
        // Another object in front of the terrain takes the hit and blocks planting, though the
        // indicator still follows onto it.
        if (hitTerrain == terrain.Get() || &hitObject == &terrain->gameObject()) PlaceAt(hit->point);
    }
    PlaceIndicator(hit->point, hit->normal, *camera);
}

void RuntimeVegetationPainter::PlaceIndicator(Vec3 point, Vec3 normal, const engine::Camera& camera) {
    if (!TransparetnIndicator) return;
    const Vec3 eye = camera.transform().position();
    Vec3 v = eye - point;
    // Removes the part of v along the normal, leaving a direction in the surface. Dividing by the
    // squared length makes this hold for a normal of any length: v (3, 4, 0) with normal (0, 1, 0)
    // becomes (3, 0, 0).
    if (glm::dot(normal, normal) > 0) v -= normal * (glm::dot(v, normal) / glm::dot(normal, normal));
    // Looking straight along the normal leaves almost nothing of v, so the camera's forward
    // direction stands in for it.
    if (glm::dot(v, v) < 1e-4f) v = camera.transform().forward();
    const float length = glm::length(v);
    v = length > 1e-5f ? v / length : Vec3(0);
    engine::Transform& t = TransparetnIndicator->transform();
    t.SetPosition(point + normal * 0.1f);
    t.SetRotation(engine::LookRotation(v, normal));
}

void RuntimeVegetationPainter::EnsureTreePrototypes() {
    std::vector<engine::TreePrototype> prototypes = runtimeData->treePrototypes();
    for (int i = 0; i < kSlots; ++i) {
        const engine::TreePrototype& slot = treeTemplatesForKeys[static_cast<size_t>(i)];
        if (!slot.mesh) {
            treePrototypeIndices[static_cast<size_t>(i)] = -1;
            continue;
        }
        auto found = std::find_if(prototypes.begin(), prototypes.end(),
                                  [&](const engine::TreePrototype& p) { return p.mesh == slot.mesh; });
        // New prototypes go at the end, so the indices held by trees already on the terrain stay
        // valid. Two slots with the same mesh share one prototype.
        if (found == prototypes.end()) {
            prototypes.push_back(slot);
            found = prototypes.end() - 1;
        }
        treePrototypeIndices[static_cast<size_t>(i)] = static_cast<int>(found - prototypes.begin());
    }
    runtimeData->SetTreePrototypes(std::move(prototypes));
}

void RuntimeVegetationPainter::EnsureGrassPrototypes() {
    std::vector<engine::DetailPrototype> prototypes = runtimeData->detailPrototypes();
    for (int i = 0; i < kSlots; ++i) {
        const engine::TextureId texture = grassTexturesForKeys[static_cast<size_t>(i)];
        if (texture == 0) {
            grassDetailIndices[static_cast<size_t>(i)] = -1;
            continue;
        }
        auto found = std::find_if(prototypes.begin(), prototypes.end(),
                                  [&](const engine::DetailPrototype& p) { return p.texture == texture; });
        // The width and height ranges apply only to a prototype added here; one already using the
        // texture keeps its own sizes.
        if (found == prototypes.end()) {
            engine::DetailPrototype p;
            p.texture = texture;
            p.renderMode = engine::DetailRenderMode::Grass;
            const Vec2 width = RangeFor(grassWidthRange, i, kDefaultGrassSize);
            const Vec2 height = RangeFor(grassHeightRange, i, kDefaultGrassSize);
            p.minWidth = width.x;
            p.maxWidth = width.y;
            p.minHeight = height.x;
            p.maxHeight = height.y;
            // The prototype has no noise spread of its own: the terrain scatters tufts by its seed.
            prototypes.push_back(p);
            found = prototypes.end() - 1;
        }
        grassDetailIndices[static_cast<size_t>(i)] = static_cast<int>(found - prototypes.begin());
    }
    runtimeData->SetDetailPrototypes(std::move(prototypes));
}

void RuntimeVegetationPainter::PlaceAt(Vec3 p) {
    if (triggered) return;
    const Vec3 origin = terrain->transform().position();
    const Vec3 size = runtimeData->size();
    // Converts world metres to a 0 to 1 fraction of the terrain: origin 100, size 200 and p.x 150
    // give 0.25. The clamp keeps a hit on the very edge in range.
    const float u = std::clamp((p.x - origin.x) / size.x, 0.0f, 1.0f);
    const float w = std::clamp((p.z - origin.z) / size.z, 0.0f, 1.0f);

    switch (currentMode) {
        case PaintMode::Tree0:
        case PaintMode::Tree1: {
            const int slot = currentMode == PaintMode::Tree0 ? 0 : 1;
            const int prototype = treePrototypeIndices[static_cast<size_t>(slot)];
            // Returning here leaves the count untouched, so clicks with an empty slot bring the
            // threshold no closer.
            if (prototype < 0) {
                engine::LogWarning("Seçili ağaç slotu için prefab atanmadı veya prototip index bulunamadı.");
                return;
            }
            placedCount += AddTrees(prototype, slot, u, w, treesPerClick);
            break;
        }
        case PaintMode::Grass0:
        case PaintMode::Grass1: {
            const int slot = currentMode == PaintMode::Grass0 ? 0 : 1;
            const int layer = grassDetailIndices[static_cast<size_t>(slot)];
            if (layer < 0) {
                engine::LogWarning("Seçili çimen slotu için texture atanmadı veya detail index bulunamadı.");
                return;
            }
            placedCount += AddGrass(layer, slot, u, w, grassPerClick);
            break;
        }
        case PaintMode::None:
            break;
    }

    // The count may overshoot: at 30 per click grass passes 200 on the seventh click, with 210,
    // while trees at 5 per click reach it exactly on the fortieth. Setting triggered first means a
    // listener already sees planting as finished.
    if (!triggered && placedCount >= triggerThreshold) {
        triggered = true;
        if (QuestManager::Instance && myQuest) QuestManager::Instance->RemoveQuest(*myQuest);
        OnThresholdReached.Raise();
        engine::LogInfo("Trigger reached: placedCount={}", placedCount);
    }
}

int RuntimeVegetationPainter::AddTrees(int prototype, int slot, float u, float w, int n) {
    if (n < 1) return 0;
    // The list is taken whole, extended and written back once after the loop rather than once per
    // tree.
    std::vector<engine::TreeInstance> trees = runtimeData->treeInstances();
    const Vec2 scale = RangeFor(treeScaleRange, slot, kDefaultTreeScale);
    const Vec3 size = runtimeData->size();
    engine::Random& random = world().random();
    for (int i = 0; i < n; ++i) {
        const float r1 = random.Value();
        const float r2 = random.Value();
        engine::TreeInstance tree;
        // 2 * r1 - 1 maps 0..1 to -1..1, and dividing by the size turns metres into a fraction:
        // radius 3 on a 300 metre terrain shifts u by at most 0.01. Trees that would fall outside
        // land on the border.
        tree.position.x = std::clamp(u + (2 * r1 - 1) * placeRadius / size.x, 0.0f, 1.0f);
        tree.position.z = std::clamp(w + (2 * r2 - 1) * placeRadius / size.z, 0.0f, 1.0f);
        // The height is divided by size.y because y, like x and z, is stored as a fraction of the
        // terrain's size.
        tree.position.y = runtimeData->GetInterpolatedHeight(tree.position.x, tree.position.z) / size.y;
        // One factor serves both width and height, so the tree keeps its proportions.
        const float s = random.Range(scale.x, scale.y);
        tree.widthScale = s;
        tree.heightScale = s;
        tree.rotation = 0;
        tree.color = engine::Color{1, 1, 1, 1};
        tree.prototypeIndex = prototype;
        trees.push_back(tree);
    }
    runtimeData->SetTreeInstances(std::move(trees));
    return n;
}

int RuntimeVegetationPainter::AddGrass(int layer, int /*slot*/, float u, float w, int n) {
    if (n < 1) return 0;
    const int width = runtimeData->detailWidth();
    const int height = runtimeData->detailHeight();
    if (width < kPatchSide || height < kPatchSide) {
        engine::LogError("RuntimeVegetationPainter: the detail map is smaller than a patch");
        return 0;
    }
    const int cx = static_cast<int>(std::nearbyint(u * static_cast<float>(width - 1)));
    const int cz = static_cast<int>(std::nearbyint(w * static_cast<float>(height - 1)));
    // Starts the patch two cells before the centre, then shifts it to fit inside the map. With
    // width 512, cx 511 gives 509, clamped to 507, so the patch covers 507 to 511; the size check
    // above keeps the upper bound from going negative.
    const int bx = std::clamp(std::clamp(cx, 0, width - 1) - 2, 0, width - kPatchSide);
    const int by = std::clamp(std::clamp(cz, 0, height - 1) - 2, 0, height - kPatchSide);
    std::vector<int> block = runtimeData->GetDetailLayer(bx, by, kPatchSide, kPatchSide, layer);
    if (block.size() != static_cast<size_t>(kPatchSide * kPatchSide)) return 0;
    engine::Random& random = world().random();
    for (int i = 0; i < n; ++i) {
        const int dx = random.Range(0, kPatchSide);
        const int dy = random.Range(0, kPatchSide);
        // The block is stored row by row: dx 2 and dy 3 address element 17.
        int& density = block[static_cast<size_t>(dy * kPatchSide + dx)];
        // A full cell stays at the cap, yet the tuft still counts, since the method returns n
        // whatever the cells took up.
        density = std::min(density + 1, kMaxGrassDensity);
    }
    runtimeData->SetDetailLayer(bx, by, layer, kPatchSide, kPatchSide, block);
    return n;
}

}  // namespace filiz
