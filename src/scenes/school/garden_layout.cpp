#include "scenes/school/garden_layout.h"

#include "art/kit/shapes.h"
#include "art/palette.h"
#include "art/sounds/sounds.h"
#include "engine/animation/spline.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/terrain/terrain.h"
#include "engine/terrain/terrain_collider.h"
#include "game/garden/ambient/butterfly_path.h"
#include "game/garden/ambient/sound_mixer.h"
#include "scenes/common/first_corner.h"
#include "scenes/common/outdoor_light.h"
#include "scenes/school/garden_ambient.h"

namespace filiz {

using engine::GameObject;
using engine::Vec3;
namespace pal = palette;

namespace {

GameObject& Marker(engine::World& world, engine::Transform* parent, const GardenFixture& fixture) {
    GameObject& o = world.CreateObject(fixture.name, parent);
    o.transform().SetPosition(fixture.position);
    o.transform().SetEulerAngles({0, fixture.yaw, 0});
    return o;
}

}  // namespace

GardenObjects BuildGarden(engine::World& world, const GardenPlan& plan) {
    auto& render = world.System<engine::RenderSystem>();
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
    auto& terrain = ground.AddComponent<engine::Terrain>(plan.terrain->RuntimeCopy());
    terrain.grassColor = pal::kLeafLight;
    terrain.lushColor = pal::kLeaf;
    terrain.lushAmount = 0.7f;
    terrain.earthColor = pal::kWood;
    terrain.sandColor = pal::kSand;
    terrain.sandHeight = 1.6f;
    // The rim's hills are steep; only a bank steeper still shows earth, so that they stay green.
    terrain.earthSlope = 44;
    // Grass is most of the ground's faces: four tufts to the densest cell and a shorter reach keep the frame cheap.
    terrain.maxTuftsPerCell = 4;
    terrain.grassDistance = 26;
    ground.AddComponent<engine::TerrainCollider>();
    objects.terrain = &terrain;

    GameObject& pond = world.CreateObject("Pond", parent);
    pond.isStatic = true;
    pond.transform().SetPosition(plan.pond);
    pond
        .AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(
            kit::Lathe({{plan.pondRadius + 1.5f, 0}, {plan.pondRadius + 1.5f, 0.05f}, {0, 0.05f}}, 28, pal::kWater)))
        .castShadows = false;

    GameObject& scenery = world.CreateObject("Scenery", parent);
    auto cloudTint = std::make_shared<engine::Material>("cloud");
    cloudTint->unlit = true;
    int clouds = 0;
    for (const GardenPiece& piece : plan.pieces) {
        GameObject& o = world.CreateObject(piece.name, &scenery.transform());
        // Drifting clouds stay out of the static batches, which never move.
        o.isStatic = !piece.cloud;
        o.transform().SetPosition(piece.position);
        o.transform().SetEulerAngles({0, piece.yaw, 0});
        o.transform().SetLocalScale(Vec3(piece.scale));
        o.AddComponent<engine::MeshRenderer>(piece.mesh, piece.cloud ? cloudTint : nullptr).castShadows =
            piece.castsShadow;
        if (piece.cloud) {
            auto& drift = o.AddComponent<Drift>();
            drift.velocity *= 0.8f + 0.1f * static_cast<float>(clouds++ % 5);
            drift.wrapX = 180;
        }
    }
    GameObject& colliders = world.CreateObject("Colliders", parent);
    for (const GardenBlock& block : plan.blocks) {
        GameObject& o = world.CreateObject(block.name, &colliders.transform());
        o.isStatic = true;
        o.transform().SetPosition(block.centre);
        o.transform().SetEulerAngles({0, block.yaw, 0});
        o.AddComponent<engine::BoxCollider>(block.size);
    }

