// The garden's plan: the terrain's heights, trees and grass, the fixtures the missions use, and where the child
// starts. Every position is made here, off the main thread, from the seed.
#include <algorithm>
#include <cmath>

#include "art/models/trees.h"
#include "art/palette.h"
#include "engine/core/random.h"
#include "scenes/garden/garden_layout.h"

namespace filiz {

using engine::Vec3;

namespace {

constexpr float kSize = 96;       // metres a side
constexpr float kHeight = 9;      // metres from the pond's floor to the highest rim
constexpr int kSamples = 97;      // heights a side: one a metre
constexpr Vec3 kPond{22, 0, 50};  // metres, in the terrain's frame
constexpr float kPondRadius = 8;

// Height in metres at (x, z): gently rolling ground, a hollow for the pond, hills round the edge that close the
// view; the school's yard and the bee garden are levelled.
float Height(float x, float z) {
    float h = 3.0f + 0.7f * std::sin(x * 0.09f + 0.4f) * std::cos(z * 0.07f) + 0.3f * std::sin(x * 0.23f + z * 0.17f);
    const float edge = std::min({x, z, kSize - x, kSize - z});
    h += 5.0f * std::pow(std::max(0.0f, 1 - edge / 14), 2.0f);
    const float pond = std::hypot(x - kPond.x, z - kPond.z) / kPondRadius;
    if (pond < 1.6f) h -= 2.6f * std::pow(std::cos(std::min(pond, 1.6f) / 1.6f * engine::kPi * 0.5f), 2.0f);
    return h;
}

GardenFixture At(const GardenPlan& plan, std::string name, float x, float z, float yaw = 0) {
    return {std::move(name), {x, plan.GroundHeight(x, z), z}, yaw};
}

}  // namespace

float GardenPlan::GroundHeight(float x, float z) const {
    return terrainOrigin.y +
           Height(std::clamp(x - terrainOrigin.x, 0.0f, kSize), std::clamp(z - terrainOrigin.z, 0.0f, kSize));
}

std::shared_ptr<GardenPlan> PlanGarden(uint64_t seed) {
    auto plan = std::make_shared<GardenPlan>();
    auto data = std::make_shared<engine::TerrainData>("school garden");
    data->SetHeightmapResolution(kSamples);
    data->SetSize({kSize, kHeight, kSize});
    std::vector<float> heights;
    for (int z = 0; z < kSamples; ++z)
        for (int x = 0; x < kSamples; ++x)
            heights.push_back(Height(x * kSize / (kSamples - 1), z * kSize / (kSamples - 1)) / kHeight);
    data->SetHeights(0, 0, kSamples, kSamples, heights);

    std::vector<engine::TreePrototype> prototypes;
    const TreeKind kinds[] = {TreeKind::Round, TreeKind::Conifer, TreeKind::Birch};
    for (int i = 0; i < 3; ++i)
        prototypes.push_back(
            {"tree " + std::to_string(i), std::make_shared<engine::Mesh>(MakeTree(kinds[i], 11 + i)), nullptr});
    data->SetTreePrototypes(std::move(prototypes));
    // The wood: thick along the northern rim, thinning towards the meadow.
    std::vector<engine::TreeInstance> trees;
    engine::Random random(seed);
    while (trees.size() < 140) {
        const float x = random.Range(2.0f, kSize - 2), z = random.Range(64.0f, kSize - 2);
        engine::TreeInstance t;
        t.position = {x / kSize, 0, z / kSize};
        t.prototypeIndex = random.Range(0, 3);
        const float scale = random.Range(0.8f, 1.3f);
        t.widthScale = scale;
        t.heightScale = scale;
        t.rotation = random.Range(0.0f, 360.0f);
        trees.push_back(t);
    }
    data->SetTreeInstances(std::move(trees));
    plan->terrain = data;
    plan->pond = {kPond.x, Height(kPond.x, kPond.z) + 1.1f, kPond.z};
    plan->pondRadius = kPondRadius;

    GardenFixtures& f = plan->fixtures;
    f.school = At(*plan, "School", 48, 14);
    f.animals = {At(*plan, "Hedgehog", 38, 36), At(*plan, "Tortoise", 56, 40), At(*plan, "Fox", 70, 58),
                 At(*plan, "Stork", 26, 40), At(*plan, "Squirrel", 46, 60)};
    f.fires = {At(*plan, "Fire 1", 38, 74), At(*plan, "Fire 2", 52, 78), At(*plan, "Fire 3", 66, 74)};
    f.safeMeadow = At(*plan, "Safe meadow", 50, 48);
    f.burntGround = At(*plan, "Burnt ground", 52, 75);
    f.burntSize = {34, 12};
    f.plantingSpot = At(*plan, "Planting spot", 52, 66, 180);
    f.beeTable = At(*plan, "Bee table", 70, 26, 90);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            f.plots.push_back(
                At(*plan, "Plot " + std::to_string(row * 4 + column + 1), 74 + column * 4.5f, 22 + row * 4.5f));
    plan->playerStart = At(*plan, "Start", 48, 20).position;
    plan->playerStartYaw = 0;
    return plan;
}

}  // namespace filiz
