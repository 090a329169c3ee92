// The washing machine in the bathroom's laundry corner runs on cotton at 90°. At the machine the child looks at
// its panel up close and sets it right: the eco programme and 30°, two groups that must both be right before the
// start runs the machine, completes the quest and pays its points, once.
#include <memory>

#include "art/models/home/water_panels.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/quests/kitchen_interactable.h"
#include "game/quests/quest_iso.h"
#include "game/water/common/water_prompts.h"
#include "game/water/dishwasher/dishwasher_camera_controller.h"
#include "game/water/dishwasher/dishwasher_interactable_controller.h"
#include "scenes/common/level_kit.h"
#include "scenes/common/mission_closeup.h"
#include "scenes/common/mission_entry.h"
#include "scenes/home/home_layout.h"
#include "scenes/home/missions/machine_panel.h"
#include "scenes/home/water_missions.h"

namespace filiz {
namespace {

/// The fixture marks the middle of the machine's door, in front of it; the machine's own origin is the middle of
/// its back on the floor. Metres, in the fixture's frame.
constexpr engine::Vec3 kMachineFromFixture{0, -0.4f, 0.64f};

// The close-up stands a child's arm from the panel and a little above it. The panel sits right of the middle and
// a little low, clear of the quest card at the top left, with room for the tags over and under its rows and for
// the prompt at the bottom. Metres and degrees, in the close-up's frame, which faces out of the panel.
struct Framing {
    float eyeDistance;       ///< metres out from the panel
    engine::Vec3 lookingAt;  ///< the point looked at, from the panel's centre
};
constexpr Framing kDesktopView{0.675f, {0.119f, 0.0375f, 0}};
// A touch device keeps its sticks and buttons along the bottom and up the right, so the panel goes up to the top
// right, between the quest card and the way button, a little smaller.
constexpr Framing kTouchView{0.76f, {0.154f, -0.103f, 0}};
constexpr float kEyeHeight = 0.16f;
constexpr float kFieldOfView = 40;
constexpr float kClosestFieldOfView = 26;
constexpr float kSlide = 0.1f;       ///< metres the view slides to either side
constexpr float kSlideSpeed = 0.2f;  ///< metres per second
constexpr float kZoomSpeed = 12;     ///< degrees per second

std::shared_ptr<const engine::Mesh> Shared(engine::Mesh mesh) {
    return std::make_shared<const engine::Mesh>(std::move(mesh));
}

MachinePanelSettings LaundryPanel() {
    static const engine::MeshPtr face = Shared(MakeWashingMachineFace());
    static const engine::MeshPtr start = Shared(MakeStartButton());
    static const engine::MeshPtr programmes[] = {Shared(MakeProgrammeButton(ProgrammeIcon::Leaf)),
                                                 Shared(MakeProgrammeButton(ProgrammeIcon::Bolt)),
                                                 Shared(MakeProgrammeButton(ProgrammeIcon::Shirt))};
    static const engine::MeshPtr temperatures[] = {Shared(MakeTemperatureButton(0)), Shared(MakeTemperatureButton(1)),
                                                   Shared(MakeTemperatureButton(2)), Shared(MakeTemperatureButton(3))};
    MachinePanelSettings s;
    s.name = "Laundry panel";
    s.face = face;

    MachinePanelGroupSettings& programme = s.groups.emplace_back();
    programme.name = "Laundry programmes";
    const char* programmeNames[] = {"eco", "quick", "cotton"};
    for (int i = 0; i < kLaundryProgrammeCount; ++i) {
        const std::string id = programmeNames[i];
        programme.buttons.push_back({.name = "Laundry programme " + id,
                                     .mesh = programmes[i],
                                     .at = WashingMachineProgrammeButtonAt(i),
                                     .radius = 0.028f,
                                     .labelKey = "mission.laundry." + id,
                                     .shortKey = {},
                                     .right = i == 0});
    }
    programme.initial = 2;  // it comes set to cotton, the longest and thirstiest
    programme.tagWidth = 106;
    programme.promptKey = water_prompts::kPanelProgramme;
    programme.keptKey = "mission.laundry.kept_programme";
    programme.stillWrongKey = "mission.laundry.not_yet_programme";

    MachinePanelGroupSettings& temperature = s.groups.emplace_back();
    temperature.name = "Laundry temperatures";
    const char* degrees[] = {"30", "40", "60", "90"};
    for (int i = 0; i < kLaundryTemperatureCount; ++i) {
        const std::string id = degrees[i];
        temperature.buttons.push_back({.name = "Laundry temperature " + id,
                                       .mesh = temperatures[i],
                                       .at = WashingMachineTemperatureButtonAt(i),
                                       .radius = 0.022f,
                                       .labelKey = "mission.laundry.t" + id,
                                       .shortKey = {},
                                       .right = i == 0});
    }
    temperature.initial = 3;  // and at 90°
    temperature.tagsBelow = true;
    temperature.tagWidth = 84;
    temperature.promptKey = water_prompts::kPanelTemperature;
    temperature.keptKey = "mission.laundry.kept_temperature";
    temperature.stillWrongKey = "mission.laundry.not_yet_temperature";

    s.startMesh = start;
    s.startAt = WashingMachineStartButtonAt();
    s.startRadius = 0.04f;
    s.startLabelKey = "mission.laundry.start";
    s.startPromptKey = water_prompts::kPanelStart;
    s.allWrongKey = "mission.laundry.not_yet";
    s.runningKey = "mission.laundry.running";
    s.displayAt = {0.08f, 0.025f, -0.034f};  // just in front of the display's glass
    s.displaySize = {0.098f, 0.04f};
    s.layer = kMiniGameLayer;
    s.pressTravel = kPanelButtonTravel;
    return s;
}

}  // namespace

void BuildLaundryMission(HomeMissionContext& context, QuestData& entry) {
    engine::World& world = context.world;
    engine::GameObject* fixture = context.home.washingMachine;
    if (!fixture || !context.kit.canvas) return;
    QuestISO& quest = QuestAssets::Quest("home.laundry");

    // The panel on the machine, seen in the room too.
    engine::GameObject& face = world.CreateObject("Laundry machine face", &fixture->transform());
    face.transform().SetLocalPosition(kMachineFromFixture + WashingMachineFaceAt());
    MachinePanel& panel = BuildMachinePanel(world, face, *context.kit.canvas, quest, LaundryPanel());

    // The close-up: its frame faces out of the panel, so that the camera's right runs along the frame's -x, the
    // way the slide's limits are written.
    MissionCloseUpSettings view;
    view.name = "Laundry close-up";
    view.fieldOfView = kFieldOfView;
    view.controlsKey = "mission.laundry.controls";
    view.playArea = true;
    MissionCloseUp& closeUp = BuildMissionCloseUp(world, context.kit.rig, context.kit.guide, *context.kit.canvas, view);
    engine::GameObject& area = closeUp.gameObject();
    const engine::Transform& panelFrame = face.transform();
    area.transform().SetPositionAndRotation(panelFrame.position(),
                                            panelFrame.rotation() * engine::EulerToQuat({0, 180, 0}));
    engine::GameObject& eye = closeUp.camera->gameObject();
    const Framing framing = world.input().TouchSupported() ? kTouchView : kDesktopView;
    eye.transform().SetLocalPosition(framing.lookingAt + engine::Vec3(0, kEyeHeight, framing.eyeDistance));
    const engine::Vec3 lookAt = area.transform().TransformPoint(framing.lookingAt);
    eye.transform().LookAt(lookAt);
    auto& hands = eye.AddComponent<DishwasherCameraController>();
    hands.cam = *closeUp.camera;
    hands.moveSpeed = kSlideSpeed;
    hands.zoomSpeed = kZoomSpeed;
    hands.minFOV = kClosestFieldOfView;
    hands.maxFOV = kFieldOfView;
    hands.minX = framing.lookingAt.x - kSlide;
    hands.maxX = framing.lookingAt.x + kSlide;
    hands.interactableLayer = 1u << kMiniGameLayer;

    engine::Ref<MachinePanel> panelRef = panel;
    engine::Ref<engine::GameObject> areaRef = area;
    engine::Ref<engine::Transform> eyeRef = eye.transform();
    engine::Ref<engine::Camera> cameraRef = *closeUp.camera;
    const engine::Vec3 eyeHome = eye.transform().localPosition();
    closeUp.onEnter.Connect(closeUp, [panelRef, eyeRef, cameraRef, eyeHome, lookAt] {
        // Each visit begins with the whole panel in view.
        if (eyeRef) {
            eyeRef->SetLocalPosition(eyeHome);
            eyeRef->LookAt(lookAt);
        }
        if (cameraRef) cameraRef->fieldOfView = kFieldOfView;
        if (panelRef) panelRef->SetTagsShown(true);
    });
    closeUp.onLeave.Connect(closeUp, [panelRef] {
        if (panelRef) panelRef->SetTagsShown(false);
    });
    // Once the child has seen the machine start, the close-up gives back the child.
    panel.onRunShown.Connect(closeUp, [areaRef] {
        if (areaRef && areaRef->activeSelf()) areaRef->SetActive(false);
    });

    // The entry: the floor in front of the machine, answering only while the quest runs. It reaches well into the
    // room and round towards the basket, where the child comes from, so that a child who stops at its edge is still
    // in it; it stays off the wall behind the machine's left side.
    MissionEntrySettings settings;
    settings.triggerSize = {1.2f, 1.2f, 1.2f};
    settings.triggerCenter = {-0.2f, 0.3f, -0.6f};
    settings.promptKey = "mission.laundry.use";
    KitchenInteractable& use = MakeQuestEntry(*fixture, settings, quest);
    use.OnInteract.Connect(use, [areaRef] {
        if (areaRef && !areaRef->activeSelf()) areaRef->SetActive(true);
    });

    entry.questISO = &quest;
    entry.PathTransform = fixture->transform();
    AimPathGuideWhenGiven(entry);
    // Given again after a return, the machine is as the child left it: closed up, the choices kept.
    entry.onQuestGive.Connect(panel, [panelRef, areaRef] {
        if (areaRef && areaRef->activeSelf()) areaRef->SetActive(false);
        if (panelRef) panelRef->ShowChosen();
    });
}

}  // namespace filiz
