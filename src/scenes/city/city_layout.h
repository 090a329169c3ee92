#pragma once
// Greenholm, the city quarter: a tram stop where the child arrives, a street of tall fronts with shops, a park
// with paths and benches, a recycling yard with its shed, a community garden with compost heaps, and the zero-waste
// house on a quiet corner. Planning makes every mesh off the main thread; building turns the plan into objects of
// the active scene: batched static scenery, one ground collider, solid blocks and the markers the missions' rules
// go on.
//
// Seen from above (x to the right, z away from the viewer; the main street's road at y = 0, everything else a
// kerb higher). Terraces of three and four storeys close every side; the shops face the main street.
//
//   z 92  ======================= terraces ==========================
//         community garden: beds, compost heaps |  | zero-waste house
//   z 68  ------- hedge, gate ---------------   |l | - quiet lane z 50..56 -
//         park: lawns, paths, playground,       |a | recycling yard:    | little
//               benches, the litter             |n | shed with the cork | square
//   z 14  ---- railing, gates ---------------   |e | board, five bins   |
//         tram stop, start ====== main street with the tram's rails ======
//   z -1  =========== shops and terraces facing the street =============
//         x 0                                   50 58                   86        110
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "scenes/common/corner_plan.h"
#include "scenes/common/level_layout.h"

namespace engine {
struct NavMeshBuildSettings;
class GameObject;
class World;
}  // namespace engine

namespace filiz {

/// The places the missions need. Every position is on the walkable ground.
struct CityFixtures {
    /// Where litter lies in the park and along the paths, ten or so, spread so that each is a short walk on.
    std::vector<LevelFixture> litter;
    /// The five bins of the yard in a row, each where the child stands to drop what it carries; in the order
    /// plastic, paper, glass, metal, organic.
    std::vector<LevelFixture> bins;
    /// The cork board on the shed's wall: its face looks along world +x, and the child stands in front of it.
    LevelFixture corkBoard;
    /// The three compost heaps of the community garden, in a row.
    std::vector<LevelFixture> compostHeaps;
    /// The zero-waste house: the foot of its front door, facing the street.
    LevelFixture zeroWasteDoor;
    /// Inside the zero-waste house, where the quiz's rooms are staged out of sight of the streets (under the
    /// ground or beside the quarter), one a question, each with its camera's place.
    std::vector<LevelFixture> quizRooms;
};

struct CityPlan {
    std::vector<LevelPiece> pieces;
    std::vector<LevelBlock> blocks;
    /// What the character walks on: streets, pavements, yards and lawns, as one mesh with no seams.
    engine::MeshPtr ground;
    CityFixtures fixtures;
    engine::Vec3 playerStart{0};  ///< at the tram stop
    float playerStartYaw = 0;     ///< degrees
    engine::Bounds playArea;      ///< what the fronts, fences and walls close in

    std::vector<CornerButterfly> butterflies;  ///< round the park's flowers and the garden's beds
    std::vector<engine::Vec3> chimneys;        ///< tops of the chimneys that smoke, a few along the street

    /// The raised parts of the ground (pavements, the park, the yard, the gardens), each at `kCityKerbHeight`.
    std::vector<engine::Bounds> raised;

    /// Height of the walkable ground at a point, from the same shape as `ground`.
    [[nodiscard]] float GroundHeight(float x, float z) const;
    /// Mesh triangles in the plan, counting every copy.
    [[nodiscard]] size_t TriangleCount() const;
};

/// Metres: how much higher than the road the pavements and everything beyond them stand.
inline constexpr float kCityKerbHeight = 0.15f;

/// The city for a seed: the same seed always gives the same quarter. Safe to call off the main thread.
[[nodiscard]] std::shared_ptr<CityPlan> PlanCity(uint64_t seed);

/// The objects that rules are attached to. Every pointer is to an object under `root`.
struct CityObjects {
    engine::GameObject* root = nullptr;
    std::vector<engine::GameObject*> litter;  ///< empty markers, one a fixture, in the fixtures' order
    std::vector<engine::GameObject*> bins;
    engine::GameObject* corkBoard = nullptr;
    std::vector<engine::GameObject*> compostHeaps;
    engine::GameObject* zeroWasteDoor = nullptr;
    std::vector<engine::GameObject*> quizRooms;
    engine::GameObject* start = nullptr;
};

/// Builds the quarter under one root object of the active scene, lit for a bright day.
CityObjects BuildCity(engine::World& world, const CityPlan& plan);

/// The navigation bake's settings for streets with kerbs across a quarter of the city's size.
void ConfigureCityNavigation(engine::NavMeshBuildSettings& settings);

}  // namespace filiz
