#include "scenes/menu/main_menu_scene.h"

#include <cmath>

#include "art/characters/characters.h"
#include "art/models/menu_scenery.h"
#include "art/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_image.h"
#include "game/accounts/login_input_listener.h"
#include "game/accounts/nick_name_holder.h"
#include "game/core/fps_counter.h"
#include "game/core/language_manager.h"
#include "game/core/level_type.h"
#include "game/core/localization_title_setter.h"
#include "game/core/sound_controller.h"
#include "game/garden/bees/bee_hive_saver.h"
#include "game/menus/button_level_type_sender.h"
#include "game/menus/city_return_button.h"
#include "game/menus/hover_handler.h"
#include "game/menus/hover_menu_controller.h"
#include "game/menus/main_menu_button_controller.h"
#include "game/menus/mission_reset_tool.h"
#include "game/menus/open_selection.h"
#include "game/menus/splash_controller.h"
#include "game/player/character_selection.h"
#include "game/player/mobile_input.h"
#include "game/player/rotate_characters.h"
#include "game/quests/quest_iso.h"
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
// The splash replays at each return to the menu, so it is kept short: 3 fades and 2 holds make 3.9 seconds.
constexpr float kSplashFade = 0.7f;  ///< seconds
constexpr float kSplashHold = 0.9f;  ///< seconds

/// The camera at the garden fence, looking over the garden at the house and drifting slowly; the choice's children
/// stand in front of it on their stands, carried with it, each placed to appear over its button whatever the window's
/// shape.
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
    drift.centre = plan.gate + Vec3(-6, 3.0f, -6.5f);
    drift.lookAt = plan.gate + Vec3(2, 2.2f, 8);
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
    // They stand in front of the world, not in it: a shadow would fall far below them, on the ground.
    for (engine::MeshRenderer* r : children.GetComponentsInChildren<engine::MeshRenderer>(true)) r->castShadows = false;
    children.SetActive(false);
    view.children = &children;
    return view;
}

/// Buttons that run one action of a rule.
template <class Rule, class Action>
void OnClick(engine::Button& button, Rule& rule, Action action) {
    engine::Ref<Rule> target = rule;
    button.onClick.Connect(button, [target, action] {
        if (Rule* r = target.Get()) (r->*action)();
    });
}

