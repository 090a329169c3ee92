// The quarter's plan: its ground, the fixtures the missions use and where the child starts. Every position is
// made here, off the main thread, from the seed.
#include "art/kit/shapes.h"
#include "art/palette.h"
#include "scenes/city/city_layout.h"

namespace filiz {

using engine::Vec3;

namespace {

constexpr float kWidth = 110;  // metres along x
constexpr float kDepth = 90;   // metres along z

CityFixture At(std::string name, float x, float z, float yaw = 0) {
    return {std::move(name), {x, 0, z}, yaw};
}

}  // namespace

float CityPlan::GroundHeight(float, float) const {
    return 0;
}

std::shared_ptr<CityPlan> PlanCity(uint64_t) {
    auto plan = std::make_shared<CityPlan>();
    // A flat slab: its top is the ground at y = 0.
    engine::Mesh ground = kit::BevelBox({kWidth, 0.2f, kDepth}, 0, palette::kLeaf);
    for (engine::Vertex& v : ground.vertices) v.position += Vec3(kWidth / 2, -0.1f, kDepth / 2);
    plan->ground = std::make_shared<engine::Mesh>(std::move(ground));
    plan->playArea = {{0, -1, 0}, {kWidth, 30, kDepth}};

    CityFixtures& f = plan->fixtures;
    const float litter[][2] = {{18, 30}, {26, 38}, {34, 30}, {22, 48}, {32, 52},
                               {40, 42}, {16, 58}, {28, 62}, {42, 56}, {36, 22}};
    for (size_t i = 0; i < std::size(litter); ++i)
        f.litter.push_back(At("Litter " + std::to_string(i + 1), litter[i][0], litter[i][1]));
    const char* bins[] = {"Plastic bin", "Paper bin", "Glass bin", "Metal bin", "Organic bin"};
    for (int i = 0; i < 5; ++i) f.bins.push_back(At(bins[i], 66 + i * 2.5f, 22));
    f.corkBoard = At("Cork board", 64, 34, 90);
    for (int i = 0; i < 3; ++i) f.compostHeaps.push_back(At("Compost heap " + std::to_string(i + 1), 22 + i * 5, 76));
    f.zeroWasteDoor = At("Zero-waste house door", 86, 62, 180);
    for (int i = 0; i < 5; ++i)
        f.quizRooms.push_back({"Quiz room " + std::to_string(i + 1), {20 + i * 16, -30, 40}, 0});
    plan->playerStart = {10, 0, 10};
    plan->playerStartYaw = 45;
    return plan;
}

}  // namespace filiz
