#include "scenes/school/school_scene.h"
#include "game/quests/quest_iso.h"

#include <mutex>

#include "engine/scene/world.h"
#include "game/player/path_controller.h"
#include "scenes/common/level_kit.h"
#include "scenes/common/start_message.h"
#include "scenes/school/garden_layout.h"
#include "scenes/school/garden_missions.h"

namespace filiz {

namespace {

/// The garden is planned once a run, as the town is: the plan is never changed once made, so one copy serves
/// every visit, and the terrain that play edits is a copy of the plan's. Called off the main thread.
std::shared_ptr<GardenPlan> GardenOfTheRun(uint64_t seed) {
    static std::mutex guard;
    static std::shared_ptr<GardenPlan> plan;
    static uint64_t planned = 0;
    const std::lock_guard lock(guard);
    if (!plan || planned != seed) {
        plan = PlanGarden(seed);
        planned = seed;
    }
    return plan;
}

}  // namespace

engine::SceneDefinition SchoolSceneDefinition(const SceneOptions& options) {
    engine::SceneDefinition def;
    def.name = "SchoolScene";
    def.prepare = [](engine::LoadProgress& progress) -> std::shared_ptr<void> {
        auto plan = GardenOfTheRun(1);
        progress.Report(1);
        return plan;
    };
    const bool verbose = options.verbose;
    def.build = [verbose](engine::World& world, const std::shared_ptr<void>& prepared) {
        // A chain finished in an earlier run starts again, and its places are built as they were at its start.
        QuestAssets::StartAgainWhenAllDone({"garden.animals", "garden.fires", "garden.planting", "garden.bees"});
        const auto& plan = *std::static_pointer_cast<const GardenPlan>(prepared);
        const GardenObjects garden = BuildGarden(world, plan);
        LevelKit kit = BuildLevelKit(world, {.start = plan.playerStart,
                                             .startYaw = plan.playerStartYaw,
                                             .indoors = false,
                                             .levelType = LevelType::Colors_Of_Life,
                                             .verbose = verbose});
        GardenMissionContext missions{world, plan, garden, kit};
        AddGardenMissions(missions);
        // The guide starts aimed at the first stop, as the scene's own setting; the giver aims it from then on.
        if (kit.giver->questList.empty()) {
            kit.guide->TargetMission = garden.safeMeadow->transform();
        } else {
            kit.guide->TargetMission = kit.giver->questList.front().PathTransform;
        }
        BakeLevelNavigation(world, ConfigureGardenNavigation);
        world.CreateObject("Welcome").AddComponent<StartMessage>().key = "message.school_welcome.body";
    };
    return def;
}

}  // namespace filiz