/// The rules of the menu on the interface: the splash, the login or the intro, what each button does and which
/// panel follows which.
void AttachRules(engine::World& world, MenuInterface& ui, const MenuView& view) {
    GameObject& rules = world.CreateObject("Menu rules");
    auto& languages = rules.AddComponent<LanguageManager>();
    if (!world.FindObjectOfType<LevelCommunitionHolder>()) rules.AddComponent<LevelCommunitionHolder>();
    // Touch or desktop: the check shows the nickname's confirm button on touch devices only.
    auto& inputMode = rules.AddComponent<MobileInputChecker>();
    inputMode.NickNameApply = ui.nickNameApply->gameObject();
    // The menu holds the run's record as every start screen does; the first one made in the run stays, and
    // this copy then removes itself.
    world.CreateObject("Nickname holder").AddComponent<NickNameHolder>();

    auto& splash = ui.splashCanvas->AddComponent<SplashController>();
    splash.blackImage = *ui.blackImage;
    splash.IntroScreen = *ui.introScreen;
    splash.fadeDuration = kSplashFade;
    splash.waitBeforeReload = kSplashHold;

    auto& selection = rules.AddComponent<OpenSelection>();
    selection.LoginPanel = *ui.loginPanel;
    selection.IntroPanel = *ui.introPanel;

    auto& login = ui.loginPanel->AddComponent<LoginInputListener>();
    login.inputField = *ui.nickNameField;
    login.IntroScene = *ui.introPanel;
    login.titleSetter = *ui.dialogTitle;
    login.WarningArea = *ui.dialog;
    login.ApplyButton = *ui.dialogApply;
    login.CancelButton = *ui.dialogCancel;
    OnClick(*ui.nickNameApply, login, &LoginInputListener::GetInputMobile);

    auto& reset = rules.AddComponent<MissionResetTool>();
    for (std::string_view id : QuestAssets::ShippedQuests()) reset.Quests.push_back(&QuestAssets::Quest(id));
    auto& menu = rules.AddComponent<MainMenuButtonController>();
    menu.reset = reset;
    const std::pair<engine::Button*, LevelType> levels[] = {{ui.water, LevelType::Water_Missions},
                                                            {ui.energy, LevelType::Energy_Revolution},
                                                            {ui.colors, LevelType::Colors_Of_Life}};
    for (auto [button, type] : levels)
        if (button) button->gameObject().AddComponent<ButtonLevelTypeSender>().levelType = type;
    // A new run also forgets the school garden's unfinished layout.
    auto& garden = rules.AddComponent<BeeHiveSaver>();
    OnClick(*ui.restart, garden, &BeeHiveSaver::ResetData);
    OnClick(*ui.restart, menu, &MainMenuButtonController::Restart);
    OnClick(*ui.exit, menu, &MainMenuButtonController::ExitGame);
    // A player who left the city half-way finds the way back into it, and only then.
    if (ui.backToCity) {
        auto& city = rules.AddComponent<CityReturnButton>();
        for (const char* id : {"city.trash", "city.board", "city.compost", "city.zerowaste"})
            city.cityQuests.push_back(&QuestAssets::Quest(id));
        city.button = *ui.backToCity;
    }

    engine::Ref<LanguageManager> languageRef = languages;
    for (auto& [code, button] : ui.languages) {
        button->onClick.Connect(*button, [languageRef, code = code] {
            if (languageRef) languageRef->ChangeLocale(code);
        });
    }

    // The intro leads on to the choice of a child, and the choice to the levels.
    engine::Ref<GameObject> intro = *ui.introPanel;
    engine::Ref<GameObject> choice = *ui.characterPanel;
    ui.introNext->onClick.Connect(*ui.introNext, [intro, choice] {
        if (choice) choice->SetActive(true);
        if (intro) intro->SetActive(false);
    });
    auto& setter = ui.characterPanel->AddComponent<CharacterSelectionSetter>();
    setter.OpenArea = *ui.levelPanel;
    OnClick(*ui.chooseBoy, setter, &CharacterSelectionSetter::SetBoy);
    OnClick(*ui.chooseGirl, setter, &CharacterSelectionSetter::SetGirl);
    ui.characterPanel->AddComponent<ShowAlongside>().objects.push_back(*view.children);

    // Every menu button hovers and clicks, and each card puts its buttons back at rest when it is switched off.
    static const engine::AudioClipPtr click = sounds::Click();
    for (engine::Button* b : ui.hoverButtons) {
        b->gameObject().AddComponent<HoverHandler>();
        b->onClick.Connect(*b, [] {
            if (SoundController* player = SoundController::instance.Get()) player->PlayUIClip(click);
        });
    }
    for (GameObject* panel :
         {ui.loginPanel, ui.dialog, ui.introPanel, ui.characterPanel, ui.levelPanel, ui.languageBar})
        panel->AddComponent<HoverMenuController>();

    ui.characterPanel->SetActive(false);
    ui.levelPanel->SetActive(false);
}

}  // namespace

engine::SceneDefinition MainMenuSceneDefinition(const SceneOptions& options) {
    const bool verbose = options.verbose;
    CornerSceneBuild menu = [verbose](engine::World& world, const CornerPlan& plan, engine::GameObject&) {
        const MenuView view = BuildView(world, plan);
        MenuInterfaceOptions look;
        look.touch = world.input().TouchSupported();
        look.colorsOfLife = world.catalog().Find("SchoolScene") != nullptr;
        MenuInterface ui = BuildMenuInterface(world, look);
        AttachRules(world, ui, view);
        if (verbose) ui.canvas->AddComponent<FPSCounter>().displayMode = FPSCounter::DisplayMode::Overlay;
    };
    return FirstCornerScene("MainMenu", 1, std::move(menu));
}

}  // namespace filiz
