#pragma once
// The school garden: rolling ground behind the village school, a pond in a hollow to the west, a meadow in the
// middle where animals roam, a wood along the northern rim where the fires break out, and to the east the bee
// garden's plots round a potting table, inside a rail fence with a greenhouse. Hedges close the west, the east and
// the south either side of the school, a rail fence runs through the wood, and the rim rises into hills beyond.
// Planning makes the terrain and every mesh off the main thread; building turns the plan into objects of the active
// scene: the terrain with its collider, batched static scenery, solid blocks, the markers the missions' rules go
// on, and the garden's butterflies and animal calls.
//
// Seen from above (x to the right, z away from the viewer; heights from the terrain):
//
//            wood on the northern rim: the fires, the burnt ground to replant at its edge
//      pond         meadow: the animals           bee garden: plots, table, greenhouse
//                   start, in the school's yard
//                          school
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "engine/terrain/terrain_data.h"
#include "scenes/common/level_layout.h"

namespace engine {
struct NavMeshBuildSettings;
class GameObject;
class Terrain;
class World;
}  // namespace engine

namespace filiz {

/// The places the missions need. Every position is on the terrain's surface.
struct GardenFixtures {
    LevelFixture school;  ///< the middle of the foot of the school's back wall, which faces the garden (+z)
    /// Where each animal roams, in the order hedgehog, tortoise, fox, stork, squirrel; each keeps within
    /// `animalRoam` metres of its spot.
    std::vector<LevelFixture> animals;
    float animalRoam = 4;
    /// The fires' middles in the wood, three or more, each burning a circle of `fireRadius` metres.
    std::vector<LevelFixture> fires;
    float fireRadius = 3;
    LevelFixture safeMeadow;   ///< open ground, clear of the wood, where rescued animals run to
    LevelFixture burntGround;  ///< the middle of the ground the fires leave burnt, `burntSize` (x by z) metres
    engine::Vec2 burntSize{24, 12};
    LevelFixture plantingSpot;  ///< at the edge of the burnt ground, where the child starts replanting
    LevelFixture beeTable;      ///< the potting table where the child opens the bee garden's panel
    /// The bee garden's plots, twelve or so, each `plotSize` metres square, far enough apart for the bees.
    std::vector<LevelFixture> plots;
    float plotSize = 2.4f;
};

/// A closed loop that butterflies fly round, in world space, and the butterflies on it.
struct GardenButterflyRoute {
    std::vector<engine::Vec3> knots;
    struct Butterfly {
        engine::MeshPtr body;
        engine::MeshPtr wing;  ///< the right wing about its hinge; the left is its mirror image
        float start = 0;       ///< fraction of the loop where it starts
    };
    std::vector<Butterfly> butterflies;
};

struct GardenPlan {
    /// The ground as the level's asset: heights, the trees of the wood and the meadows, the grass layers.
    /// Building plays on a run-time copy, so that a replanted wood never leaks into the next visit's asset.
    std::shared_ptr<engine::TerrainData> terrain;
    engine::Vec3 terrainOrigin{0};  ///< world position of the terrain's corner at (0, 0)
    std::vector<LevelPiece> pieces;
    std::vector<LevelBlock> blocks;
    GardenFixtures fixtures;
    engine::Vec3 playerStart{0};  ///< in front of the school's back door
    float playerStartYaw = 0;     ///< degrees; facing into the garden
    engine::Vec3 pond{0};         ///< the middle of the pond's surface
    float pondRadius = 9;
    std::vector<GardenButterflyRoute> butterflies;

    /// Height of the ground at a point, from the same heights as the terrain.
    [[nodiscard]] float GroundHeight(float x, float z) const;
};

/// The garden for a seed: the same seed always gives the same garden. Safe to call off the main thread.
[[nodiscard]] std::shared_ptr<GardenPlan> PlanGarden(uint64_t seed);

/// The objects that rules are attached to. Every pointer is to an object under `root`.
struct GardenObjects {
    engine::GameObject* root = nullptr;
    /// The terrain, drawing a run-time copy of the plan's data, with its collider.
    engine::Terrain* terrain = nullptr;
    engine::GameObject* school = nullptr;
    std::vector<engine::GameObject*> animals;  ///< empty markers, one a fixture, in the fixtures' order
    std::vector<engine::GameObject*> fires;
    engine::GameObject* safeMeadow = nullptr;
    engine::GameObject* burntGround = nullptr;
    engine::GameObject* plantingSpot = nullptr;
    engine::GameObject* beeTable = nullptr;
    std::vector<engine::GameObject*> plots;
    engine::GameObject* start = nullptr;
    /// The butterflies on their routes and the animals' calls, which play no part in any mission.
    std::vector<engine::GameObject*> butterflies;
    std::vector<engine::GameObject*> animalCalls;  ///< one an animal, at its fixture, in the fixtures' order
};

/// Builds the garden under one root object of the active scene, lit for a spring day.
GardenObjects BuildGarden(engine::World& world, const GardenPlan& plan);

/// The navigation bake's settings for rolling ground of the garden's size.
void ConfigureGardenNavigation(engine::NavMeshBuildSettings& settings);

}  // namespace filiz
