#include "scenes/energy/energy_scene.h"
#include "game/quests/quest_iso.h"

#include <mutex>

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "game/core/sound_controller.h"
#include "game/core/world_controller.h"
#include "game/player/path_controller.h"
#include "scenes/common/level_kit.h"
#include "scenes/common/outdoor_light.h"
#include "scenes/common/resume_start.h"
#include "scenes/common/start_message.h"
#include "scenes/energy/energy_missions.h"
#include "scenes/energy/town_layout.h"

namespace filiz {

void WireTownDayAndNight(const TownObjects& town) {
    const engine::Environment day = DayLight();
    const engine::Environment night = NightLight();
    auto& controller = town.root->AddComponent<WorldController>();
    controller.DaySkybox = {day.skyTop, day.skyHorizon, day.stars};
    controller.NightSkybox = {night.skyTop, night.skyHorizon, night.stars};
    controller.DayLightColor = day.ambientSky;
    controller.NightLightColor = night.ambientSky;
    engine::Ref<TownLighting> lighting(town.lighting);
    controller.OnDayNightChange.Connect(*town.root, [lighting](bool isDay) {
        if (lighting) lighting->SetNight(!isDay);
    });
}

namespace {

/// The town is planned once a run: planning takes seconds, and a child comes back to the town from the menu.
/// The plan is never changed once made, so one copy serves every visit. Called off the main thread.
std::shared_ptr<TownPlan> TownOfTheRun(uint64_t seed) {
    static std::mutex guard;
    static std::shared_ptr<TownPlan> plan;
    static uint64_t planned = 0;
    const std::lock_guard lock(guard);
    if (!plan || planned != seed) {
        plan = PlanTown(seed);
        planned = seed;
    }
    return plan;
}

/// Interface sounds come from where the player listens.
void AddInterfaceSounds(engine::World& world, engine::GameObject& camera) {
    engine::GameObject& sounds = world.CreateObject("Interface sounds");
    auto& source = sounds.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.spatialBlend = 0;
    auto& player = sounds.AddComponent<SoundController>();
    player.FollowPoint = camera.transform();
    player.UISounds = source;
}

}  // namespace

engine::SceneDefinition EnergySceneDefinition(const SceneOptions& options) {
    engine::SceneDefinition def;
    def.name = "EnergyScene";
    def.prepare = [](engine::LoadProgress& progress) -> std::shared_ptr<void> {
        auto plan = TownOfTheRun(1);
        progress.Report(1);
        return plan;
    };
    const bool verbose = options.verbose;
    def.build = [verbose](engine::World& world, const std::shared_ptr<void>& prepared) {
        // A chain finished in an earlier run starts again, and its places are built as they were at its start.
        QuestAssets::StartAgainWhenAllDone({"energy.lamps", "energy.cafe", "energy.computers", "energy.green"});
        const auto& plan = *std::static_pointer_cast<const TownPlan>(prepared);
        const TownObjects town = BuildTown(world, plan);
        WireTownDayAndNight(town);
        LevelKit kit = BuildLevelKit(world, {.start = plan.playerStart,
                                             .startYaw = plan.playerStartYaw,
                                             .indoors = false,
                                             .levelType = LevelType::Energy_Revolution,
                                             .verbose = verbose});
        EnergyMissionContext missions{world, plan, town, kit};
        AddEnergyMissions(missions);
        // The guide starts aimed at the first stop, as the scene's own setting; the giver aims it from then on.
        if (kit.giver->questList.empty()) {
            kit.guide->TargetMission = town.cafe->transform();
        } else {
            kit.guide->TargetMission = kit.giver->questList.front().PathTransform;
        }
        AddInterfaceSounds(world, *kit.rig.camera);
        BakeLevelNavigation(world, ConfigureTownNavigation);
        // A child back at the café, the school or the hill starts on the way there, not by the road from home.
        AddResumeStart(world, kit, plan.playerStart);
        world.CreateObject("Welcome").AddComponent<StartMessage>().key = "message.welcome.body";
    };
    return def;
}

}  // namespace filiz
