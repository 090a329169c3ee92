// The bath, the home's last mission. At the bath the child opens its close-up; a click or a touch on the mixer
// turns it open, the water runs and the tub fills, and the first opening brings the question: how long should a
// shower take? A wrong answer is marked on its button and its card says why; the right one shows on the card for
// the two seconds before the quest completes, the close-up gives back the child, and a little later the town
// follows.
#include <memory>
#include <string>

#include "art/models/home/bathroom.h"
#include "art/models/home/water_bath.h"
#include "art/models/home/water_fruit.h"
#include "art/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/ui_controller.h"
#include "game/quests/answer_marker.h"
#include "game/quests/quest_iso.h"
#include "game/water/bath/bath_interactable_play.h"
#include "game/water/bath/bath_quest_controller.h"
#include "game/water/bath/bath_water_controller.h"
#include "game/water/common/flexible_2d_axis_drag.h"
#include "game/water/common/rotator_tab.h"
#include "game/water/common/water_prompts.h"
#include "scenes/common/level_kit.h"
#include "scenes/common/mission_answer_panel.h"
#include "scenes/common/mission_closeup.h"
#include "scenes/common/mission_tip_arrow.h"
#include "scenes/home/home_layout.h"
#include "scenes/home/missions/bath_fill.h"
#include "scenes/home/water_missions.h"

namespace filiz {
namespace {

using engine::GameObject;
using engine::Vec3;

// The mixer turns a quarter round to open, in a second: a turn that reads as a turn without a wait.
constexpr float kOpenTurn = 90;        ///< degrees about the upright axis
constexpr float kTurnSpeed = 90;       ///< degrees per second
constexpr float kStreamLength = 0.2f;  ///< metres from the spout's tip down to the water
// The tub is modelled solid to its top: its water stands just under the rim, as a pool that spreads from under the
// spout over the whole tub as it fills.
constexpr Vec3 kFirstPoolAt{-0.5f, 0.528f, -0.36f};
constexpr Vec3 kFullAt{0, 0.56f, -kBathWidth / 2};
// The arrow over the mixer, smaller than in the rooms and bobbing less, as the close-up is near; its tip rests just
// over the wheel.
constexpr float kArrowScale = 0.45f;
constexpr float kArrowBob = 0.04f;  ///< metres
constexpr Vec3 kArrowTipOverHandle{0, 0.075f, 0};
// The screen, laid out for 1280×720, has the quest card in its top left, the information card, with a wrong
// answer's reason, in its top right, and the prompt and the line of controls along the bottom. The question card
// goes between them all, a little left of the middle, so that the reason stays readable beside it; its shower
// emoji leads the question itself, so the card needs no caption row.
constexpr engine::Vec2 kQuestionAt{-40, -62};  ///< canvas units from the middle
// The close-up, in the bath's own frame (x along the tub, z out of the wall): from before the tap's end and
// above it, so that the mixer with its arrow, the stream, the water near the tap and the sand timer
// stand in the free column along the left edge, below the quest card, while the question card covers only the
// tub's far end.
constexpr Vec3 kEye{-0.6f, 1.65f, -2.5f};
constexpr Vec3 kLookAt{0.4f, 0.72f, -0.5f};
constexpr float kFieldOfView = 40;  ///< degrees, vertical
// The trigger that the child's checker finds, before the tub's middle: as wide as the tub, reaching into it.
constexpr Vec3 kEntryAt{0, 0, -kBathWidth - 0.15f};
constexpr Vec3 kEntrySize{1.6f, 1.3f, 1.0f};
constexpr Vec3 kEntryCentre{0, 0.65f, 0.4f};
// What the pointer finds of the mixer: larger than its wheel, so that a finger's touch finds it.
constexpr Vec3 kHandleHit{0.26f, 0.16f, 0.26f};
constexpr Vec3 kHandleHitCentre{0, 0.05f, 0};

constexpr const char* kControlsKey = "mission.bath.controls";

/// How long a shower should take: five minutes is right, and both of the others are longer, as the card that a
/// wrong answer brings says.
MissionQuestion ShowerQuestion() {
    return {"mission.bath.question",
            {{"mission.bath.answer_15", false}, {"mission.bath.answer_5", true}, {"mission.bath.answer_30", false}}};
}

engine::MaterialPtr SeeThrough(const char* name, float opacity) {
    auto material = std::make_shared<engine::Material>(name, palette::kWallLight.WithAlpha(opacity));
    material->transparent = true;
    return material;
}

GameObject& Prop(engine::World& world, const char* name, engine::Transform& parent, Vec3 at, engine::Mesh mesh,
                 engine::MaterialPtr material = nullptr) {
    GameObject& o = world.CreateObject(name, &parent);
    o.transform().SetLocalPosition(at);
    auto& renderer = o.AddComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(std::move(mesh)),
                                                          std::move(material));
    renderer.castShadows = false;
    return o;
}

/// What the mission's events reach, all of it objects of the scene.
struct Bath {
    engine::Ref<GameObject> entry;
    engine::Ref<MissionCloseUp> closeUp;
    engine::Ref<GameObject> question;  ///< the holder of the card, shown while the close-up plays
    engine::Ref<RotatorTab> tap;
    engine::Ref<GameObject> stream;
    engine::Ref<BathFill> fill;
    engine::Ref<Bath_WaterController> water;
    engine::Ref<Bath_QuestController> quiz;
    engine::Ref<MissionTipArrow> arrow;
    MissionAnswerPanel card;
    QuestISO* quest = nullptr;

