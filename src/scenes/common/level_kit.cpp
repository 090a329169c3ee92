#include "scenes/common/level_kit.h"

#include "art/path_ribbon.h"
#include "engine/navigation/navigation_system.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/selectable.h"
#include "game/menus/mobile_interact_binding.h"
#include "game/player/camera_cushion.h"
#include "game/player/path_controller.h"
#include "game/quests/quest_giver.h"
#include "scenes/common/hud.h"
#include "scenes/common/touch_controls.h"

namespace filiz {

namespace {

PathController& MakeGuide(engine::World& world) {
    engine::GameObject& guide = world.CreateObject("Path guide");
    auto& path = guide.AddComponent<PathController>();
    engine::GameObject& ribbon = world.CreateObject("Path line", &guide.transform());
    auto& line = ribbon.AddComponent<engine::LineRenderer>();
    StylePathRibbon(line);
    path.lineRenderer = line;
    path.lineWidth = kPathRibbonWidth;
    // Hidden until the player asks for it with H or the path button, as the quest card says.
    ribbon.SetActive(false);
    return path;
}

}  // namespace

LevelKit BuildLevelKit(engine::World& world, const LevelKitSettings& s) {
    LevelKit kit;
    kit.canvas = &BuildHud(world, {.showFrameRate = s.verbose});
    // The first sliding panel of the level, which the touch menu button looks for.
    kit.pause = BuildPausePanel(world);
    BuildKeyHints(world, *kit.canvas);
    kit.panels = BuildQuestPanels(world, *kit.canvas);
    // The sticks come before the children, who look them up when they start.
    const TouchControls touch = BuildTouchControls(world, *kit.canvas);
    touch.interact->gameObject().AddComponent<MobileInteractBinding>().interact = *touch.interact;

    PlayerRigSettings rig;
    rig.position = s.start;
    rig.yaw = s.startYaw;
    rig.indoors = s.indoors;
    kit.rig = BuildPlayerRig(world, rig);

    // After the rig, whose character choice hands the guide its child before the guide's own start draws.
    kit.guide = &MakeGuide(world);

    kit.giver = &BuildQuestGiver(world, s.levelType, {});
    return kit;
}

void BakeLevelNavigation(engine::World& world, void (*configure)(engine::NavMeshBuildSettings&)) {
    auto& navigation = world.System<engine::NavigationSystem>();
    navigation.layerMask &= ~(1u << kCameraCushionLayer);
    if (configure) configure(navigation.settings);
    navigation.BakeNow();
}

}  // namespace filiz
