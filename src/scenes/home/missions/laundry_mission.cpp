// The washing machine in the bathroom's laundry corner runs on cotton at 90°. At the machine the child looks at
// its panel up close and sets it right: the eco programme and 30°, two groups that must both be right before the
// start runs the machine, completes the quest and pays its points, once.
#include <memory>

#include "art/models/home/water_panels.h"
#include "art/palette.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/quests/kitchen_interactable.h"
#include "game/quests/quest_iso.h"
#include "game/water/common/water_prompts.h"
#include "game/water/dishwasher/dishwasher_button_interactable.h"
#include "game/water/dishwasher/dishwasher_camera_controller.h"
#include "game/water/dishwasher/dishwasher_interactable_controller.h"
#include "scenes/common/level_kit.h"
#include "scenes/common/mission_closeup.h"
#include "scenes/common/mission_entry.h"
#include "scenes/home/home_layout.h"
#include "scenes/home/missions/laundry_panel.h"
#include "scenes/home/missions/machine_panel.h"
#include "scenes/home/water_missions.h"

namespace filiz {
namespace {

/// The fixture marks the middle of the machine's door, in front of it; the machine's own origin is the middle of
/// its back on the floor. Metres, in the fixture's frame.
constexpr engine::Vec3 kMachineFromFixture{0, -0.4f, 0.64f};

// The close-up stands a child's arm from the panel, a little above it. The panel keeps clear of the cards: the
// quest card at the top left and the fact card that stays at the top right, of the message at the bottom and, on
// a touch device, of the way button at the right. Metres, in the close-up's frame, which faces out of the panel.
struct Framing {
    float eyeDistance;       ///< metres out from the panel
    engine::Vec3 lookingAt;  ///< the point looked at, from the panel's centre: +x moves the panel right on screen
};
constexpr Framing kView{0.66f, {-0.053f, 0.047f, 0}};
constexpr float kEyeHeight = 0.08f;  ///< metres above the point looked at: the buttons hide little print
// The entry, in the fixture's frame: where a child stands at the machine, at chest height, since the child's
// checker picks the usable thing whose origin is nearest and the hall's closet is just through the wall; and the
// box around it, from the floor up.
constexpr engine::Vec3 kEntryFromFixture{0, 0.55f, -0.75f};  ///< metres
constexpr engine::Vec3 kEntryTrigger{1.1f, 1.4f, 1.1f};
constexpr engine::Vec3 kEntryTriggerAt{0, -0.25f, 0.1f};
constexpr float kFieldOfView = 40;
constexpr float kClosestFieldOfView = 26;
constexpr float kSlide = 0.1f;       ///< metres the view slides to either side
constexpr float kSlideSpeed = 0.2f;  ///< metres per second
constexpr float kZoomSpeed = 12;     ///< degrees per second

std::shared_ptr<const engine::Mesh> Shared(engine::Mesh mesh) {
    return std::make_shared<const engine::Mesh>(std::move(mesh));
}

constexpr const char* kProgrammeIds[kLaundryProgrammeCount] = {"eco", "quick", "cotton"};
constexpr ProgrammeIcon kProgrammeIcons[kLaundryProgrammeCount] = {ProgrammeIcon::Leaf, ProgrammeIcon::Bolt,
                                                                   ProgrammeIcon::Shirt};
constexpr const char* kDegrees[kLaundryTemperatureCount] = {"30", "40", "60", "90"};
// It is found on cotton at 90°, the thirstiest setting; eco at 30° is the right one.
constexpr int kFoundOnProgramme = 2;
constexpr int kFoundOnTemperature = 3;
// The buttons are drawn a little smaller than modelled, so that their names fit between the rows in print large
// enough to read at 1280×720.
constexpr float kButtonScale = 0.85f;

MachinePanelSettings LaundryPanel() {
    MachinePanelSettings s;
    s.name = "Laundry panel";
    s.face = Shared(MakeWashingMachineFace());
    s.faceSize = {0.6f, 0.15f};
    s.faceFront = WashingMachineStartButtonAt().z;
    MachinePanelGroup& programmes = s.groups.emplace_back();
    programmes.name = "Laundry programmes";
    for (int i = 0; i < kLaundryProgrammeCount; ++i) {
        MachinePanelButton& b = programmes.buttons.emplace_back();
        b.name = std::string("Laundry programme ") + kProgrammeIds[i];
        b.mesh = Shared(MakeProgrammeButton(kProgrammeIcons[i]));
        b.at = WashingMachineProgrammeButtonAt(i);
        b.scale = kButtonScale;
        b.radius = 0.028f * kButtonScale;
        b.labelKey = std::string("mission.laundry.") + kProgrammeIds[i];
        b.promptKey = water_prompts::kPanelProgramme;
        b.right = i == 0;
    }
    MachinePanelGroup& temperatures = s.groups.emplace_back();
    temperatures.name = "Laundry temperatures";
    for (int i = 0; i < kLaundryTemperatureCount; ++i) {
        MachinePanelButton& b = temperatures.buttons.emplace_back();
        b.name = std::string("Laundry temperature ") + kDegrees[i];
        b.mesh = Shared(MakeTemperatureButton(i));
        b.at = WashingMachineTemperatureButtonAt(i);
        b.scale = kButtonScale;
        b.radius = 0.022f * kButtonScale;
        b.labelKey = std::string("mission.laundry.t") + kDegrees[i];
        b.promptKey = water_prompts::kPanelTemperature;
        b.right = i == 0;
    }
    MachinePanelButton& start = s.start;
    start.name = "Laundry start";
    start.mesh = Shared(MakeStartButton());
    start.at = WashingMachineStartButtonAt();
    // A little smaller than modelled, so that its name fits on the face below it.
    start.scale = 0.8f;
    start.radius = 0.04f * start.scale;
    start.labelKey = "mission.laundry.start";
    start.promptKey = water_prompts::kPanelStart;
    s.displayAt = {0.08f, 0.025f, s.faceFront};
    s.displaySize = {0.098f, 0.036f};
    s.labelHeight = 0.015f;
    s.labelColour = palette::kInk;  // the washing machine's face is light
    s.layer = kMiniGameLayer;
    return s;
}

void TellTheStory(LaundryPanelStory& story) {
    LaundryPanelStory::GroupWords& programme = story.words[LaundryPanelStory::kProgramme];
    for (const char* id : kProgrammeIds) programme.names.push_back(std::string("mission.laundry.") + id);
    programme.foundOn = kFoundOnProgramme;
    programme.right = 0;
    programme.chosenKey = "mission.laundry.chosen_programme";
    programme.wrongKey = "mission.laundry.wrong_programme";
    programme.keptKey = "mission.laundry.kept_programme";
    programme.notYetKey = "mission.laundry.not_yet_programme";
    programme.hintKey = "mission.laundry.hint_programme";
    LaundryPanelStory::GroupWords& temperature = story.words[LaundryPanelStory::kTemperature];
    for (const char* degrees : kDegrees) temperature.names.push_back(std::string("mission.laundry.t") + degrees);
    temperature.foundOn = kFoundOnTemperature;
    temperature.right = 0;
    temperature.chosenKey = "mission.laundry.chosen_temperature";
    temperature.wrongKey = "mission.laundry.wrong_temperature";
    temperature.keptKey = "mission.laundry.kept_temperature";
    temperature.notYetKey = "mission.laundry.not_yet_temperature";
    temperature.hintKey = "mission.laundry.hint_temperature";
    story.notYetKey = "mission.laundry.not_yet";
    story.hintStartKey = "mission.laundry.hint_start";
    story.runningKey = "mission.laundry.running";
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
    const MachinePanel panel = BuildMachinePanel(world, face.transform(), LaundryPanel());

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
    engine::Camera& camera = *closeUp.camera;
    engine::Transform& eye = camera.transform();
    const Framing framing = kView;
    eye.SetLocalPosition(framing.lookingAt + engine::Vec3(0, kEyeHeight, framing.eyeDistance));
    const engine::Vec3 lookAt = area.transform().TransformPoint(framing.lookingAt);
    eye.LookAt(lookAt);
    auto& hands = camera.gameObject().AddComponent<DishwasherCameraController>();
    hands.cam = camera;
    hands.moveSpeed = kSlideSpeed;
    hands.zoomSpeed = kZoomSpeed;
    hands.minFOV = kClosestFieldOfView;
    hands.maxFOV = kFieldOfView;
    hands.minX = framing.lookingAt.x - kSlide;
    hands.maxX = framing.lookingAt.x + kSlide;
    hands.interactableLayer = 1u << kMiniGameLayer;

    // The rules: the machine's group lists both groups and completes the quest; its score flies from the view.
    DishwasherInteractableController& machine = *panel.machine;
    machine.myQuest = &quest;
    machine._camera = camera;

    auto& story = panel.root->AddComponent<LaundryPanelStory>();
    TellTheStory(story);
    story.display = *panel.display;
    story.machine = machine;
    for (size_t g = 0; g < LaundryPanelStory::kGroups; ++g) story.groups[g] = *panel.groups[g];
    story.closeUp = area;
    story.quest = &quest;
    engine::Ref<LaundryPanelStory> told = story;
    for (size_t g = 0; g < panel.buttons.size(); ++g)
        for (size_t i = 0; i < panel.buttons[g].size(); ++i) {
            const int group = static_cast<int>(g), index = static_cast<int>(i);
            panel.buttons[g][i]->OnPressed.Connect(story, [told, group, index] {
                if (told) told->Chose(group, index);
            });
        }
    panel.start->OnPressed.Connect(story, [told] {
        if (told) told->Started();
    });
    machine.CompletionEvent.Connect(story, [told] {
        if (told) told->Finished();
    });

    // Each visit begins with the whole panel in view.
    engine::Ref<engine::Transform> eyeRef = eye;
    engine::Ref<engine::Camera> cameraRef = camera;
    const engine::Vec3 eyeHome = eye.localPosition();
    closeUp.onEnter.Connect(closeUp, [eyeRef, cameraRef, eyeHome, lookAt] {
        if (eyeRef) {
            eyeRef->SetLocalPosition(eyeHome);
            eyeRef->LookAt(lookAt);
        }
        if (cameraRef) cameraRef->fieldOfView = kFieldOfView;
    });
    engine::Ref<engine::GameObject> areaRef = area;

    // The entry: a place in front of the machine, where the path guide leads, since the fixture's
    // own point is too near the machine for the way on the floor to reach. Its box takes in the child standing
    // there and stays off the wall beside the machine.
    engine::GameObject& spot = world.CreateObject("Laundry corner", &fixture->transform());
    spot.transform().SetLocalPosition(kEntryFromFixture);
    MissionEntrySettings settings;
    settings.triggerSize = kEntryTrigger;
    settings.triggerCenter = kEntryTriggerAt;
    settings.promptKey =
        water_prompts::ForDevice(engine::LocalizedString("mission.laundry.use"), world.input().TouchSupported()).key();
    KitchenInteractable& use = MakeQuestEntry(spot, settings, quest);
    use.OnInteract.Connect(use, [areaRef] {
        if (areaRef && !areaRef->activeSelf()) areaRef->SetActive(true);
    });

    entry.questISO = &quest;
    entry.PathTransform = spot.transform();
    AimPathGuideWhenGiven(entry);
    // Given again after a return, the machine is as the child left it: closed up, the choices kept.
    entry.onQuestGive.Connect(story, [told, areaRef] {
        if (areaRef && areaRef->activeSelf()) areaRef->SetActive(false);
        if (told) told->Show();
    });
}

}  // namespace filiz
