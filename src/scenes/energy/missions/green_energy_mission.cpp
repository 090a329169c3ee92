// Green energy on the hill. Engineer Ece waits at the foot of the hill; up on it the solar field's panels lie on
// the grass under their frames, and the wind turbine stands half sunk and still. At her the child listens to her talk
// about energy that never runs out, written out line by line (Space or a tap goes on), and then answers her question in
// a view of the hill. A wrong answer says why; the right one closes the card, the camera turns to the field, the panels
// rise onto their frames, the turbine rises into place and turns, and a few seconds later the school garden loads.
#include "scenes/energy/missions/green_energy_mission.h"

#include <algorithm>
#include <memory>
#include <string>

#include "art/animation/panel_motion.h"
#include "art/characters/engineer.h"
#include "art/models/town/energy_machines.h"
#include "art/palette.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/ui_controller.h"
#include "game/core/world_controller.h"
#include "game/energy/green/green_energy_texts.h"
#include "game/energy/green/panel_controller_energy_quest.h"
#include "game/energy/green/quest_controller_green_energy.h"
#include "game/energy/green/solar_panel_placement.h"
#include "game/energy/green/wind_turbune_anim.h"
#include "game/player/interactable.h"
#include "game/player/mobile_input.h"
#include "game/quests/answer_marker.h"
#include "game/quests/npc_interactable.h"
#include "game/quests/npc_talk_controller.h"
#include "game/quests/quest_iso.h"
#include "game/water/common/water_prompts.h"
#include "scenes/common/dialogue_panel.h"
#include "scenes/common/level_kit.h"
#include "scenes/common/mission_closeup.h"
#include "scenes/common/mission_entry.h"
#include "scenes/energy/energy_missions.h"
#include "scenes/energy/town_layout.h"

