#pragma once
// The energy town: a main street from the road that the home leads to, meeting a square with the café on its far
// side; a school street off the square's south side; an east street out to a green hill, whose path climbs to a
// flat top for the wind turbine and the solar field. Houses in gardens line the streets, lamps light them, and
// hills and trees beyond close every view. Planning makes every mesh off the main thread; building turns the plan
// into objects of the active scene: batched static scenery, one ground collider, solid blocks, the lamps (each its
// own object, its head apart), the lots of the buildings and the markers the missions' rules go on.
//
// Seen from above (x to the right, z away from the viewer; the road is at y = 0, pavements and the square 0.15):
//
//                         café lot (faces the square)
//   start                 +-----------+
//    >====== main street =|  square   |====== east street ======== hill, flat top: turbine, solar field
//                         +-----+-----+
//                               ‖ school street
//                               ‖   school lot (faces the street, door to the west)
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "art/models/town/cafe.h"
#include "art/models/town/energy_machines.h"
#include "art/models/town/school.h"
#include "art/models/town/town_hill.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "scenes/common/level_layout.h"

namespace engine {
struct NavMeshBuildSettings;
class GameObject;
class Light;
class World;
}  // namespace engine

namespace filiz {

/// A street lamp: its post and its glowing head apart, so that a mission can make one glare or go dark.
struct TownLamp {
    engine::MeshPtr post;
    engine::MeshPtr head;
    engine::Vec3 position{0};  ///< foot of the post, on the pavement
    float yaw = 0;             ///< degrees; the arm reaches along the lamp's +x turned by this
    engine::Vec3 light{0};     ///< world position its light comes from
};

/// A building's lot, in the building's own frame: origin at the middle of the foot of its front wall, front to
/// -z, y up. `yaw` turns that frame about y; the lot is clear ground of `lot` (x by z) round the building.
struct TownLot {
    std::string name;
    engine::Vec3 origin{0};     ///< world position of the front wall's foot, middle
    float yaw = 0;              ///< degrees
    engine::Vec3 building{0};   ///< width (x), height (y) and depth (+z from the front) of the building
    engine::Vec2 lot{0};        ///< clear ground, x by z, round the building
    engine::Vec3 lotCentre{0};  ///< of the clear ground, in the building's frame
    engine::Vec3 door{0};       ///< world position on the ground outside the front door
    /// What stands there until the building's model is placed: a plain box of the building's size.
    engine::MeshPtr standIn;
};

/// The places the missions need, at their lots' frames and on the hill's top.
struct TownFixtures {
    TownLot cafe;             ///< 10 by 8 with a terrace of 10 by 5 in front, lot 14 by 16, on the square
    TownLot school;           ///< 22 by 14 with a 0.15 step before its double door, lot 28 by 22
    LevelFixture turbine;     ///< the foot of the wind turbine, 3 across, on the hill's top
    LevelFixture solarField;  ///< the middle of the 12 by 8 field of solar panels beside it
    LevelFixture engineer;    ///< where the engineer stands, by the field, facing the path up
    LevelFixture hillTop;     ///< the middle of the hill's flat top, where the path arrives
};

/// The buildings and machines, modelled in their own frames and placed at their lots and fixtures.
struct TownBuildings {
    std::shared_ptr<const CafeModel> cafe;
    std::shared_ptr<const SchoolModel> school;
    std::shared_ptr<const WindTurbineModel> turbine;
    std::shared_ptr<const SolarPanelModel> solarPanel;
    /// The feet of the panels' frames in the field, in the field's frame, in rows facing -z.
    std::vector<engine::Vec3> solarPanelSpots;
};

struct TownPlan {
    std::vector<LevelPiece> pieces;
    std::vector<LevelBlock> blocks;
    std::vector<TownLamp> lamps;
    /// What the character walks on: the road and the meadows at y = 0, pavements and the square a kerb higher,
    /// and the hill, as one mesh with no seams.
    engine::MeshPtr ground;
    std::vector<engine::Vec3> chimneys;  ///< tops of the chimneys, where smoke rises
    TownFixtures fixtures;
    TownBuildings buildings;
    engine::Vec3 playerStart{0};  ///< on the main street's pavement, by the road from the home
    float playerStartYaw = 90;    ///< degrees; facing along the street towards the square
    engine::Bounds playArea;      ///< what hedges, fences, houses and the hills close in
    HillShape hill;               ///< the green hill at the east end

