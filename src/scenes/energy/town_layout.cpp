#include "scenes/energy/town_layout.h"

#include <memory>

#include "art/palette.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "scenes/common/first_corner.h"
#include "scenes/common/outdoor_light.h"

namespace filiz {

using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::Vec3;
using Kind = TownPiece::Kind;
namespace pal = palette;

void TownLighting::SetNight(bool night) {
    night_ = night;
    for (const engine::Ref<engine::Light>& lamp : lamps) {
        if (engine::Light* light = lamp.Get()) {
            light->intensity = lampIntensity;
            light->range = lampRange;
            light->SetEnabled(night);
        }
    }
    for (const engine::MaterialPtr& glass : lampGlass) glass->emissionIntensity = night ? 1.0f : 0.0f;
    if (windowGlass) windowGlass->emissionIntensity = night ? windowGlow : 0.0f;
    if (cloudTint)
        cloudTint->color = night ? engine::Mix(pal::kNightSkyHorizon, pal::kWallLight, 0.3f) : engine::Color{};
}

namespace {

GameObject& Marker(engine::World& world, engine::Transform* parent, const TownFixture& fixture) {
    GameObject& o = world.CreateObject(fixture.name, parent);
    o.transform().SetPosition(fixture.position);
    o.transform().SetEulerAngles({0, fixture.yaw, 0});
    if (fixture.standIn) {
        GameObject& standIn = world.CreateObject("Stand-in", &o.transform());
        standIn.isStatic = true;
        standIn.AddComponent<MeshRenderer>(fixture.standIn);
    }
    return o;
}

/// A building's origin, with its stand-in below it until the building's model takes its place.
GameObject& LotObject(engine::World& world, engine::Transform* parent, const TownLot& lot) {
    GameObject& o = world.CreateObject(lot.name, parent);
    o.transform().SetPosition(lot.origin);
    o.transform().SetEulerAngles({0, lot.yaw, 0});
    GameObject& standIn = world.CreateObject("Stand-in", &o.transform());
    standIn.isStatic = true;
    standIn.AddComponent<MeshRenderer>(lot.standIn);
    return o;
}

}  // namespace

TownObjects BuildTown(engine::World& world, const TownPlan& plan) {
    auto& render = world.System<engine::RenderSystem>();
    // The day and night switch selects these by name.
    // By day the air is clear: the hills close the views, not a haze.
    engine::Environment day = DayLight();
    day.fog = false;
    render.AddScenario("Day", day);
    render.AddScenario("Night", NightLight());
    render.SetScenario("Day");

    TownObjects objects;
    GameObject& root = world.CreateObject("Energy town");
    objects.root = &root;
    engine::Transform* parent = &root.transform();
    auto& lighting = root.AddComponent<TownLighting>();
    objects.lighting = &lighting;
    // Glass takes its colour from the mesh; the materials only add the night's glow.
    lighting.windowGlass = std::make_shared<Material>("window glass");
    lighting.windowGlass->emission = pal::kLampLight;
    lighting.cloudTint = std::make_shared<Material>("cloud");
    lighting.cloudTint->unlit = true;

    GameObject& scenery = world.CreateObject("Scenery", parent);
    int clouds = 0;
    for (const TownPiece& piece : plan.pieces) {
        GameObject& o = world.CreateObject(piece.name, &scenery.transform());
        o.transform().SetPosition(piece.position);
        o.transform().SetEulerAngles({0, piece.yaw, 0});
        o.transform().SetLocalScale(Vec3(piece.scale));
        engine::MaterialPtr material;
        if (piece.kind == Kind::Windows) material = lighting.windowGlass;
        if (piece.kind == Kind::Cloud) material = lighting.cloudTint;
        // Glowing glass and clouds stay out of the static batches, whose materials are fixed once they are made.
        o.isStatic = piece.kind == Kind::Scenery;
        auto& renderer = o.AddComponent<MeshRenderer>(piece.mesh, material);
        renderer.castShadows = piece.castsShadow;
        if (piece.kind == Kind::Cloud) {
            auto& drift = o.AddComponent<Drift>();
            drift.velocity *= 0.8f + 0.1f * static_cast<float>(clouds++ % 5);
            drift.wrapX = 260;
        }
    }

    // One collider for all the ground, so that the child never hops at a seam; solid boxes for the rest.
    GameObject& colliders = world.CreateObject("Colliders", parent);
    GameObject& ground = world.CreateObject("Ground", &colliders.transform());
    ground.isStatic = true;
    ground.AddComponent<engine::MeshCollider>(plan.ground);
    for (const TownBlock& block : plan.blocks) {
        GameObject& o = world.CreateObject(block.name, &colliders.transform());
        o.isStatic = true;
        o.transform().SetPosition(block.centre);
        o.transform().SetEulerAngles({0, block.yaw, 0});
        o.AddComponent<engine::BoxCollider>(block.size);
    }

    // Each lamp its own object: the post stops the child, the head glows, the light hangs under the hood.
    for (size_t i = 0; i < plan.lamps.size(); ++i) {
        const TownLamp& lamp = plan.lamps[i];
        GameObject& post = world.CreateObject("Street lamp " + std::to_string(i + 1), parent);
        post.transform().SetPosition(lamp.position);
        post.transform().SetEulerAngles({0, lamp.yaw, 0});
        post.AddComponent<MeshRenderer>(lamp.post);
        post.AddComponent<engine::BoxCollider>(Vec3(0.35f, 4.4f, 0.35f), Vec3(0, 2.2f, 0));
        GameObject& head = world.CreateObject("Head", &post.transform());
        auto glass = std::make_shared<Material>("lamp glass");
        glass->emission = pal::kLampLight;
        head.AddComponent<MeshRenderer>(lamp.head, glass).castShadows = false;
        lighting.lampGlass.push_back(glass);
        GameObject& lightObject = world.CreateObject("Light", &post.transform());
        lightObject.transform().SetPosition(lamp.light);
        auto& light = lightObject.AddComponent<engine::Light>(engine::Light::Type::Point);
        light.color = pal::kLampLight;
        light.SetEnabled(false);
        lighting.lamps.push_back(light);
        objects.lamps.push_back(&post);
    }

    // A thin wisp from each chimney, so that the houses look lived in.
    for (const Vec3& top : plan.chimneys) {
        GameObject& o = world.CreateObject("chimney smoke", parent);
        o.transform().SetPosition(top);
        o.transform().SetEulerAngles({-90, 0, 0});  // the emitter blows along its forward, here up
        auto& smoke = o.AddComponent<engine::ParticleSystem>();
        smoke.rateOverTime = 2.5f;
        smoke.startLifetime = {4, 6};
        smoke.startSpeed = {0.3f, 0.5f};
        smoke.startSize = {0.35f, 0.6f};
        smoke.endSizeFactor = 3;
        smoke.startColor = pal::kWallLight.WithAlpha(0.55f);
        smoke.endColor = pal::kWallLight.WithAlpha(0);
        smoke.coneAngle = 12;
        smoke.drag = 0.2f;
        smoke.radius = 0.12f;
        smoke.maxParticles = 30;
    }

    GameObject& places = world.CreateObject("Mission places", parent);
    engine::Transform* f = &places.transform();
    const TownFixtures& fx = plan.fixtures;
    objects.cafe = &LotObject(world, f, fx.cafe);
    objects.school = &LotObject(world, f, fx.school);
    objects.turbine = &Marker(world, f, fx.turbine);
    objects.solarField = &Marker(world, f, fx.solarField);
    objects.engineer = &Marker(world, f, fx.engineer);
    objects.hillTop = &Marker(world, f, fx.hillTop);
    objects.start = &Marker(world, f, {"Player start", plan.playerStart, plan.playerStartYaw});
    return objects;
}

void ConfigureTownNavigation(engine::NavMeshBuildSettings& settings) {
    settings.cellSize = 0.3f;
    settings.cellHeight = 0.05f;
    settings.maxEdgeLength = 24;
    settings.detailSampleDistance = 1.2f;
}

}  // namespace filiz
