#include "scenes/common/level_kit.h"

#include "art/path_ribbon.h"
#include "engine/navigation/navigation_system.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/world.h"
#include "game/player/character_selection.h"
#include "game/player/path_controller.h"
#include "game/player/player_interactable_checker.h"
#include "game/player/v_third_person_camera.h"
#include "game/quests/quest_giver.h"
#include "scenes/common/hud.h"

namespace filiz {

namespace {

void AddChecker(engine::World& world, engine::GameObject& character, bool indoors) {
    engine::GameObject& chest = world.CreateObject("Detection centre", &character.transform());
    chest.transform().SetLocalPosition({0, 0.9f, 0.35f});
    auto& checker = character.AddComponent<PlayerInteractableChecker>();
    checker.detectionCenter = chest.transform();
    checker.detectionRadius = indoors ? kIndoorDetectionRadius : kOutdoorDetectionRadius;
    checker.interactableLayer = 1u << kInteractableLayer;
}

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
    kit.panels = BuildQuestPanels(world, *kit.canvas);

    PlayerRigSettings rig;
    rig.position = s.start;
    rig.yaw = s.startYaw;
    rig.indoors = s.indoors;
    kit.rig = BuildPlayerRig(world, rig);
    for (engine::GameObject* child : {kit.rig.boy, kit.rig.girl}) AddChecker(world, *child, s.indoors);

    engine::GameObject& choice = world.CreateObject("Character choice");
    auto& getter = choice.AddComponent<CharacterSelectionGetter>();
    getter.Boy = *kit.rig.boy;
    getter.Girl = *kit.rig.girl;
    getter.cam = kit.rig.followCamera;
    // After the choice, whose start hands the guide its character before the guide's own start draws.
    kit.guide = &MakeGuide(world);

    world.CreateObject("Level").AddComponent<LevelCommunitionHolder>();
    engine::GameObject& quests = world.CreateObject("Quest giver");
    auto& giver = quests.AddComponent<QuestGiver>();
    giver.levelType = s.levelType;
    kit.giver = &giver;

    return kit;
}

}  // namespace filiz