    /// Height of the walkable ground at a point, from the same shape as `ground`.
    [[nodiscard]] float GroundHeight(float x, float z) const;
    /// Mesh triangles in the plan, counting every copy.
    [[nodiscard]] size_t TriangleCount() const;
};

/// The town for a seed: the same seed always gives the same town. Safe to call off the main thread.
[[nodiscard]] std::shared_ptr<TownPlan> PlanTown(uint64_t seed);

/// Turns the town from day to night and back: the lamps burn and the windows glow. Each lamp's glass has its own
/// material, so that a mission may make one lamp glare or go dark. The sky is the scene's "Day" or "Night" scenario,
/// chosen with it by whoever switches the time of day.
class TownLighting : public engine::Component {
public:
    float lampIntensity = 3.0f;  ///< of each lamp's point light at night, in linear light
    float lampRange = 12.0f;     ///< metres; longer pools cost nothing extra but overlap more
    float windowGlow = 0.85f;    ///< emission of the lit windows at night, 0 to 1

    std::vector<engine::Ref<engine::Light>> lamps;
    std::vector<engine::MaterialPtr> lampGlass;  ///< one a lamp, in the plan's order
    engine::MaterialPtr windowGlass;             ///< shared by every window pane
    std::vector<engine::MaterialPtr> nightGlow;  ///< other glass lit at night: the school's and the café's windows
    engine::MaterialPtr cloudTint;               ///< clouds are drawn unlit; night only dims them

    void SetNight(bool night);
    [[nodiscard]] bool night() const { return night_; }

    void Start() override { SetNight(night_); }

private:
    bool night_ = false;
};

/// The objects that rules are attached to. Every pointer is to an object under `root`.
struct TownObjects {
    engine::GameObject* root = nullptr;
    TownLighting* lighting = nullptr;  ///< on the root
    /// One per lamp, in plan order: the post with its collider, its child "Head" with the glass's renderer and
    /// its child "Light" with the point light (off by day).
    std::vector<engine::GameObject*> lamps;
    /// At the café's origin; children "Building", "Glass", "Inside", "Terrace", "Sign face", "Tablet 1" and
    /// "Tablet 2", and one per light group ("Ceiling lamps", "String lights", "Sign light", "Window glow"), each
    /// with its own glowing material.
    engine::GameObject* cafe = nullptr;
    /// At the school's origin; children "Exterior" (with "Windows"), "Left door" and "Right door" (on their
    /// hinges), and "Interior" (inactive: shown instead of the exterior once the child is inside).
    engine::GameObject* school = nullptr;
    engine::GameObject* turbine = nullptr;  ///< at the turbine's foot; its child "Rotor" turns about the hub
    /// At the field's middle: one child "Solar panel N" per frame, each with its child "Panel" on its seat.
    engine::GameObject* solarField = nullptr;
    engine::GameObject* engineer = nullptr;  ///< where the engineer stands; the figure is its child "Engineer"
    engine::GameObject* hillTop = nullptr;   ///< an empty marker on the hill's top
    engine::GameObject* start = nullptr;     ///< an empty marker at the player's start
};

/// Builds the town under one root object of the active scene, lit for day; the root carries the lighting that
/// turns windows and lamps on at night. The world's RenderSystem gains the "Day" and "Night" scenarios.
TownObjects BuildTown(engine::World& world, const TownPlan& plan);

/// The navigation bake's settings for a place as large as the town: cells coarse enough to bake in a fraction of
/// a second, fine enough in height for the kerbs.
void ConfigureTownNavigation(engine::NavMeshBuildSettings& settings);

}  // namespace filiz
