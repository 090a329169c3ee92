// The dish-washer in the kitchen is set to its intensive programme, which wastes water. At it, the child opens a
// close-up of its panel: the programmes eco, quick and intensive and the start button, with their names printed
// under them and the programme the machine is on in its display. A and D slide the view along the panel and W and
// S zoom; a click (or a tap) presses a button. Eco, then start, runs the machine: 20 points, the fact behind it,
// and a moment later the child is given back. A start before eco, or another programme, is answered by a short
// message, and nothing is lost.
#include <algorithm>
#include <memory>
#include <string>

#include "art/models/home/water_panels.h"
#include "engine/locale/localization.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/ui_controller.h"
#include "game/quests/kitchen_interactable.h"
#include "game/quests/quest_iso.h"
#include "game/water/common/water_prompts.h"
#include "game/water/dishwasher/dishwasher_button_interactable.h"
#include "game/water/dishwasher/dishwasher_camera_controller.h"
#include "game/water/dishwasher/dishwasher_interactable_controller.h"
#include "scenes/common/level_kit.h"
#include "scenes/common/mission_closeup.h"
#include "scenes/common/mission_entry.h"
#include "scenes/common/mission_tip_arrow.h"
#include "scenes/home/home_layout.h"
#include "scenes/home/missions/machine_panel.h"
#include "scenes/home/water_missions.h"

namespace filiz {
namespace {

// Where the close-up looks from: straight at the panel, near enough that the printed names read at 1280×720, far
// enough that the whole panel is in view. At the widest view its middle is a little above the panel, so that the
// panel and the arrow over it sit below the quest card, in the free band of the screen; closing in, the view
// comes down to the panel's middle, so that the panel grows clear of the lines at the bottom.
constexpr engine::Vec3 kEyeFromPanel{0, 0.06f, -0.43f};  ///< metres, in the panel's frame, at the widest view
constexpr float kFieldOfView = 50;                       ///< degrees, vertical: the whole panel
// A touch device keeps its way and pause buttons on screen at the right: the view there is a little wider and
// stands towards the start button, so that the start shows left of them.
constexpr float kTouchFieldOfView = 53;   ///< degrees
constexpr float kTouchViewAlong = 0.06f;  ///< metres along the panel, towards the start
// Closest zoom: the names twice as large, and the panel still in view below the middle.
constexpr float kNearestFieldOfView = 30;  ///< degrees
constexpr float kZoomSpeed = 16;           ///< degrees per second
constexpr float kSlide = 0.11f;            ///< metres to either side of the middle
constexpr float kSlideSpeed = 0.22f;       ///< metres per second
// The entry, in the panel's frame: a little out from the face at a child's chest height, and the box the child
// reaches from in front of the machine.
constexpr engine::Vec3 kEntryFromPanel{0.1f, 0.07f, -0.5f};  ///< metres; a little off the sink's side
constexpr engine::Vec3 kEntryTrigger{1.0f, 1.2f, 1.0f};
constexpr engine::Vec3 kEntryTriggerAt{0, -0.2f, -0.1f};
// After a wrong press a small arrow over the eco button shows the way; it is the rooms' tip arrow, made small.
constexpr float kArrowScale = 0.07f;
constexpr float kArrowAbove = 0.048f;  ///< metres from the button's centre up to the arrow's tip

enum Programme { kEco, kQuick, kIntensive, kProgrammes };
constexpr const char* kProgrammeKeys[kProgrammes] = {"mission.dishwasher.eco", "mission.dishwasher.quick",
                                                     "mission.dishwasher.intensive"};
constexpr const char* kProgrammeNames[kProgrammes] = {"Dish-washer eco", "Dish-washer quick", "Dish-washer intensive"};
constexpr ProgrammeIcon kProgrammeIcons[kProgrammes] = {ProgrammeIcon::Leaf, ProgrammeIcon::Bolt, ProgrammeIcon::Pot};
// The machine is found on the wasteful programme.
constexpr Programme kFoundOn = kIntensive;

std::string Words(const char* key) {
    return engine::LocalizedString(key).GetLocalizedString();
}

void Say(const char* key) {
    if (UIController* ui = UIController::Instance.Get()) ui->ForceShowMessage(Words(key));
}

/// What the panel says back: the display shows the programme the machine is on, a wrong choice or an early start
/// gets a short message, and a start on eco runs the machine and gives back the child a moment later.
class DishWasherPanelStory : public engine::Component {
public:
    float leaveDelay = 2.5f;  ///< seconds the running machine is shown before the child is given back
    engine::Ref<engine::Text> display;
    engine::Ref<DishwasherInteractableController> machine;
    engine::Ref<DishwasherInteractableController> programmes;
    engine::Ref<engine::GameObject> closeUp;
    engine::Ref<MissionTipArrow> arrow;  ///< over the eco button
    /// Leaves with the running machine: the child's checker takes the nearest usable thing, and the sink's
    /// mission comes next door.
    engine::Ref<engine::GameObject> entry;
    QuestISO* quest = nullptr;

