/*
 * Turns a finished TownPlan into scene objects and switches their lights between day and night.
 * BuildTown creates the root with its TownLighting first, then the scenery, colliders, lamps and
 * mission places. The helpers for the café and the school fill their objects from the models and
 * add glowing materials to the lighting's lists as they go. SetNight later walks those lists, so a
 * material reaches the night switch only if it was registered during the build. The materials are
 * shared with the renderers, which is how one change of intensity shows in the scene.
 */
#include "scenes/energy/town_layout.h"

#include <memory>

#include "art/characters/engineer.h"
#include "art/palette.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "scenes/common/chimney_smoke.h"
#include "scenes/common/first_corner.h"
#include "scenes/common/outdoor_light.h"

namespace filiz {

using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::Vec3;
namespace pal = palette;

// Writes the full state on each call instead of toggling, so repeating a value does no harm, and a
// changed lampIntensity, lampRange or windowGlow takes effect at the next call. A lamp whose Ref
// gives null is skipped, but its glass is still set.
void TownLighting::SetNight(bool night) {
    night_ = night;
    for (const engine::Ref<engine::Light>& lamp : lamps) {
        if (engine::Light* light = lamp.Get()) {
            light->intensity = lampIntensity;
            light->range = lampRange;
            light->SetEnabled(night);
        }
    }
    // This overwrites the intensity of every lamp's glass, so a mission that has altered one lamp
    // must apply its change again after a switch. Entries here and in nightGlow are not checked
    // for null; only the two single materials below are.
    for (const engine::MaterialPtr& glass : lampGlass) glass->emissionIntensity = night ? 1.0f : 0.0f;
    if (windowGlass) windowGlass->emissionIntensity = night ? windowGlow : 0.0f;
    for (const engine::MaterialPtr& glass : nightGlow) glass->emissionIntensity = night ? windowGlow : 0.0f;
    if (cloudTint)
        cloudTint->color = night ? engine::Mix(pal::kNightSkyHorizon, pal::kWallLight, 0.3f) : engine::Color{};
}

namespace {

/// A building's origin, with its stand-in below it when the building has no model.
GameObject& LotObject(engine::World& world, engine::Transform* parent, const TownLot& lot, bool modelled) {
    return PlaceMarker(world, parent, {lot.name, lot.origin, lot.yaw, modelled ? nullptr : lot.standIn});
}

/// A part of a model, sharing the model's lifetime.
template <typename Model>
engine::MeshPtr Part(const std::shared_ptr<const Model>& model, const engine::Mesh& mesh) {
    // The aliasing constructor of shared_ptr: the result points at the mesh but counts as an owner
    // of the whole model, so nothing is copied and the model lives as long as any part is drawn.
    // The mesh must therefore lie inside that model.
    return engine::MeshPtr(model, &mesh);
}

// An empty or null mesh still gives an object, only without a renderer, so lookups by name and
// further children keep working.
GameObject& Child(engine::World& world, GameObject& parent, std::string name, engine::MeshPtr mesh,
                  engine::MaterialPtr material = nullptr, bool isStatic = true) {
    GameObject& o = world.CreateObject(std::move(name), &parent.transform());
    // A part with its own material is never static, even when isStatic is left at true: the café's
    // "Glass" passes a material and so comes out as not static. The test has to stay above the
    // next line, which moves the material away.
    o.isStatic = isStatic && !material;
    if (mesh && !mesh->vertices.empty()) o.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return o;
}

// Sets the colour only. The intensity follows day and night just for materials that the caller
// also puts in nightGlow.
engine::MaterialPtr Glow(std::string name) {
    auto m = std::make_shared<Material>(std::move(name));
    m->emission = pal::kLampLight;
    return m;
}

void BuildCafe(engine::World& world, GameObject& cafe, const std::shared_ptr<const CafeModel>& model,
               TownLighting& lighting) {
    auto glass = std::make_shared<Material>("café glass", pal::kWallLight.WithAlpha(0.4f));
    glass->transparent = true;
    Child(world, cafe, "Building", Part(model, model->building));
    Child(world, cafe, "Inside", Part(model, model->inside));
    Child(world, cafe, "Terrace", Part(model, model->terrace));
    Child(world, cafe, "Glass", Part(model, model->glass), glass);
    Child(world, cafe, "Sign face", Part(model, model->signFace), nullptr, false);
    for (size_t i = 0; i < model->tablets.size(); ++i)
        Child(world, cafe, "Tablet " + std::to_string(i + 1), Part(model, model->tablets[i].mesh), nullptr, false);
    const std::pair<const char*, const LightGroup*> groups[] = {{"Ceiling lamps", &model->ceilingLamps},
                                                                {"String lights", &model->stringLights},
                                                                {"Sign light", &model->signLight},
                                                                {"Window glow", &model->windowGlow}};
    for (const auto& [name, group] : groups) {
        engine::MaterialPtr glow = Glow(name);
        Child(world, cafe, name, Part(model, group->glow), glow);
        // Without this entry SetNight would never reach the group's glow.
        lighting.nightGlow.push_back(glow);
    }
}

void BuildSchool(engine::World& world, GameObject& school, const std::shared_ptr<const SchoolModel>& model,
                 TownLighting& lighting) {
    GameObject& exterior = Child(world, school, "Exterior", Part(model, model->exterior));
    engine::MaterialPtr windows = Glow("school windows");
    // The windows hang under the exterior, so hiding the exterior hides them with it.
    Child(world, exterior, "Windows", Part(model, model->exteriorWindows), windows);
    lighting.nightGlow.push_back(windows);
    // Indexed by door below, so a model may have at most two doors, the left one first.
    const char* names[] = {"Left door", "Right door"};
    for (size_t i = 0; i < model->doors.size(); ++i) {
        GameObject& leaf = Child(world, school, names[i], Part(model, model->doors[i].mesh), nullptr, false);
        // The object's origin sits on the hinge, so turning the leaf swings it about its edge and
        // not its middle.
        leaf.transform().SetLocalPosition(model->doors[i].hinge);
        // A shut leaf stops the child.
        const engine::Bounds box = model->doors[i].mesh.ComputeBounds();
        // The box follows the leaf's mesh, made 0.04 thicker in z, which adds 0.02 on each face.
        leaf.AddComponent<engine::BoxCollider>(box.Size() + Vec3(0, 0, 0.04f), box.Center());
    }
    GameObject& interior = Child(world, school, "Interior", Part(model, model->interior), nullptr, false);
    // These lights and the computer screens below stay out of nightGlow, so SetNight leaves them
    // as they are.
    Child(world, interior, "Lights", Part(model, model->interiorLights.glow), Glow("school lights"));
    for (size_t i = 0; i < model->computers.size(); ++i)
        Child(world, interior, "Computer " + std::to_string(i + 1), Part(model, model->computers[i].screen),
              Glow("computer screen"));
    interior.SetActive(false);
}

void BuildMachines(engine::World& world, const TownPlan& plan, TownObjects& objects) {
    const TownBuildings& b = plan.buildings;
    if (b.turbine) {
        Child(world, *objects.turbine, "Tower", Part(b.turbine, b.turbine->tower));
        GameObject& rotor = Child(world, *objects.turbine, "Rotor", Part(b.turbine, b.turbine->rotor), nullptr, false);
        rotor.transform().SetLocalPosition(b.turbine->hub);
    }
    if (b.solarPanel) {
        for (size_t i = 0; i < b.solarPanelSpots.size(); ++i) {
            GameObject& frame = Child(world, *objects.solarField, "Solar panel " + std::to_string(i + 1),
                                      Part(b.solarPanel, b.solarPanel->frame));
            frame.transform().SetLocalPosition(b.solarPanelSpots[i]);
            // The panel is a child of its frame, placed at the seat and tilted about x there, so
            // it can turn while the frame stays still.
            GameObject& panel = Child(world, frame, "Panel", Part(b.solarPanel, b.solarPanel->panel), nullptr, false);
            panel.transform().SetLocalPosition(b.solarPanel->panelSeat);
            panel.transform().SetLocalEulerAngles({b.solarPanel->tiltDegrees, 0, 0});
        }
    }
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
    // Matches TownLighting, whose night_ starts as false and is applied in Start.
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
    lighting.cloudTint = SceneryLook::UnlitCloud();

    GameObject& scenery = world.CreateObject("Scenery", parent);
    // The scenery receives the very materials that the lighting holds, so they must exist before
    // this call.
    PlaceScenery(world, scenery.transform(), plan.pieces,
                 {.windowGlass = lighting.windowGlass, .cloudTint = lighting.cloudTint, .cloudWrap = 260});
    GameObject& colliders = BuildColliders(world, parent, plan.ground, plan.blocks);
    BuildPlayAreaEdge(world, colliders, plan.playArea);

    // Each lamp its own object: the post stops the child, the head glows, the light hangs under the hood.
    for (size_t i = 0; i < plan.lamps.size(); ++i) {
        const TownLamp& lamp = plan.lamps[i];
        GameObject& post = world.CreateObject("Street lamp " + std::to_string(i + 1), parent);
        post.transform().SetPosition(lamp.position);
        post.transform().SetEulerAngles({0, lamp.yaw, 0});
        post.AddComponent<MeshRenderer>(lamp.post);
        // Centred at half its height, so the box runs from the post's foot at 0 up to 4.4.
        post.AddComponent<engine::BoxCollider>(Vec3(0.35f, 4.4f, 0.35f), Vec3(0, 2.2f, 0));
        GameObject& head = world.CreateObject("Head", &post.transform());
        auto glass = std::make_shared<Material>("lamp glass");
        glass->emission = pal::kLampLight;
        head.AddComponent<MeshRenderer>(lamp.head, glass).castShadows = false;
        lighting.lampGlass.push_back(glass);
        GameObject& lightObject = world.CreateObject("Light", &post.transform());
        // The plan gives the light's place in world terms, hence SetPosition, not
        // SetLocalPosition, though the object is a child of the turned post.
        lightObject.transform().SetPosition(lamp.light);
        auto& light = lightObject.AddComponent<engine::Light>(engine::Light::Type::Point);
        light.color = pal::kLampLight;
        light.SetEnabled(false);
        lighting.lamps.push_back(light);
        // Lights, glass and posts each gain one entry per pass, so the same index means the same
        // lamp in all three lists.
        objects.lamps.push_back(&post);
    }

    // A thin wisp from each chimney, so that the houses look lived in.
    for (const Vec3& top : plan.chimneys) AddChimneySmoke(world, parent, top, {.rate = 2.5f, .maxParticles = 30});

    GameObject& places = world.CreateObject("Mission places", parent);
    engine::Transform* f = &places.transform();
    const TownFixtures& fx = plan.fixtures;
    const TownBuildings& b = plan.buildings;
    objects.cafe = &LotObject(world, f, fx.cafe, b.cafe != nullptr);
    if (b.cafe) BuildCafe(world, *objects.cafe, b.cafe, lighting);
    objects.school = &LotObject(world, f, fx.school, b.school != nullptr);
    if (b.school) BuildSchool(world, *objects.school, b.school, lighting);
    // A modelled machine stands instead of its stand-in.
    objects.turbine = &PlaceMarker(
        world, f, {fx.turbine.name, fx.turbine.position, fx.turbine.yaw, b.turbine ? nullptr : fx.turbine.standIn});
    objects.solarField = &PlaceMarker(world, f,
                                      {fx.solarField.name, fx.solarField.position, fx.solarField.yaw,
                                       b.solarPanel ? nullptr : fx.solarField.standIn});
    // Has to follow the two markers above, whose objects it fills.
    BuildMachines(world, plan, objects);
    objects.engineer = &PlaceMarker(world, f, fx.engineer);
    // The figure faces its +z; the spot's facing is its -z.
    GameObject& engineer = BuildEngineer(world, &objects.engineer->transform());
    engineer.transform().SetLocalEulerAngles({0, 180, 0});
    objects.hillTop = &PlaceMarker(world, f, fx.hillTop);
    objects.start = &PlaceMarker(world, f, {"Player start", plan.playerStart, plan.playerStartYaw});
    return objects;
}

// Cells of 0.05 in height make a kerb of 0.15 exactly three cells high, so it stays distinct from
// the road. Across, the play area of 258 by 136 metres is about 860 by 453 cells at 0.3; halving
// the cell size would make four times as many.
void ConfigureTownNavigation(engine::NavMeshBuildSettings& settings) {
    settings.cellSize = 0.3f;
    settings.cellHeight = 0.05f;
    settings.maxEdgeLength = 24;
    settings.detailSampleDistance = 1.2f;
}

}  // namespace filiz
