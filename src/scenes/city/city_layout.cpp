#include "scenes/city/city_layout.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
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

namespace {

GameObject& Marker(engine::World& world, engine::Transform* parent, const CityFixture& fixture) {
    GameObject& o = world.CreateObject(fixture.name, parent);
    o.transform().SetPosition(fixture.position);
    o.transform().SetEulerAngles({0, fixture.yaw, 0});
    return o;
}

std::vector<GameObject*> Markers(engine::World& world, engine::Transform* parent,
                                 const std::vector<CityFixture>& fixtures) {
    std::vector<GameObject*> out;
    for (const CityFixture& fixture : fixtures) out.push_back(&Marker(world, parent, fixture));
    return out;
}

}  // namespace

CityObjects BuildCity(engine::World& world, const CityPlan& plan) {
    auto& render = world.System<engine::RenderSystem>();
    engine::Environment day = DayLight();
    day.fog = false;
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
    auto cloudTint = std::make_shared<engine::Material>("cloud");
    cloudTint->unlit = true;
    int clouds = 0;
    for (const CityPiece& piece : plan.pieces) {
        GameObject& o = world.CreateObject(piece.name, &scenery.transform());
        const bool cloud = piece.kind == CityPiece::Kind::Cloud;
        o.isStatic = !cloud;
        o.transform().SetPosition(piece.position);
        o.transform().SetEulerAngles({0, piece.yaw, 0});
        o.transform().SetLocalScale(Vec3(piece.scale));
        auto& renderer = o.AddComponent<engine::MeshRenderer>(piece.mesh, cloud ? cloudTint : nullptr);
        renderer.castShadows = piece.castsShadow;
        renderer.cullDistance = piece.cullDistance;
        if (cloud) {
            auto& drift = o.AddComponent<Drift>();
            drift.velocity *= 0.8f + 0.1f * static_cast<float>(clouds++ % 5);
            drift.wrapX = 200;
        }
    }

    // One collider for all the ground, so that the child never hops at a seam; solid boxes for the rest.
    GameObject& colliders = world.CreateObject("Colliders", parent);
    GameObject& ground = world.CreateObject("Ground", &colliders.transform());
    ground.isStatic = true;
    ground.AddComponent<engine::MeshCollider>(plan.ground);
    for (const CityBlock& block : plan.blocks) {
        GameObject& o = world.CreateObject(block.name, &colliders.transform());
        o.isStatic = true;
        o.transform().SetPosition(block.centre);
        o.transform().SetEulerAngles({0, block.yaw, 0});
        o.AddComponent<engine::BoxCollider>(block.size);
    }

    // Something always moves: butterflies at the flowers, a wisp from a few chimneys.
    for (size_t i = 0; i < plan.butterflies.size(); ++i)
        AddButterfly(world, parent, plan.butterflies[i], static_cast<int>(i));
    for (const Vec3& top : plan.chimneys) AddChimneySmoke(world, parent, top, {.rate = 2.0f, .maxParticles = 24});

    GameObject& places = world.CreateObject("Mission places", parent);
    engine::Transform* f = &places.transform();
    const CityFixtures& fx = plan.fixtures;
    objects.litter = Markers(world, f, fx.litter);
    objects.bins = Markers(world, f, fx.bins);
    objects.corkBoard = &Marker(world, f, fx.corkBoard);
    objects.compostHeaps = Markers(world, f, fx.compostHeaps);
    objects.zeroWasteDoor = &Marker(world, f, fx.zeroWasteDoor);
    objects.quizRooms = Markers(world, f, fx.quizRooms);
    objects.start = &Marker(world, f, {"Player start", plan.playerStart, plan.playerStartYaw});
    return objects;
}

void ConfigureCityNavigation(engine::NavMeshBuildSettings& settings) {
    settings.cellSize = 0.3f;
    settings.cellHeight = 0.05f;
    settings.maxEdgeLength = 24;
    settings.detailSampleDistance = 1.2f;
}

}  // namespace filiz
