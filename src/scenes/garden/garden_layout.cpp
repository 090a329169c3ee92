/*
 * Turns a GardenPlan into live scene objects and supplies navigation settings for the same scene.
 * BuildGarden sets the lighting, then hangs terrain, pond, scenery, colliders and mission markers
 * under one root, and returns pointers to the objects that are looked up later. What is drawn and
 * what blocks movement come from separate plan lists, so a change to one usually needs a matching
 * change to the other.
 */
#include "scenes/garden/garden_layout.h"

#include "art/kit/shapes.h"
#include "art/palette.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/terrain/terrain.h"
#include "engine/terrain/terrain_collider.h"
#include "scenes/common/outdoor_light.h"

namespace filiz {

using engine::GameObject;
using engine::Vec3;
namespace pal = palette;

namespace {

// Creates a bare object that carries just a name, a position and a yaw, with no renderer or
// collider. The reference is to the object created in the world, not to the fixture, so
// BuildGarden can keep its address.
GameObject& Marker(engine::World& world, engine::Transform* parent, const GardenFixture& fixture) {
    GameObject& o = world.CreateObject(fixture.name, parent);
    o.transform().SetPosition(fixture.position);
    o.transform().SetEulerAngles({0, fixture.yaw, 0});
    return o;
}

}  // namespace

GardenObjects BuildGarden(engine::World& world, const GardenPlan& plan) {
    auto& render = world.System<engine::RenderSystem>();
    // Fog is switched off on a local copy, so the daylight preset itself stays unchanged.
    engine::Environment day = DayLight();
    day.fog = false;
    render.environment() = day;

    GardenObjects objects;
    GameObject& root = world.CreateObject("School garden");
    objects.root = &root;
    engine::Transform* parent = &root.transform();

    GameObject& ground = world.CreateObject("Terrain", parent);
    ground.isStatic = true;
    ground.transform().SetPosition(plan.terrainOrigin);
    // plan.terrain must not be null, as it is dereferenced unchecked.
    auto& terrain = ground.AddComponent<engine::Terrain>(plan.terrain->RuntimeCopy());
    terrain.grassColor = pal::kLeafLight;
    terrain.lushColor = pal::kLeaf;
    terrain.lushAmount = 0.7f;
    terrain.earthColor = pal::kWood;
    terrain.sandColor = pal::kSand;
    terrain.sandHeight = 1.6f;
    ground.AddComponent<engine::TerrainCollider>();
    objects.terrain = &terrain;

    GameObject& pond = world.CreateObject("Pond", parent);
    pond.isStatic = true;
    pond.transform().SetPosition(plan.pond);
    // The profile runs up the rim and in to the axis, giving a thin disc with no underside. It
    // reaches 1.5 past pondRadius: a radius of 4 gives a disc of radius 5.5.
    pond
        .AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(
            kit::Lathe({{plan.pondRadius + 1.5f, 0}, {plan.pondRadius + 1.5f, 0.05f}, {0, 0.05f}}, 28, pal::kWater)))
        .castShadows = false;

    GameObject& scenery = world.CreateObject("Scenery", parent);
    // Pieces get no collider here; a solid one needs its own entry in plan.blocks.
    for (const GardenPiece& piece : plan.pieces) {
        GameObject& o = world.CreateObject(piece.name, &scenery.transform());
        o.isStatic = true;
        o.transform().SetPosition(piece.position);
        o.transform().SetEulerAngles({0, piece.yaw, 0});
        o.transform().SetLocalScale(Vec3(piece.scale));
        o.AddComponent<engine::MeshRenderer>(piece.mesh).castShadows = piece.castsShadow;
    }
    GameObject& colliders = world.CreateObject("Colliders", parent);
    for (const GardenBlock& block : plan.blocks) {
        GameObject& o = world.CreateObject(block.name, &colliders.transform());
        o.isStatic = true;
        o.transform().SetPosition(block.centre);
        o.transform().SetEulerAngles({0, block.yaw, 0});
        // The size goes to the collider and the transform's scale is left alone.
        o.AddComponent<engine::BoxCollider>(block.size);
    }

    GameObject& places = world.CreateObject("Mission places", parent);
    engine::Transform* f = &places.transform();
    const GardenFixtures& fx = plan.fixtures;
    objects.school = &Marker(world, f, fx.school);
    // Markers are appended in plan order, so animals[i] matches fx.animals[i]; fires and plots
    // follow the same rule.
    for (const GardenFixture& animal : fx.animals) objects.animals.push_back(&Marker(world, f, animal));
    for (const GardenFixture& fire : fx.fires) objects.fires.push_back(&Marker(world, f, fire));
    objects.safeMeadow = &Marker(world, f, fx.safeMeadow);
    objects.burntGround = &Marker(world, f, fx.burntGround);
    objects.plantingSpot = &Marker(world, f, fx.plantingSpot);
    objects.beeTable = &Marker(world, f, fx.beeTable);
    for (const GardenFixture& plot : fx.plots) objects.plots.push_back(&Marker(world, f, plot));
    objects.start = &Marker(world, f, {"Player start", plan.playerStart, plan.playerStartYaw});
    return objects;
}

// Overwrites four fields and leaves the caller's other settings as they were. Cells are six times
// finer in height than across (0.05 against 0.3).
void ConfigureGardenNavigation(engine::NavMeshBuildSettings& settings) {
    settings.cellSize = 0.3f;
    settings.cellHeight = 0.05f;
    settings.maxEdgeLength = 24;
    settings.detailSampleDistance = 1.2f;
}

}  // namespace filiz
