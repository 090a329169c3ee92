#include "scenes/city/greenholm_scene.h"
#include "game/quests/quest_iso.h"

#include <mutex>

#include "engine/scene/world.h"
#include "game/player/path_controller.h"
#include "scenes/city/city_layout.h"
#include "scenes/city/city_missions.h"
#include "scenes/common/level_kit.h"
#include "scenes/common/start_message.h"

namespace filiz {

namespace {

/// The quarter is planned once a run, as the town is: the plan is never changed once made, so one copy serves
/// every visit. Called off the main thread.
std::shared_ptr<CityPlan> CityOfTheRun(uint64_t seed) {
    static std::mutex guard;
    static std::shared_ptr<CityPlan> plan;
    static uint64_t planned = 0;
    const std::lock_guard lock(guard);
    if (!plan || planned != seed) {
        plan = PlanCity(seed);
        planned = seed;
    }
    return plan;
}

}  // namespace

engine::SceneDefinition GreenholmSceneDefinition(const SceneOptions& options) {
    engine::SceneDefinition def;
    def.name = "Greenholm";
    def.prepare = [](engine::LoadProgress& progress) -> std::shared_ptr<void> {
        auto plan = CityOfTheRun(1);
        progress.Report(1);
        return plan;
    };
    const bool verbose = options.verbose;
    def.build = [verbose](engine::World& world, const std::shared_ptr<void>& prepared) {
        // A chain finished in an earlier run starts again, and its places are built as they were at its start.
        QuestAssets::StartAgainWhenAllDone({"city.trash", "city.board", "city.compost", "city.zerowaste"});
        const auto& plan = *std::static_pointer_cast<const CityPlan>(prepared);
        const CityObjects city = BuildCity(world, plan);
        LevelKit kit = BuildLevelKit(world, {.start = plan.playerStart,
                                             .startYaw = plan.playerStartYaw,
                                             .indoors = false,
                                             .levelType = LevelType::Waste_Rangers,
                                             .verbose = verbose});
        CityMissionContext missions{world, plan, city, kit};
        AddCityMissions(missions);
        // The guide starts aimed at the first stop, as the scene's own setting; the giver aims it from then on.
        if (kit.giver->questList.empty()) {
            kit.guide->TargetMission = city.start->transform();
        } else {
            kit.guide->TargetMission = kit.giver->questList.front().PathTransform;
        }
        BakeLevelNavigation(world, ConfigureCityNavigation);
        world.CreateObject("Welcome").AddComponent<StartMessage>().key = "message.city_welcome.body";
    };
    return def;
}

}  // namespace filiz