    [[nodiscard]] bool Running() const { return quest && quest->isActive && !quest->isCompleted; }

    /// The giving event: an empty tub with the tap shut and the question still to come, whatever an earlier
    /// visit left.
    void SetUp() {
        if (entry) entry->SetActive(true);
        if (quest && quest->isCompleted) return;
        if (RotatorTab* t = tap.Get(); t && !t->isRotating && t->isTabOpen) {
            t->transform().SetRotation(t->baseRotation);
            t->isTabOpen = false;
            t->switch_Mode = RotatorMode::None;
            t->previousMode = RotatorMode::None;
        }
        if (stream) stream->SetActive(false);
        if (fill) fill->SetFill(0);
        if (water) water->oneTime = true;
        if (quiz) quiz->OneTime = true;
        if (card.panel) card.panel->SetActive(false);
        ResetAnswers(card);
    }

    void Entered() {
        if (question) question->SetActive(true);
        // Until the tap has been opened, an arrow shows which thing in the picture to use, and the prompt says
        // what to do with it in place of the bath's own.
        if (!water || !water->oneTime) return;
        if (arrow) arrow->GiveTip();
        if (UIController* messages = UIController::Instance.Get(); messages && tap)
            messages->ForceShowMessage(tap->GetInteractionText());
    }

    void Left() {
        if (question) question->SetActive(false);
        if (arrow) arrow->CancelTip();
        // Left half-way: the bath answers again, and finds the tub and the question as they were. Once the right
        // answer is in, the bath has nothing more to ask.
        if (entry && Running() && quiz && quiz->OneTime) entry->SetActive(true);
    }

    void Answered(IsAnswerTrue& chosen) {
        if (!quiz) return;
        if (!chosen.isTrue) {
            MarkWrongAnswer(card, chosen);
        } else if (quiz->OneTime) {
            MarkRightAnswer(card);
            // The completion runs on the card for two seconds: the way out waits for it.
            if (MissionCloseUp* view = closeUp.Get()) {
                view->escapeLeaves = false;
                if (view->backButton) view->backButton->gameObject().SetActive(false);
            }
        }
        quiz->IsQuestDone(chosen);
    }

    void Completed() {
        // The tub is full: the tap goes shut, so that no water runs on behind the child.
        if (RotatorTab* t = tap.Get(); t && t->isTabOpen) t->SetCloseTab();
        if (MissionCloseUp* view = closeUp.Get()) {
            view->escapeLeaves = true;
            view->gameObject().SetActive(false);
        }
    }
};

}  // namespace