namespace filiz {

using engine::GameObject;
using engine::Vec3;
namespace texts = green_energy_texts;

namespace {

/// Metres the turbine stands sunk into the hill until the right answer raises it.
constexpr float kTurbineSunk = 3.0f;
/// Metres: a panel's back lying on the ground, above the frame's feet.
constexpr float kPanelLow = 0.14f;
/// The talk's trigger, in the engineer's frame (she faces its -z): in front of her, where the path arrives.
const Vec3 kTalkAt{0, 0, -1.2f};
const Vec3 kTalkSize{2.4f, 1.8f, 2.0f};
const Vec3 kTalkCentre{0, 0.9f, 0};
// The question's view, in the engineer's frame (she faces its -z): from before her and to her left, over the road,
// looking past her up the hill to the field and the turbine, so that she stands at the left of the picture and
// the card at the right has the hill behind it.
const Vec3 kQuestionEye{3.2f, 2.3f, -5.2f};
const Vec3 kQuestionAt{4.0f, 3.0f, 12.0f};
/// Where she waits: on the east street's pavement before the hill's path, with the field and the turbine up on the
/// hill behind her. By the field itself she would be half a minute's walk from the school; here, twenty seconds.
constexpr float kWaitsAtX = 42.0f;
constexpr float kWaitsAtZ = 5.3f;
// The closing view, from the field's middle: up on the hill's side before the field and to its left, looking past
// the field to the turbine, both whole in the picture.
const Vec3 kFieldEye{-28.0f, 9.0f, -22.0f};
const Vec3 kFieldAt{2.0f, 8.0f, 3.0f};
constexpr float kFieldOfView = 50;  ///< degrees, vertical
constexpr float kSwapDelay = GreenEnergyMission::kMachinesAfter;
constexpr const char* kSpeaker = "👷‍♀️";
constexpr const char* kControlsKey = "mission.green.controls";
constexpr const char* kDoneKey = "mission.green.done";

bool TouchMode(engine::World& world) {
    return world.input().TouchSupported() || StoredMobileMode();
}

GameObject* ChildNamed(GameObject& parent, const std::string& name) {
    engine::Transform* t = parent.transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}

/// Engineer Ece's question: the wind and the sun are right; coal and oil run out.
MissionQuestion GreenQuestion() {
    return {texts::kQuestion,
            {{texts::kWrongAnswers[0], false}, {texts::kRightAnswer, true}, {texts::kWrongAnswers[1], false}}};
}

}  // namespace

void PanelTilt::Place(bool raised) {
    for (const engine::Ref<engine::Transform>& panel : panels) {
        if (!panel) continue;
        Vec3 p = panel->localPosition();
        p.y = raised ? seatY : lowY;
        panel->SetLocalPosition(p);
    }
    LateUpdate();
}

void PanelTilt::LateUpdate() {
    const float span = seatY - lowY;
    for (const engine::Ref<engine::Transform>& panel : panels) {
        if (!panel) continue;
        const float up = span != 0 ? std::clamp((panel->localPosition().y - lowY) / span, 0.0f, 1.0f) : 1.0f;
        panel->SetLocalEulerAngles({tiltDegrees * up, 0, 0});
    }
}

bool GreenEnergyMission::Running() const {
    return quest && quest->isActive && !quest->isCompleted;
}

void GreenEnergyMission::Start() {
    // Back in a town whose engineer has had her answer: the field stands and the turbine turns.
    if (!quest || !quest->isCompleted) return;
    if (field) field->Place(true);
    if (WindTurbuneAnim* spin = turbine.Get()) {
        if (spin->PlacementPos) spin->transform().SetPosition(spin->PlacementPos->position());
        spin->SetEnabled(true);
    }
}

void GreenEnergyMission::SetUp() {
    if (WorldController* clock = WorldController::Instance.Get()) clock->ForceDay();
    if (quest && quest->isCompleted) return;
    if (MissionCloseUp* view = closeUp.Get(); view && view->gameObject().activeSelf())
        view->gameObject().SetActive(false);
    if (NPC_Interactable* entry = talk.Get()) entry->Interactable = true;
    ResetAnswers(card);
}

void GreenEnergyMission::TalkStarted() {
    if (engineer) engineer->SetBool(engineer_params::kIsTalking, true);
}

void GreenEnergyMission::TalkEnded() {
    if (engineer) engineer->SetBool(engineer_params::kIsTalking, false);
    // After her last line, her question, in its view; unless it has been answered already.
    if (!Running() || finishing_) return;
    if (MissionCloseUp* view = closeUp.Get()) view->gameObject().SetActive(true);
}

void GreenEnergyMission::Entered() {
    if (question) question->SetActive(true);
    ResetAnswers(card);
    if (panel) panel->OpenPanel();
}

void GreenEnergyMission::Left() {
    if (finishing_) return;
    // Left half-way: she answers again, from the start of her talk.
    if (panel) panel->ClosePanel();
    if (question) question->SetActive(false);
    if (NPC_Interactable* entry = talk.Get()) entry->Interactable = true;
}

void GreenEnergyMission::Answered(IsAnswerTrue& chosen) {
    if (!quiz || finishing_) return;
    if (!chosen.isTrue) MarkWrongAnswer(card, chosen);
    quiz->AmITrue(chosen);
}

void GreenEnergyMission::Finish() {
    if (finishing_) return;
    finishing_ = true;
    MarkRightAnswer(card);
    // The closing steps run in the view: no way out of it while they do.
    if (MissionCloseUp* view = closeUp.Get()) {
        view->escapeLeaves = false;
        if (view->backButton) view->backButton->gameObject().SetActive(false);
        // Nothing is left to click or to leave by: the line of controls goes with the card.
        if (view->controlsHint) view->controlsHint->SetActive(false);
    }
    if (quiz) {
        quiz->SetQuestDone();
        quiz->SetAnimatorCloseAndWait(kSwapDelay);
    }
    StartRoutine(Closing());
}

engine::Routine GreenEnergyMission::Closing() {
    co_await engine::Seconds(kCloseCardAfter);
    if (panel) panel->ClosePanel();
    if (UIController* messages = UIController::Instance.Get())
        messages->ForceShowMessage(engine::LocalizedString(kDoneKey).GetLocalizedString());
    // The camera turns from the engineer to the field, eased in and out, and the turbine starts on the way.
    MissionCloseUp* view = closeUp.Get();
    engine::Camera* camera = view ? view->camera.Get() : nullptr;
    const Vec3 fromAt = camera ? camera->transform().position() : fieldViewFrom;
    const engine::Quat fromTurn = camera ? camera->transform().rotation() : engine::Quat(1, 0, 0, 0);
    const engine::Quat toTurn = engine::LookRotation(glm::normalize(fieldViewAt - fieldViewFrom));
    float elapsed = 0;
    bool machines = false;
    while (elapsed < kGlideSeconds || !machines) {
        elapsed += world().time().deltaTime;
        const float t = std::clamp(elapsed / kGlideSeconds, 0.0f, 1.0f);
        const float eased = t * t * (3 - 2 * t);
        if (engine::Camera* eye = view ? view->camera.Get() : nullptr)
            eye->transform().SetPositionAndRotation(glm::mix(fromAt, fieldViewFrom, eased),
                                                    glm::slerp(fromTurn, toTurn, eased));
        if (!machines && kCloseCardAfter + elapsed >= kMachinesAfter) {
            machines = true;
            if (WindTurbuneAnim* spin = turbine.Get()) spin->SetEnabled(true);
        }
        co_await engine::NextFrame();
    }
    // The field is rising by now: five seconds from here, the school garden.
    if (SolarPanelPlacement* rising = placement.Get(); rising && rising->gameObject().activeInHierarchy())
        rising->GoNextSceneAfterDelay();
}

void BuildGreenEnergyMission(EnergyMissionContext& context, QuestData& entry) {
    engine::World& world = context.world;
    const TownObjects& town = context.town;
    LevelKit& kit = context.kit;
    const TownBuildings& buildings = context.plan.buildings;
    if (!town.engineer || !town.turbine || !town.solarField || !kit.canvas || !buildings.solarPanel) return;
    GameObject* figure = ChildNamed(*town.engineer, "Engineer");
    GameObject* rotor = ChildNamed(*town.turbine, "Rotor");
    if (!figure || !rotor) return;
    QuestISO& quest = QuestAssets::Quest("energy.green");
    const bool touch = TouchMode(world);
    GameObject& engineer = *town.engineer;
    engineer.transform().SetPosition({kWaitsAtX, context.plan.GroundHeight(kWaitsAtX, kWaitsAtZ), kWaitsAtZ});
    const engine::Transform& frame = engineer.transform();
    const auto toWorld = [&frame](Vec3 local) { return frame.TransformPoint(local); };

    GameObject& root = world.CreateObject("Green energy mission", &engineer.transform());
    auto& mission = root.AddComponent<GreenEnergyMission>();
    mission.quest = &quest;
    mission.engineer = figure->GetComponent<engine::Animator>();
    const Vec3 fieldMiddle = town.solarField->transform().position();
    mission.fieldViewFrom = fieldMiddle + kFieldEye;
    mission.fieldViewAt = fieldMiddle + kFieldAt;

    // The talk: her lines on the dialogue panel, started by the prompt in front of her while the quest runs.
    auto& talk = engineer.AddComponent<NPCTalkController>();
    for (const char* line : texts::kLines) talk.dialogueLines.emplace_back(line);
    const DialoguePanel dialogue = BuildDialoguePanel(world, *kit.canvas);
    dialogue.speaker->text = kSpeaker;
    ConnectDialogue(talk, dialogue);
    GameObject& talkSpot = world.CreateObject("Engineer talk", &engineer.transform());
    talkSpot.transform().SetLocalPosition(kTalkAt);
    talkSpot.layer = kInteractableLayer;
    talkSpot.AddComponent<engine::BoxCollider>(kTalkSize, kTalkCentre).isTrigger = true;
    auto& prompt = talkSpot.AddComponent<NPC_Interactable>();
    prompt.localizedString = water_prompts::ForDevice(engine::LocalizedString(texts::kTalk), touch);
    prompt.MyNpc = engineer;
    GateEntryByQuest(talkSpot, quest);
    mission.talk = prompt;

    // The question's view, a play area that her last line opens.
    MissionCloseUpSettings view;
    view.position = toWorld(kQuestionEye);
    view.lookAt = toWorld(kQuestionAt);
    view.fieldOfView = kFieldOfView;
    view.controlsKey = kControlsKey;
    view.playArea = true;
    view.name = "Green energy view";
    MissionCloseUp& closeUp = BuildMissionCloseUp(world, kit.rig, kit.guide, *kit.canvas, view);
    mission.closeUp = closeUp;

    // The card on its holder, whose animator grows it in and shrinks it away.
    GameObject& holder = world.CreateObject("Green question", &kit.canvas->transform());
    engine::RequireRect(holder).Stretch();
    engine::Ref<GreenEnergyMission> missionRef = mission;
    mission.card = BuildMissionAnswerPanel(world, holder, GreenQuestion(), [missionRef](IsAnswerTrue& chosen) {
        if (missionRef) missionRef->Answered(chosen);
    });
    if (!mission.card.panel) return;
    PanelMotion motion;
    motion.bone = mission.card.panel->name;
    auto& animator = holder.AddComponent<engine::Animator>(MakePanelController(motion));
    auto& panel = holder.AddComponent<PanelController_EnergyQuest>();
    panel.animator = animator;
    mission.panel = panel;
    mission.question = holder;
    holder.SetActive(false);

    auto& quiz = root.AddComponent<QuestController_GreenEnergy>();
    quiz.myQuest = &quest;
    quiz.WrongAnswer = &QuestAssets::WrongAnswer("energy.green");
    quiz.CloseOnQuestDone = {holder};
    mission.quiz = quiz;

    // The field: each panel lies on the grass under its frame, and rises onto it once the placement is switched on.
    const SolarPanelModel& solar = *buildings.solarPanel;
    auto& tilt = town.solarField->AddComponent<PanelTilt>();
    tilt.lowY = kPanelLow;
    tilt.seatY = solar.panelSeat.y;
    tilt.tiltDegrees = solar.tiltDegrees;
    GameObject& placing = world.CreateObject("Solar placement", &town.solarField->transform());
    auto& placement = placing.AddComponent<SolarPanelPlacement>();
    placement.targetY = solar.panelSeat.y;
    for (engine::Transform* frameOfPanel : town.solarField->transform().children())
        if (engine::Transform* p = frameOfPanel->Find("Panel")) {
            tilt.panels.emplace_back(*p);
            placement.solarPanels.emplace_back(p->gameObject());
        }
    tilt.Place(quest.isCompleted);
    placing.SetActive(false);
    quiz.OpenOnQuestDone = {placing};
    mission.field = tilt;
    mission.placement = placement;

    // The turbine faces along z, as the rotor's turn is made about the world's z axis; its rotor hangs on a hub
    // that carries that turn, turned back so that the rotor faces the way the turbine does.
    GameObject& turbine = *town.turbine;
    GameObject& place = world.CreateObject("Turbine place", &context.town.root->transform());
    place.transform().SetPositionAndRotation(turbine.transform().position(), engine::Quat(1, 0, 0, 0));
    turbine.transform().SetPositionAndRotation(turbine.transform().position() - Vec3(0, kTurbineSunk, 0),
                                               engine::Quat(1, 0, 0, 0));
    GameObject& hub = world.CreateObject("Rotor hub", &turbine.transform());
    hub.transform().SetLocalPosition(rotor->transform().localPosition());
    const engine::Quat spinFrame = engine::EulerToQuat({0, -90, 90});
    hub.transform().SetRotation(spinFrame);
    rotor->transform().SetParent(&hub.transform(), false);
    rotor->transform().SetLocalPosition(Vec3(0));
    rotor->transform().SetLocalRotation(glm::inverse(spinFrame) * turbine.transform().rotation());
    // It moves now, so it is drawn apart from the batched scenery.
    for (engine::Transform* part : turbine.transform().children()) part->gameObject().isStatic = false;
    auto& spin = turbine.AddComponent<WindTurbuneAnim>();
    spin.windTurbineBlades = hub.transform();
    spin.PlacementPos = place.transform();
    spin.SetEnabled(false);
    mission.turbine = spin;

    // The mission's events; they live as long as the objects that raise them.
    talk.onDialogueStart.Connect(root, [missionRef] {
        if (missionRef) missionRef->TalkStarted();
    });
    talk.onDialogueEnd.Connect(root, [missionRef] {
        if (missionRef) missionRef->TalkEnded();
    });
    closeUp.onEnter.Connect(root, [missionRef] {
        if (missionRef) missionRef->Entered();
    });
    closeUp.onLeave.Connect(root, [missionRef] {
        if (missionRef) missionRef->Left();
    });
    quiz.OnQuestTrue.Connect(root, [missionRef] {
        if (missionRef) missionRef->Finish();
    });

    entry.questISO = &quest;
    entry.PathTransform = talkSpot.transform();
    AimPathGuideWhenGiven(entry);
    entry.onQuestGive.Connect(root, [missionRef] {
        if (missionRef) missionRef->SetUp();
    });
}

}  // namespace filiz