    GameObject& places = world.CreateObject("Mission places", parent);
    engine::Transform* f = &places.transform();
    const GardenFixtures& fx = plan.fixtures;
    objects.school = &Marker(world, f, fx.school);
    for (const GardenFixture& animal : fx.animals) objects.animals.push_back(&Marker(world, f, animal));
    for (const GardenFixture& fire : fx.fires) objects.fires.push_back(&Marker(world, f, fire));
    objects.safeMeadow = &Marker(world, f, fx.safeMeadow);
    objects.burntGround = &Marker(world, f, fx.burntGround);
    objects.plantingSpot = &Marker(world, f, fx.plantingSpot);
    objects.beeTable = &Marker(world, f, fx.beeTable);
    for (const GardenFixture& plot : fx.plots) objects.plots.push_back(&Marker(world, f, plot));
    objects.start = &Marker(world, f, {"Player start", plan.playerStart, plan.playerStartYaw});

    // Butterflies on their loops: each its own object, its wings apart so that they beat.
    GameObject& life = world.CreateObject("Garden life", parent);
    int index = 0;
    for (const GardenButterflyRoute& route : plan.butterflies) {
        GameObject& path = world.CreateObject("Butterfly route", &life.transform());
        auto& splines = path.AddComponent<engine::SplineSet>();
        splines.splines.emplace_back(route.knots, true);
        for (const GardenButterflyRoute::Butterfly& b : route.butterflies) {
            GameObject& body = world.CreateObject("Butterfly", &life.transform());
            // Larger than life, as everything small in the garden is, so that a child sees them from the path.
            body.transform().SetLocalScale(Vec3(2.2f));
            body.AddComponent<engine::MeshRenderer>(b.body).castShadows = false;
            auto& follow = body.AddComponent<ButterflyPath>();
            follow.splineContainer = splines;
            follow.travelledDistance = b.start * splines.splines.front().Length();
            auto& beat = body.AddComponent<WingBeat>();
            beat.phase = 0.37f * static_cast<float>(index++);
            for (float side : {1.0f, -1.0f}) {
                GameObject& wing = world.CreateObject(side > 0 ? "Right wing" : "Left wing", &body.transform());
                wing.transform().SetLocalScale({side, 1, 1});
                wing.AddComponent<engine::MeshRenderer>(b.wing).castShadows = false;
                (side > 0 ? beat.rightWing : beat.leftWing) = wing.transform();
            }
            objects.butterflies.push_back(&body);
        }
    }
    // Each animal's call from where it roams, each voice a little different.
    const engine::AudioClipPtr calls[] = {sounds::Hedgehog(), nullptr, sounds::Fox(), sounds::Stork(),
                                          sounds::Squirrel()};
    for (size_t i = 0; i < fx.animals.size(); ++i) {
        const engine::AudioClipPtr& clip = calls[i % std::size(calls)];
        GameObject& call = world.CreateObject(fx.animals[i].name + " call", &life.transform());
        call.transform().SetPosition(fx.animals[i].position + Vec3(0, 0.4f, 0));
        auto& source = call.AddComponent<engine::AudioSource>();
        source.clip = clip;
        source.playOnAwake = false;
        source.minDistance = 3;
        source.maxDistance = 28;
        call.AddComponent<SoundMixer>();
        // A tortoise makes no call worth hearing; its source stays quiet.
        if (clip) call.AddComponent<AnimalCall>();
        objects.animalCalls.push_back(&call);
    }
    // Birds in the wood.
    for (const Vec3 at : {Vec3(24, 0, 80), Vec3(76, 0, 84)}) {
        GameObject& call = world.CreateObject("Birdsong", &life.transform());
        call.transform().SetPosition({at.x, plan.GroundHeight(at.x, at.z) + 5, at.z});
        auto& source = call.AddComponent<engine::AudioSource>();
        source.clip = sounds::Bird();
        source.playOnAwake = false;
        source.minDistance = 4;
        source.maxDistance = 40;
        call.AddComponent<SoundMixer>();
        auto& song = call.AddComponent<AnimalCall>();
        song.minPause = 3;
        song.maxPause = 8;
    }
    return objects;
}

void ConfigureGardenNavigation(engine::NavMeshBuildSettings& settings) {
    settings.cellSize = 0.3f;
    settings.cellHeight = 0.05f;
    settings.maxEdgeLength = 24;
    settings.detailSampleDistance = 1.2f;
}

}  // namespace filiz