    void Chose(Programme programme) {
        if (Running()) return;
        if (programme != kEco) ++wrongPresses_;
        // A wrong choice after eco leaves the machine on eco.
        const bool onEco = programmes && programmes->IsEverytingTrue;
        if (programme == kEco) {
            Say("mission.dishwasher.eco_chosen");
        } else {
            Say(onEco ? "mission.dishwasher.eco_kept" : "mission.dishwasher.wasteful");
        }
        Show();
    }
    /// Opening the close-up says what the display shows, in place of the entry's prompt.
    void Entered() {
        if (Running()) return;
        Say(programmes && programmes->IsEverytingTrue ? "mission.dishwasher.eco_chosen" : "mission.dishwasher.found");
    }
    void Started() {
        if (Running()) return;
        ++wrongPresses_;
        Say("mission.dishwasher.choose_eco");
        Show();
    }
    void Finished() {
        if (entry) entry->SetActive(false);
        Show();
        Say("mission.dishwasher.running");
        StartRoutine(GiveBackSoon());
    }
    /// The display as the rules have it, and the arrow to eco while a wrong press has not been put right.
    void Show() {
        const bool onEco = programmes && programmes->IsEverytingTrue;
        if (arrow) {
            if (!onEco && !Running() && wrongPresses_ > 0) {
                if (!arrow->IsShowing()) arrow->GiveTip();
            } else {
                arrow->CancelTip();
            }
        }
        if (!display) return;
        if (Running()) {
            display->text = "▶ " + Words(kProgrammeKeys[kEco]);
        } else if (onEco) {
            display->text = "🍃 " + Words(kProgrammeKeys[kEco]);
        } else {
            display->text = Words(kProgrammeKeys[kFoundOn]);
        }
    }

    void Start() override { Show(); }

private:
    [[nodiscard]] bool Running() const { return (machine && machine->IsCompleted()) || (quest && quest->isCompleted); }

    engine::Routine GiveBackSoon() {
        co_await engine::Seconds(leaveDelay);
        if (closeUp) closeUp->SetActive(false);
    }

    int wrongPresses_ = 0;
};

/// Raises the close-up's eye with its field of view, from the panel's middle at the closest view to `lift` above
/// it at the widest, looking straight on all the while.
class PanelViewLift : public engine::Component {
public:
    float lift = kEyeFromPanel.y;  ///< metres at the widest view
    engine::Ref<engine::Camera> eye;
    engine::Ref<DishwasherCameraController> zoom;

