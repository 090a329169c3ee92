#include "scenes/energy/energy_scene.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/core/sound_controller.h"
#include "game/core/world_controller.h"
#include "scenes/common/first_corner.h"
#include "scenes/common/hud.h"
#include "scenes/common/outdoor_light.h"
#include "scenes/common/pause_panel.h"
#include "scenes/common/start_message.h"
#include "scenes/common/touch_controls.h"

namespace filiz {

namespace {

/// The street seen from across the road: the house in its garden, the lamps, the neighbours and the hills.
void PlaceCamera(engine::World& world, const CornerPlan& plan) {
    engine::GameObject& eye = world.CreateObject("Main camera");
    eye.tag = "MainCamera";
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = 55;
    eye.transform().SetPosition(plan.gate + engine::Vec3(-9, 3.2f, -16));
    eye.transform().LookAt(plan.gate + engine::Vec3(1, 2.5f, 5));
    eye.AddComponent<engine::AudioListener>();

    // Interface sounds come from where the player listens.
    engine::GameObject& sounds = world.CreateObject("Interface sounds");
    auto& source = sounds.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.spatialBlend = 0;
    auto& player = sounds.AddComponent<SoundController>();
    player.FollowPoint = eye.transform();
    player.UISounds = source;
}

/// Day and night for the street: the sky and light by the world controller, the lamps and windows with it.
void WireDayAndNight(engine::World& world, engine::GameObject& corner) {
    const engine::Environment day = DayLight();
    const engine::Environment night = NightLight();
    auto& controller = corner.AddComponent<WorldController>();
    controller.DaySkybox = {day.skyTop, day.skyHorizon, day.stars};
    controller.NightSkybox = {night.skyTop, night.skyHorizon, night.stars};
    controller.DayLightColor = day.ambientSky;
    controller.NightLightColor = night.ambientSky;
    engine::Ref<CornerLighting> lighting(corner.GetComponent<CornerLighting>());
    controller.OnDayNightChange.Connect(corner, [lighting](bool isDay) {
        if (lighting) lighting->SetNight(!isDay);
    });
    (void)world;
}

}  // namespace

engine::SceneDefinition EnergySceneDefinition(const SceneOptions& options) {
    const bool verbose = options.verbose;
    CornerSceneBuild street = [verbose](engine::World& world, const CornerPlan& plan, engine::GameObject& corner) {
        WireDayAndNight(world, corner);
        PlaceCamera(world, plan);
        engine::GameObject& canvas = BuildHud(world, {.showFrameRate = verbose});
        // The way out to the menu and the leaderboard, until the town has its child and the whole level kit.
        BuildPausePanel(world);
        BuildTouchPauseButton(world, canvas);
        world.CreateObject("Welcome").AddComponent<StartMessage>().key = "message.welcome.body";
    };
    return FirstCornerScene("EnergyScene", 1, std::move(street));
}

}  // namespace filiz
