#include "scenes/city/city_layout.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "scenes/common/chimney_smoke.h"
#include "scenes/common/first_corner.h"
#include "scenes/common/outdoor_light.h"

namespace filiz {

using engine::GameObject;
using engine::Vec3;

CityObjects BuildCity(engine::World& world, const CityPlan& plan) {
    auto& render = world.System<engine::RenderSystem>();
    engine::Environment day = DayLight();
    day.fog = false;
    // The quarter's streets are narrow between tall terraces, so much of what a child looks at (the shed's board, the
    // north pavement's shops) stands in shade: a little more sky keeps those faces light.
    day.ambientIntensity = 0.62f;
    render.environment() = day;

    CityObjects objects;
    GameObject& root = world.CreateObject("Greenholm");
    objects.root = &root;
    engine::Transform* parent = &root.transform();

    GameObject& scenery = world.CreateObject("Scenery", parent);
    GameObject& groundLook = world.CreateObject("Ground", &scenery.transform());
    groundLook.isStatic = true;
    groundLook.AddComponent<engine::MeshRenderer>(plan.ground);
    // The quarter is only ever seen by day, so the windows are batched with the rest; clouds move and stay apart.
    PlaceScenery(world, scenery.transform(), plan.pieces, {.cloudWrap = 200});
    GameObject& colliders = BuildColliders(world, parent, plan.ground, plan.blocks);
    BuildPlayAreaEdge(world, colliders, plan.playArea);

    // Something always moves: butterflies at the flowers, a wisp from a few chimneys.
    for (size_t i = 0; i < plan.butterflies.size(); ++i)
        AddButterfly(world, parent, plan.butterflies[i], static_cast<int>(i));
    for (const Vec3& top : plan.chimneys) AddChimneySmoke(world, parent, top, {.rate = 2.0f, .maxParticles = 24});

    GameObject& places = world.CreateObject("Mission places", parent);
    engine::Transform* f = &places.transform();
    const CityFixtures& fx = plan.fixtures;
    objects.litter = PlaceMarkers(world, f, fx.litter);
    objects.bins = PlaceMarkers(world, f, fx.bins);
    objects.corkBoard = &PlaceMarker(world, f, fx.corkBoard);
    objects.compostHeaps = PlaceMarkers(world, f, fx.compostHeaps);
    objects.zeroWasteDoor = &PlaceMarker(world, f, fx.zeroWasteDoor);
    objects.quizRooms = PlaceMarkers(world, f, fx.quizRooms);
    objects.start = &PlaceMarker(world, f, {"Player start", plan.playerStart, plan.playerStartYaw});
    return objects;
}

void ConfigureCityNavigation(engine::NavMeshBuildSettings& settings) {
    // The railings are 0.2 thick: cells of 0.3 let the mesh run through them, and the guide with it.
    settings.cellSize = 0.2f;
    settings.cellHeight = 0.05f;
    settings.maxEdgeLength = 24;
    settings.detailSampleDistance = 1.2f;
}

}  // namespace filiz