void BuildBathMission(HomeMissionContext& context, QuestData& entry) {
    engine::World& world = context.world;
    LevelKit& kit = context.kit;
    if (!context.home.bath || !kit.canvas) return;
    QuestISO& quest = QuestAssets::Quest("home.bath");
    auto bath = std::make_shared<Bath>();
    bath->quest = &quest;

    // The bath's own frame, found from its mixer, which the plan places on the tub.
    GameObject& handle = *context.home.bath;
    handle.name = "Bath tap";
    const engine::Quat turn = handle.transform().rotation();
    GameObject& tub = world.CreateObject("Bath mission", &context.home.root->transform());
    tub.transform().SetPositionAndRotation(handle.transform().position() - turn * BathTapAt(), turn);
    engine::Transform& frame = tub.transform();
    auto toWorld = [&frame](Vec3 local) { return frame.TransformPoint(local); };

    // The water: standing in the tub, and running from the spout while the tap is open.
    GameObject& standing =
        Prop(world, "Bath water", frame, {0, 0, -kBathWidth / 2}, MakeBathWater(), SeeThrough("bath water", 0.85f));
    standing.SetActive(false);
    GameObject& stream = Prop(world, "Bath tap stream", frame, BathSpoutTip(), MakeWaterStream(kStreamLength),
                              SeeThrough("stream", 0.7f));
    auto& fill = stream.AddComponent<BathFill>();
    fill.water = standing;
    fill.firstPoolAt = kFirstPoolAt;
    fill.fullAt = kFullAt;
    stream.SetActive(false);
    bath->stream = stream;
    bath->fill = fill;
    // The sand timer on the rim says "a few minutes" before any question is asked.
    Prop(world, "Sand timer", frame, SandTimerAt(), MakeSandTimer());
    Prop(world, "Sand timer glass", frame, SandTimerAt(), MakeSandTimerGlass(), SeeThrough("timer glass", 0.35f));

    // The mixer: the close-up's pointer turns it, and its turns show the water and, once, the question.
    handle.layer = kMiniGameLayer;
    handle.AddComponent<engine::BoxCollider>(kHandleHit, kHandleHitCentre);
    auto& tap = handle.AddComponent<RotatorTab>();
    tap.RotationSpeed = kTurnSpeed;
    tap.TargetRotation = turn * engine::EulerToQuat({0, kOpenTurn, 0});
    tap.interactTextLocalized = engine::LocalizedString(water_prompts::kTap);
    bath->tap = tap;

    // The close-up, its pointer and the arrow that points at the mixer until it has been opened.
    MissionCloseUpSettings view;
    view.position = toWorld(kEye);
    view.lookAt = toWorld(kLookAt);
    view.fieldOfView = kFieldOfView;
    view.controlsKey = kControlsKey;
    view.playArea = true;
    view.name = "Bath close-up";
    MissionCloseUp& closeUp = BuildMissionCloseUp(world, kit.rig, kit.guide, *kit.canvas, view);
    bath->closeUp = closeUp;
    GameObject& tools = world.CreateObject("Bath pointer", &closeUp.transform());
    auto& pointer = tools.AddComponent<Flexible2DAxisDrag>();
    pointer.interactableLayer = 1u << kMiniGameLayer;
    pointer.cam = *closeUp.camera;
    pointer.CantInteract.push_back(handle);
    MissionTipArrow& arrow = BuildMissionTipArrow(world, handle.transform().position() + kArrowTipOverHandle, 0);
    arrow.arrow->transform().SetLocalScale(Vec3(kArrowScale));
    arrow.bobHeight = kArrowBob;
    arrow.gameObject().name = "Bath tip arrow";
    arrow.gameObject().transform().SetParent(&frame);
    bath->arrow = arrow;

    // The question, on the screen while the close-up plays and once the tap has first been opened.
    GameObject& holder = world.CreateObject("Bath question", &kit.canvas->transform());
    engine::RequireRect(holder).Stretch();
    holder.SetActive(false);
    bath->question = holder;
    std::weak_ptr<Bath> weak = bath;
    bath->card = BuildMissionAnswerPanel(world, holder, ShowerQuestion(), [weak](IsAnswerTrue& chosen) {
        if (auto b = weak.lock()) b->Answered(chosen);
    });
    if (!bath->card.panel) return;
    engine::RequireRect(*bath->card.panel).anchoredPosition = kQuestionAt;
    for (engine::Transform* part : bath->card.panel->transform().children())
        if (part->gameObject().name == "Caption") part->gameObject().SetActive(false);
    bath->card.panel->SetActive(false);
    auto& quiz = bath->card.panel->AddComponent<Bath_QuestController>();
    quiz.quest = &quest;
    quiz.WrongAnswer = &QuestAssets::WrongAnswer("home.bath");
    if (kit.giver) quiz.questGiver = *kit.giver;
    bath->quiz = quiz;

    auto& water = handle.AddComponent<Bath_WaterController>();
    water.rotatorTab = tap;
    water.WaterArea = stream;
    water.QuestionArea = *bath->card.panel;
    bath->water = water;

    // The entry before the tub: it answers only while the quest runs, for it is shown only then.
    GameObject& door = world.CreateObject("Bath entry", &frame);
    door.transform().SetLocalPosition(kEntryAt);
    door.layer = kInteractableLayer;
    door.AddComponent<engine::BoxCollider>(kEntrySize, kEntryCentre).isTrigger = true;
    auto& play = door.AddComponent<Bath_InteractablePlay>();
    play.InteractionTextLocalized =
        water_prompts::ForDevice(engine::LocalizedString(water_prompts::kBath), world.input().TouchSupported());
    play.PlayGround = closeUp.gameObject();
    door.SetActive(false);
    bath->entry = door;

    // The mission's events; the shared state lives as long as the events that hold it.
    tap.OnTabStateChanged.Connect(tap, [bath](RotatorTab*, bool open) {
        if (open && bath->arrow) bath->arrow->CancelTip();
    });
    closeUp.onEnter.Connect(closeUp, [bath] { bath->Entered(); });
    closeUp.onLeave.Connect(closeUp, [bath] { bath->Left(); });
    quiz.OnQuestTrue.Connect(quiz, [bath] { bath->Completed(); });

    // A home built with the quest done shows the tub as the child left it: full, with the tap shut.
    if (quest.isCompleted) fill.SetFill(1);

    entry.questISO = &quest;
    entry.PathTransform = door.transform();
    entry.onQuestGive.ConnectForever([bath] { bath->SetUp(); });
    AimPathGuideWhenGiven(entry);
}

}  // namespace filiz
