#include "scenes/home/main_scene.h"

#include "art/sounds/sounds.h"
#include "engine/navigation/navigation_system.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "game/player/character_selection.h"
#include "game/player/look_at_player.h"
#include "game/player/mirror_set_controller.h"
#include "game/player/openable_furniture.h"
#include "game/player/v_pickup_item.h"
#include "scenes/common/level_kit.h"
#include "scenes/common/start_message.h"
#include "scenes/home/home_layout.h"

namespace filiz {

namespace {

/// Gives each moving part of the home the furniture component of its kind, with its prompt.
void AttachFurniture(const HomePlan& plan, const HomeObjects& home) {
    for (size_t i = 0; i < plan.movingParts.size() && i < home.openables.size(); ++i) {
        engine::GameObject& part = *home.openables[i];
        auto* animator = part.GetComponent<engine::Animator>();
        OpenableFurniture* furniture = nullptr;
        switch (plan.movingParts[i].kind) {
            case HomeOpenableKind::Door: {
                auto& c = part.AddComponent<opencloseDoor>();
                c.openandclose = animator;
                furniture = &c;
                c.localizedInteractionText = engine::LocalizedString("interact.door");
                break;
            }
            case HomeOpenableKind::SideDoor: {
                auto& c = part.AddComponent<opencloseDoor1>();
                c.openandclose1 = animator;
                c.localizedInteractionText = engine::LocalizedString("interact.door");
                furniture = &c;
                break;
            }
            case HomeOpenableKind::Closet: {
                auto& c = part.AddComponent<ClosetopencloseDoor>();
                c.Closetopenandclose = animator;
                c.localizedInteractionText = engine::LocalizedString("interact.closet");
                furniture = &c;
                break;
            }
            case HomeOpenableKind::GlassDoor: {
                auto& c = part.AddComponent<BRGlassDoor>();
                c.openandclose = animator;
                c.localizedInteractionText = engine::LocalizedString("interact.glass_door");
                furniture = &c;
                break;
            }
            case HomeOpenableKind::OvenDoor: {
                auto& c = part.AddComponent<OvenFlip>();
                c.openandcloseoven = animator;
                c.localizedInteractionText = engine::LocalizedString("interact.oven");
                furniture = &c;
                break;
            }
        }
        (void)furniture;
    }
}

}  // namespace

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
        const auto& plan = *std::static_pointer_cast<HomePlan>(prepared);
        const HomeObjects home = BuildHome(world, plan);
        AttachFurniture(plan, home);

        LevelKit kit = BuildLevelKit(world, {.start = plan.playerStart,
                                             .startYaw = plan.playerStartYaw,
                                             .indoors = true,
                                             .levelType = LevelType::Water_Missions,
                                             .verbose = verbose});

        if (home.mirror) home.mirror->AddComponent<MirrorSetController>();
        if (home.sunflower) {
            // The sunflower watches the child who is shown; the choice is the stored one.
            const bool girl = engine::Prefs::Current().GetInt(kCharacterSelectionKey, kDefaultCharacterSelection) == 1;
            home.sunflower->AddComponent<LookAtPlayer>().player = (girl ? kit.rig.girl : kit.rig.boy)->transform();
        }
        if (home.pickup) home.pickup->AddComponent<vPickupItem>()._audioClip = sounds::Chime();

        world.System<engine::NavigationSystem>().BakeNow();
        world.CreateObject("Welcome").AddComponent<StartMessage>().key = "message.welcome.body";
    };
    return def;
}

}  // namespace filiz
