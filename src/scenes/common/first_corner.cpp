/*
 * Builds a street corner from a finished plan and animates it. The scene definition works in two
 * steps: `prepare` makes the plan from the seed alone, then `build` turns it into objects under
 * one root and hands that root to an optional callback. The root's lighting component holds the
 * same glass and cloud materials that the scenery was placed with, so one switch between day and
 * night changes them all. Clouds and butterflies move by per-frame updates.
 */
#include "scenes/common/first_corner.h"

#include "scenes/common/chimney_smoke.h"

#include <cmath>
#include <memory>

#include "art/palette.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "scenes/common/level_layout.h"
#include "scenes/common/outdoor_light.h"

namespace filiz {

using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::Vec3;

// Writes intensity and range again on every call, so a changed `lampIntensity` or `lampRange`
// takes effect at the next switch. Lamps that no longer exist and materials that were not set are
// skipped.
void CornerLighting::SetNight(bool night) {
    night_ = night;
    for (const engine::Ref<engine::Light>& lamp : lamps) {
        if (engine::Light* light = lamp.Get()) {
            light->intensity = lampIntensity;
            light->range = lampRange;
            light->SetEnabled(night);
        }
    }
    if (lampGlass) lampGlass->emissionIntensity = night ? 1.0f : 0.0f;
    if (windowGlass) windowGlass->emissionIntensity = night ? windowGlow : 0.0f;
    if (cloudTint)
        cloudTint->color = night ? engine::Mix(palette::kNightSkyHorizon, palette::kWallLight, 0.3f) : engine::Color{};
}

void Drift::Update() {
    engine::Transform& t = transform();
    Vec3 p = t.position() + velocity * world().time().deltaTime;
    // Shifts by the full width instead of resetting to the edge, which keeps the overshoot: with
    // `wrapX` 150, 150.4 becomes -149.6.
    if (p.x > wrapX) p.x -= 2 * wrapX;
    if (p.x < -wrapX) p.x += 2 * wrapX;
    t.SetPosition(p);
}

void Flutter::Update() {
    // The phase is added to the time before `speed` scales it, so it offsets the loop, the bobbing
    // and the wing beat together.
    const float t = static_cast<float>(world().time().time) + phase;
    const float a = t * speed;
    // A loop that never quite repeats, bobbing as it goes.
    const Vec3 offset(std::cos(a) * radius, 0.25f * std::sin(a * 2.3f) + 0.1f * std::sin(t * beatRate * 0.5f),
                      std::sin(a * 1.3f) * radius * 0.6f);
    // The derivative of the offset's x and z by `a`, so the body faces along its path; y stays 0
    // to keep it level.
    const Vec3 heading(-std::sin(a) * radius, 0, std::cos(a * 1.3f) * 1.3f * radius * 0.6f);
    transform().SetPosition(home + offset);
    // Both parts of the heading can vanish together, as at a = 5π, and a zero vector cannot be
    // normalised; the last rotation then stays.
    if (glm::length(heading) > 1e-4f) transform().SetRotation(engine::LookRotation(glm::normalize(heading)));
    const float beat = 55 * std::sin(t * beatRate * 2 * engine::kPi);
    if (rightWing) rightWing->SetLocalEulerAngles({0, 0, beat});
    if (leftWing) leftWing->SetLocalEulerAngles({0, 0, -beat});
}

GameObject& AddButterfly(engine::World& world, engine::Transform* parent, const CornerButterfly& b, int index) {
    GameObject& body = world.CreateObject("butterfly", parent);
    body.AddComponent<MeshRenderer>(b.body).castShadows = false;
    auto& flutter = body.AddComponent<Flutter>();
    flutter.home = b.home;
    flutter.phase = 2.1f * static_cast<float>(index);
    // Four speeds in turn: index 5 gives 0.7 × 1.15 = 0.805.
    flutter.speed *= 1 + 0.15f * static_cast<float>(index % 4);
    for (float side : {1.0f, -1.0f}) {
        GameObject& wing = world.CreateObject(side > 0 ? "right wing" : "left wing", &body.transform());
        // Both wings share one mesh; a scale of -1 in x mirrors it for the left.
        wing.transform().SetLocalScale({side, 1, 1});
        wing.AddComponent<MeshRenderer>(b.wing).castShadows = false;
        (side > 0 ? flutter.rightWing : flutter.leftWing) = wing.transform();
    }
    body.transform().SetLocalScale(Vec3(1.6f));  // larger than life, to be seen from the street
    return body;
}

GameObject& BuildFirstCorner(engine::World& world, const CornerPlan& plan) {
    auto& render = world.System<engine::RenderSystem>();
    // The day and night switch selects these by name.
    render.AddScenario("Day", DayLight());
    render.AddScenario("Night", NightLight());
    render.SetScenario("Day");

    GameObject& root = world.CreateObject("First corner");
    engine::Transform* parent = &root.transform();
    auto& lighting = root.AddComponent<CornerLighting>();

    // Glass takes its colour from the mesh; the materials only add the night's glow.
    lighting.lampGlass = std::make_shared<Material>("lamp glass");
    lighting.lampGlass->emission = palette::kLampLight;
    lighting.windowGlass = std::make_shared<Material>("window glass");
    lighting.windowGlass->emission = palette::kLampLight;
    lighting.cloudTint = SceneryLook::UnlitCloud();
    // The materials must exist by now, since the scenery takes the same pointers that `SetNight`
    // later changes.
    PlaceScenery(
        world, *parent, plan.pieces,
        {.windowGlass = lighting.windowGlass, .lampGlass = lighting.lampGlass, .cloudTint = lighting.cloudTint});

    for (size_t i = 0; i < plan.lampLights.size(); ++i) {
        GameObject& o = world.CreateObject("lamp light", parent);
        o.transform().SetPosition(plan.lampLights[i]);
        auto& light = o.AddComponent<engine::Light>(engine::Light::Type::Point);
        light.color = palette::kLampLight;
        // Only the colour is set here; intensity and range come from `SetNight`, which `Start`
        // also calls.
        light.SetEnabled(false);
        lighting.lamps.push_back(light);
    }

    for (size_t i = 0; i < plan.butterflies.size(); ++i)
        AddButterfly(world, parent, plan.butterflies[i], static_cast<int>(i));
    // A thin wisp from each chimney, so that the houses look lived in.
    for (const Vec3& top : plan.chimneys) AddChimneySmoke(world, parent, top, {.rate = 3, .maxParticles = 40});
    return root;
}

engine::SceneDefinition FirstCornerScene(std::string name, uint64_t seed, CornerSceneBuild more) {
    engine::SceneDefinition def;
    def.name = std::move(name);
    def.prepare = [seed](engine::LoadProgress& progress) -> std::shared_ptr<void> {
        auto plan = PlanFirstCorner(seed);
        progress.Report(1);
        return plan;
    };
    def.build = [more = std::move(more)](engine::World& world, const std::shared_ptr<void>& prepared) {
        // The cast is unchecked, so `prepare` must return a `CornerPlan`. The reference stays
        // valid because `prepared` owns the plan throughout the build.
        const auto& plan = *std::static_pointer_cast<CornerPlan>(prepared);
        engine::GameObject& corner = BuildFirstCorner(world, plan);
        // Calling an empty `std::function` would throw, and `more` is empty by default.
        if (more) more(world, plan, corner);
    };
    return def;
}

}  // namespace filiz