    void LateUpdate() override {
        if (!eye || !zoom || zoom->maxFOV <= zoom->minFOV) return;
        const float open = std::clamp((eye->fieldOfView - zoom->minFOV) / (zoom->maxFOV - zoom->minFOV), 0.0f, 1.0f);
        engine::Transform& t = eye->transform();
        engine::Vec3 at = t.localPosition();
        at.y = middle + lift * open;
        t.SetLocalPosition(at);
    }
    void Start() override {
        if (eye) middle = eye->transform().localPosition().y - lift;
    }

private:
    float middle = 0;  ///< the eye's local height level with the panel's middle
};

MachinePanelSettings DishWasherPanel() {
    MachinePanelSettings settings;
    settings.name = "Dish-washer panel";
    settings.face = std::make_shared<const engine::Mesh>(MakeDishWasherFace());
    settings.faceSize = {0.58f, 0.1f};
    settings.faceFront = DishWasherProgrammeButtonAt(0).z;
    MachinePanelGroup& group = settings.groups.emplace_back();
    group.name = "Dish-washer programmes";
    for (int i = 0; i < kProgrammes; ++i) {
        MachinePanelButton& b = group.buttons.emplace_back();
        b.name = kProgrammeNames[i];
        b.mesh = std::make_shared<const engine::Mesh>(MakeProgrammeButton(kProgrammeIcons[i]));
        b.at = DishWasherProgrammeButtonAt(i);
        b.radius = 0.028f;
        b.labelKey = kProgrammeKeys[i];
        b.promptKey = water_prompts::kPanelProgramme;
        b.right = i == kEco;
    }
    MachinePanelButton& start = settings.start;
    start.name = "Dish-washer start";
    start.mesh = std::make_shared<const engine::Mesh>(MakeStartButton());
    start.at = DishWasherStartButtonAt();
    // The start is drawn a little smaller, so that its name fits on the face below it.
    start.scale = 0.78f;
    start.radius = 0.04f * start.scale;
    start.labelKey = "mission.dishwasher.start";
    start.promptKey = water_prompts::kPanelStart;
    settings.displayAt = {0.08f, 0, settings.faceFront};
    settings.displaySize = {0.088f, 0.038f};
    settings.labelHeight = 0.012f;
    settings.layer = kMiniGameLayer;
    return settings;
}

}  // namespace

void BuildDishWasherMission(HomeMissionContext& context, QuestData& entry) {
    engine::World& world = context.world;
    engine::GameObject* fixture = context.home.dishWasher;
    if (!fixture || !context.kit.canvas) return;
    QuestISO& quest = QuestAssets::Quest("home.dishwasher");
    engine::Transform& panelFrame = fixture->transform();
    const bool touch = world.input().TouchSupported();

    // The panel with its buttons takes the place of the plain one modelled with the kitchen.
    if (auto* plain = fixture->GetComponent<engine::MeshRenderer>()) plain->SetEnabled(false);
    MachinePanel panel = BuildMachinePanel(world, panelFrame, DishWasherPanel());

    // The close-up looks at the panel's face. Its frame is turned to face the panel's front, so that the view's
    // right runs along the frame's -x, which is how the camera's slide limits are meant.
    const float fieldOfView = touch ? kTouchFieldOfView : kFieldOfView;
    const engine::Vec3 eyeAt = kEyeFromPanel + engine::Vec3(touch ? kTouchViewAlong : 0, 0, 0);
    MissionCloseUpSettings view;
    view.name = "Dish-washer close-up";
    view.fieldOfView = fieldOfView;
    view.controlsKey = "mission.dishwasher.controls";
    view.playArea = true;
    MissionCloseUp& closeUp = BuildMissionCloseUp(world, context.kit.rig, context.kit.guide, *context.kit.canvas, view);
    closeUp.gameObject().transform().SetPositionAndRotation(panelFrame.position(),
                                                            panelFrame.rotation() * engine::EulerToQuat({0, 180, 0}));
    engine::Camera& camera = *closeUp.camera;
    engine::Transform& eye = camera.transform();
    eye.SetPosition(panelFrame.TransformPoint(eyeAt));
    eye.LookAt(panelFrame.TransformPoint(eyeAt + engine::Vec3(0, 0, 1)));
    auto& slide = camera.gameObject().AddComponent<DishwasherCameraController>();
    slide.cam = camera;
    slide.interactableLayer = 1u << kMiniGameLayer;
    slide.moveSpeed = kSlideSpeed;
    slide.minX = eye.localPosition().x - kSlide;
    slide.maxX = eye.localPosition().x + kSlide;
    slide.zoomSpeed = kZoomSpeed;
    slide.minFOV = kNearestFieldOfView;
    slide.maxFOV = fieldOfView;
    auto& lift = camera.gameObject().AddComponent<PanelViewLift>();
    lift.eye = camera;
    lift.zoom = slide;

    // The rules: the machine's group completes the quest, its score flies from the close-up's view.
    DishwasherInteractableController& machine = *panel.machine;
    machine.myQuest = &quest;
    machine._camera = camera;

    auto& story = panel.root->AddComponent<DishWasherPanelStory>();
    story.display = *panel.display;
    story.machine = machine;
    story.programmes = *panel.groups.front();
    story.closeUp = closeUp.gameObject();
    story.quest = &quest;
    engine::Transform& eco = panel.buttons.front()[kEco]->transform();
    MissionTipArrow& arrow = BuildMissionTipArrow(world, eco.TransformPoint({0, 0, -0.012f}), kArrowAbove);
    arrow.transform().SetParent(&panel.root->transform());
    arrow.arrow->transform().SetLocalScale(engine::Vec3(kArrowScale));
    arrow.bobHeight = 0.012f;
    story.arrow = arrow;
    engine::Ref<DishWasherPanelStory> told = story;
    for (int i = 0; i < kProgrammes; ++i) {
        const auto programme = static_cast<Programme>(i);
        panel.buttons.front()[static_cast<size_t>(i)]->OnPressed.Connect(story, [told, programme] {
            if (told) told->Chose(programme);
        });
    }
    panel.start->OnPressed.Connect(story, [told] {
        if (told) told->Started();
    });
    closeUp.onEnter.Connect(story, [told] {
        if (told) told->Entered();
    });
    machine.CompletionEvent.Connect(story, [told] {
        if (told) told->Finished();
    });

    // The entry: in front of the panel at a child's chest height, since the child's checker picks the usable
    // thing whose origin is nearest, and the kitchen's drawers are near; its box reaches out to where the child
    // stands.
    engine::GameObject& door = world.CreateObject("Dish-washer", &context.home.root->transform());
    door.transform().SetPositionAndRotation(panelFrame.TransformPoint(kEntryFromPanel), panelFrame.rotation());
    MissionEntrySettings reach;
    reach.triggerSize = kEntryTrigger;
    reach.triggerCenter = kEntryTriggerAt;
    reach.promptKey = touch ? "mission.dishwasher.use.touch" : "mission.dishwasher.use";
    KitchenInteractable& use = MakeQuestEntry(door, reach, quest);
    engine::Ref<engine::GameObject> area = closeUp.gameObject();
    use.OnInteract.Connect(use, [area] {
        if (area) area->SetActive(true);
    });

    // The entry is there only while the quest runs: shown when it is given, gone with the running machine.
    story.entry = door;
    door.SetActive(quest.isActive && !quest.isCompleted);
    entry.questObject = door;
    entry.questISO = &quest;
    entry.PathTransform = door.transform();
    AimPathGuideWhenGiven(entry);
    // Given again after a return, the panel shows what the rules hold and the close-up waits to be opened.
    entry.onQuestGive.Connect(story, [told, area] {
        if (area && area->activeSelf()) area->SetActive(false);
        if (told) told->Show();
    });
}

}  // namespace filiz
