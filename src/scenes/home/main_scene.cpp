#include "scenes/home/main_scene.h"

#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "game/player/character_selection.h"
#include "game/player/path_controller.h"
#include "game/quests/quest_giver.h"
#include "game/quests/quest_iso.h"
#include "scenes/common/level_kit.h"
#include "scenes/common/start_message.h"
#include "scenes/home/home_layout.h"
#include "scenes/home/home_rules.h"
#include "scenes/home/water_missions.h"

namespace filiz {

engine::SceneDefinition MainSceneDefinition(const SceneOptions& options) {
    engine::SceneDefinition def;
    def.name = "MainScene";
    def.prepare = [](engine::LoadProgress& progress) -> std::shared_ptr<void> {
        auto plan = PlanHome(1);
        progress.Report(1);
        return plan;
    };
    const bool verbose = options.verbose;
    def.build = [verbose](engine::World& world, const std::shared_ptr<void>& prepared) {
        // A chain finished in an earlier run starts again, and its places are built as they were at its start.
        QuestAssets::StartAgainWhenAllDone(
            {"home.tap", "home.dishwasher", "home.fruit", "home.toilet", "home.laundry", "home.bath"});
        const auto& plan = *std::static_pointer_cast<HomePlan>(prepared);
        const HomeObjects home = BuildHome(world, plan);

        LevelKit kit = BuildLevelKit(world, {.start = plan.playerStart,
                                             .startYaw = plan.playerStartYaw,
                                             .indoors = true,
                                             .levelType = LevelType::Water_Missions,
                                             .verbose = verbose});

        HomeMissionContext missions{world, plan, home, kit};
        AddWaterMissions(missions);
        // The guide starts aimed at the first stop, as the scene's own setting; the giver aims it from then on.
        kit.guide->TargetMission = kit.giver->questList.front().PathTransform;
        // The sunflower watches the child who is shown; the choice is the stored one.
        const bool girl = engine::Prefs::Current().GetInt(kCharacterSelectionKey, kDefaultCharacterSelection) == 1;
        AttachHomeRules(home, plan, &(girl ? kit.rig.girl : kit.rig.boy)->transform());
        BakeLevelNavigation(world);
        world.CreateObject("Welcome").AddComponent<StartMessage>().key = "message.welcome.body";
    };
    return def;
}

}  // namespace filiz
