/*
 * Keeps the current day state and brings the scene in line with it. Requests pass through
 * ChangeState to one of two switches, which record the state, toggle both object lists, set the
 * sky, select the scenario and raise the event last, so listeners find the scene already changed.
 * Start ends with a full switch as well, so the starting state is applied and announced like any
 * later one.
 */
#include "game/core/world_controller.h"

#include "engine/core/log.h"
#include "engine/render/light.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace filiz {

engine::Ref<WorldController> WorldController::Instance;

void WorldController::Awake() {
    // The first controller to wake keeps the place; a later one is left alive but does not replace
    // it.
    if (!Instance) Instance = this;
}

void WorldController::ExposeMethods(engine::MethodList& methods) {
    methods.Add("Apply Current State", [this] { ApplyCurrentState(); });
    methods.Add("Force Day", [this] { ForceDay(); });
    methods.Add("Force Night", [this] { ForceNight(); });
}

void WorldController::Start() {
    engine::RenderSystem& render = world().System<engine::RenderSystem>();
    // A null here makes both switches skip the scenario step; objects, sky and event still work.
    scenarios_ = render.HasScenarios() ? &render : nullptr;
    if (scenarios_) {
        SelectScenario(WorldCurrentDayState == DayState::Night ? scenarioNight : scenarioDay);
    } else {
        engine::LogWarning("LightingScenarios instance bulunamadı! APV aktif mi?");
    }
    ChangeState(WorldCurrentDayState);
}

void WorldController::ChangeState(DayState state) {
    if (state == DayState::Night) {
        SwitchToNight();
    } else if (state == DayState::Day) {
        SwitchToDay();
    }
}

void WorldController::ApplySky(const Skybox& sky, engine::Color light) {
    engine::Environment& env = world().System<engine::RenderSystem>().environment();
    env.skyTop = sky.top;
    env.skyHorizon = sky.horizon;
    env.stars = sky.stars;
    env.fogColor = sky.horizon;
    env.ambientSky = light;
    if (engine::Light* sun = DirectionalLight.Get()) sun->color = light;
}

// A scenario carries the scene's baked lighting: the rest of the ambient light, the exposure and the sun's
// strength and angle. The sky, the ambient sky colour and the fog stay as the switch set them.
void WorldController::SelectScenario(const std::string& name) {
    engine::Environment& env = scenarios_->environment();
    // This has to be a copy, taken before SetScenario: env refers to the live settings, which the
    // scenario overwrites. What is not written back below keeps the scenario's value. If the
    // scenario is refused, nothing is written back.
    const engine::Environment kept = env;
    if (!scenarios_->SetScenario(name)) return;
    env.skyTop = kept.skyTop;
    env.skyHorizon = kept.skyHorizon;
    env.stars = kept.stars;
    env.ambientSky = kept.ambientSky;
    env.fog = kept.fog;
    env.fogColor = kept.fogColor;
}

void WorldController::SwitchToDay() {
    WorldCurrentDayState = DayState::Day;
    for (auto& o : OnDayObjects)
        if (engine::GameObject* g = o.Get()) g->SetActive(true);
    for (auto& o : OnNightObjects)
        if (engine::GameObject* g = o.Get()) g->SetActive(false);
    ApplySky(DaySkybox, DayLightColor);
    // Comes before the scenario is selected, because SelectScenario carries the present fog flag
    // across the change.
    world().System<engine::RenderSystem>().environment().fog = false;
    if (scenarios_) SelectScenario(scenarioDay);
    OnDayNightChange.Raise(true);
}

void WorldController::SwitchToNight() {
    WorldCurrentDayState = DayState::Night;
    for (auto& o : OnDayObjects)
        if (engine::GameObject* g = o.Get()) g->SetActive(false);
    for (auto& o : OnNightObjects)
        if (engine::GameObject* g = o.Get()) g->SetActive(true);
    ApplySky(NightSkybox, NightLightColor);
    if (scenarios_) SelectScenario(scenarioNight);
    OnDayNightChange.Raise(false);
}

}  // namespace filiz
