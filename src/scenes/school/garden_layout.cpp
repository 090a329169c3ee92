/*
 * Turns a finished plan into the garden's live objects under one root, taking every place from the
 * plan but the two birds' perches. The ground, scenery and solid blocks come first, then the empty
 * markers that mission rules go on, then the butterflies and calls, which run by themselves
 * through the components set up here. The navigation settings stand apart and touch only the
 * struct they are given.
 */
#include "scenes/school/garden_layout.h"

#include "art/kit/shapes.h"
#include "art/palette.h"
#include "art/sounds/sounds.h"
#include "engine/animation/spline.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh.h"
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

GardenObjects BuildGarden(engine::World& world, const GardenPlan& plan) {
    auto& render = world.System<engine::RenderSystem>();
    engine::Environment day = DayLight();
    // Fog is off in this copy only, so the far hills, over 100 m from the garden's middle, draw
    // unfaded.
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
    // The disc reaches 1.5 m past the pond's radius, 9.5 m for a radius of 8, so that its rim ends
    // under the rising bank and no gap shows at the shore.
    pond
        .AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(
            kit::Lathe({{plan.pondRadius + 1.5f, 0}, {plan.pondRadius + 1.5f, 0.05f}, {0, 0.05f}}, 28, pal::kWater)))
        .castShadows = false;

    GameObject& scenery = world.CreateObject("Scenery", parent);
    PlaceScenery(world, scenery.transform(), plan.pieces, {.cloudWrap = 180});
    // Neither list is worked out from the other: a bench moved in the pieces must be moved in the
    // blocks too.
    BuildColliders(world, parent, nullptr, plan.blocks);

    GameObject& places = world.CreateObject("Mission places", parent);
    engine::Transform* f = &places.transform();
    const GardenFixtures& fx = plan.fixtures;
    objects.school = &PlaceMarker(world, f, fx.school);
    objects.animals = PlaceMarkers(world, f, fx.animals);
    objects.fires = PlaceMarkers(world, f, fx.fires);
    objects.safeMeadow = &PlaceMarker(world, f, fx.safeMeadow);
    objects.burntGround = &PlaceMarker(world, f, fx.burntGround);
    objects.plantingSpot = &PlaceMarker(world, f, fx.plantingSpot);
    objects.beeTable = &PlaceMarker(world, f, fx.beeTable);
    objects.plots = PlaceMarkers(world, f, fx.plots);
    objects.start = &PlaceMarker(world, f, {"Player start", plan.playerStart, plan.playerStartYaw});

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
            // The start is a fraction of the loop, so the spline must be in the set before its
            // length is read: 0.25 on a 24 m loop starts 6 m along.
            follow.travelledDistance = b.start * splines.splines.front().Length();
            auto& beat = body.AddComponent<WingBeat>();
            // The index runs on across all routes. At WingBeat's 7 beats a second, 0.37 s is 2.59
            // beats, so each butterfly is 0.59 of a beat ahead of the one before.
            beat.phase = 0.37f * static_cast<float>(index++);
            for (float side : {1.0f, -1.0f}) {
                GameObject& wing = world.CreateObject(side > 0 ? "Right wing" : "Left wing", &body.transform());
                // A scale of -1 in x mirrors the one wing mesh for the left side.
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
        // The clips stand in the fixtures' order, so the two lists must change together; the
        // remainder keeps the index in range, and a sixth animal would get the hedgehog's call.
        const engine::AudioClipPtr& clip = calls[i % std::size(calls)];
        GameObject& call = world.CreateObject(fx.animals[i].name + " call", &life.transform());
        // The call stays at the fixture and does not follow the animal as it roams.
        call.transform().SetPosition(fx.animals[i].position + Vec3(0, 0.4f, 0));
        auto& source = call.AddComponent<engine::AudioSource>();
        source.clip = clip;
        source.playOnAwake = false;
        source.minDistance = 3;
        source.maxDistance = 28;
        call.AddComponent<SoundMixer>();
        // A tortoise makes no call worth hearing; its source stays quiet.
        if (clip) call.AddComponent<AnimalCall>();
        // Added for the silent animal too, so that animalCalls[i] still belongs to animals[i].
        objects.animalCalls.push_back(&call);
    }
    // Birds in the wood.
    for (const Vec3 at : {Vec3(24, 0, 80), Vec3(76, 0, 84)}) {
        GameObject& call = world.CreateObject("Birdsong", &life.transform());
        // Only x and z of the listed points count; the height is 5 m above the ground there.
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

// Changes these four fields and leaves the rest as the caller had them, so it has to run before
// the bake. With cells 0.3 m wide and height steps of 0.05 m, a slope of 1 in 6 climbs one step a
// cell.
void ConfigureGardenNavigation(engine::NavMeshBuildSettings& settings) {
    settings.cellSize = 0.3f;
    settings.cellHeight = 0.05f;
    settings.maxEdgeLength = 24;
    settings.detailSampleDistance = 1.2f;
}

}  // namespace filiz
