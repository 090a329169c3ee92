#include "scenes/menu/main_menu_scene.h"

#include <cmath>

#include "art/characters/characters.h"
#include "art/models/menu_scenery.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/selectable.h"
#include "game/core/language_manager.h"
#include "game/core/level_type.h"
#include "game/core/sound_controller.h"
#include "game/player/character_selection.h"
#include "game/player/mobile_input.h"
#include "game/player/rotate_characters.h"
#include "scenes/common/corner_plan.h"
#include "scenes/common/first_corner.h"
#include "scenes/menu/menu_interface.h"
#include "scenes/menu/menu_widgets.h"

namespace filiz {

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kFieldOfView = 45;   ///< degrees, vertical
constexpr float kStandDistance = 4;  ///< metres in front of the camera where the children stand
constexpr float kTurnSpeed = 30;     ///< degrees a second that the children turn while the player chooses

/// The camera across the road from the house, drifting slowly; the choice's children stand in front of it on
/// their stands, carried with it, each placed to appear over its button whatever the window's shape.
struct MenuView {
    GameObject* camera = nullptr;
    GameObject* children = nullptr;
    GameObject* boy = nullptr;
    GameObject* girl = nullptr;
};

MenuView BuildView(engine::World& world, const CornerPlan& plan) {
    MenuView view;
    GameObject& eye = world.CreateObject("Main camera");
    eye.tag = "MainCamera";
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = kFieldOfView;
    auto& drift = eye.AddComponent<MenuCameraDrift>();
    drift.centre = plan.gate + Vec3(-7, 3.6f, -12);
    drift.lookAt = plan.gate + Vec3(1.5f, 1.6f, 5);
    drift.Update();
    eye.AddComponent<engine::AudioListener>();
    view.camera = &eye;

    // Interface sounds come from where the player listens.
    GameObject& sounds = world.CreateObject("Interface sounds");
    auto& source = sounds.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.spatialBlend = 0;
    auto& player = sounds.AddComponent<SoundController>();
    player.FollowPoint = eye.transform();
    player.UISounds = source;

    // On a layout 720 high the middle of the screen is 360 units from its edges, and the camera sees
    // tan(fov / 2) × distance metres above and below its axis at that distance.
    const float halfHeight = std::tan(glm::radians(kFieldOfView / 2)) * kStandDistance;
    const float perUnit = halfHeight / 360;
    GameObject& children = world.CreateObject("Display children", &eye.transform());
    children.transform().SetLocalPosition({0, (kCharacterFeet - 360) * perUnit, kStandDistance});
    auto& turn = children.AddComponent<RotateCharacters>();
    turn.Speed = kTurnSpeed;
    static const engine::MeshPtr stand = std::make_shared<engine::Mesh>(MakeMenuStand(3));
    for (CharacterKind kind : {CharacterKind::Girl, CharacterKind::Boy}) {
        const float side = kind == CharacterKind::Girl ? -1.0f : 1.0f;
        GameObject& spot =
            world.CreateObject(kind == CharacterKind::Girl ? "Girl stand" : "Boy stand", &children.transform());
        spot.transform().SetLocalPosition({side * kCharacterSlot * perUnit, -kMenuStandHeight, 0});
        spot.AddComponent<engine::MeshRenderer>(stand);
        GameObject& child = BuildCharacter(world, kind, &spot.transform());
        child.transform().SetLocalPosition({0, kMenuStandHeight, 0});
        // Facing the camera, and a little towards each other, when the choice opens.
        child.transform().SetLocalEulerAngles({0, 180 - side * 20, 0});
        child.tag = "Untagged";
        turn.RotateableObject.push_back(child.transform());
        (kind == CharacterKind::Girl ? view.girl : view.boy) = &child;
    }
    // They stand in front of the world, not in it: a shadow would fall far below them on the road.
    for (engine::MeshRenderer* r : children.GetComponentsInChildren<engine::MeshRenderer>(true)) r->castShadows = false;
    children.SetActive(false);
    view.children = &children;
    return view;
}

/// The rules of the menu on the interface: what each button does and which panel follows which.
void AttachRules(engine::World& world, MenuInterface& ui, const MenuView& view) {
    GameObject& rules = world.CreateObject("Menu rules");
    rules.AddComponent<LanguageManager>();
    if (!world.FindObjectOfType<LevelCommunitionHolder>()) rules.AddComponent<LevelCommunitionHolder>();
    // Touch or desktop: the check shows the nickname's confirm button on touch devices only.
    auto& inputMode = rules.AddComponent<MobileInputChecker>();
    inputMode.NickNameApply = ui.nickNameApply->gameObject();

    engine::Ref<LanguageManager> languages = *rules.GetComponent<LanguageManager>();
    ui.turkish->onClick.Connect(*ui.turkish, [languages] {
        if (languages) languages->ChangeLocale("tr");
    });
    ui.english->onClick.Connect(*ui.english, [languages] {
        if (languages) languages->ChangeLocale("en");
    });

    // The intro leads on to the choice of a child, and the choice to the levels.
    engine::Ref<GameObject> intro = *ui.introPanel;
    engine::Ref<GameObject> choice = *ui.characterPanel;
    ui.introNext->onClick.Connect(*ui.introNext, [intro, choice] {
        if (choice) choice->SetActive(true);
        if (intro) intro->SetActive(false);
    });
    auto& setter = ui.characterPanel->AddComponent<CharacterSelectionSetter>();
    setter.OpenArea = *ui.levelPanel;
    engine::Ref<CharacterSelectionSetter> setterRef = setter;
    ui.chooseBoy->onClick.Connect(*ui.chooseBoy, [setterRef] {
        if (setterRef) setterRef->SetBoy();
    });
    ui.chooseGirl->onClick.Connect(*ui.chooseGirl, [setterRef] {
        if (setterRef) setterRef->SetGirl();
    });
    ui.characterPanel->AddComponent<ShowAlongside>().objects.push_back(*view.children);

    ui.characterPanel->SetActive(false);
    ui.levelPanel->SetActive(false);
    ui.introPanel->SetActive(false);
}

}  // namespace

engine::SceneDefinition MainMenuSceneDefinition(const SceneOptions& options) {
    engine::SceneDefinition def;
    def.name = "MainMenu";
    def.prepare = [](engine::LoadProgress& progress) -> std::shared_ptr<void> {
        auto plan = PlanFirstCorner(1);
        progress.Report(1);
        return plan;
    };
    (void)options;
    def.build = [](engine::World& world, const std::shared_ptr<void>& prepared) {
        const auto& plan = *std::static_pointer_cast<CornerPlan>(prepared);
        BuildFirstCorner(world, plan);
        const MenuView view = BuildView(world, plan);
        MenuInterfaceOptions look;
        look.touch = world.input().TouchSupported();
        look.colorsOfLife = world.catalog().Find("SchoolScene") != nullptr;
        MenuInterface ui = BuildMenuInterface(world, look);
        AttachRules(world, ui, view);
    };
    return def;
}

}  // namespace filiz
