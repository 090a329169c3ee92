// The toilet tank. The child uses the toilet and looks down into the tank with its lid off: three worn parts (the
// float, the fill valve and the flapper) stand in the water. A click takes each out onto the lid, laid on the
// closed seat, where it becomes its new twin; once all three are out, a click on each puts the new part back in; once
// all are in, the flush handle tests the tank, and its turn ends the mission. An arrow and the line at the bottom
// always say what comes next, and leaving half-way keeps what was done.
#include "scenes/home/missions/toilet_mission.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "art/markers.h"
#include "art/models/home/bathroom.h"
#include "art/models/home/water_toilet.h"
#include "engine/locale/localization.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/tween.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/ui_controller.h"
#include "game/player/just_interactor.h"
#include "game/quests/quest_iso.h"
#include "game/quests/quest_manager.h"
#include "game/water/common/rotator_tab.h"
#include "game/water/common/water_prompts.h"
#include "game/water/toilet/toilet_interactable.h"
#include "game/water/toilet/toilet_part_controller.h"
#include "game/water/toilet/toilet_part_interactable.h"
#include "scenes/common/level_kit.h"
#include "scenes/common/localized_label.h"
#include "scenes/common/mission_closeup.h"
#include "scenes/common/mission_tip_arrow.h"
#include "scenes/home/home_layout.h"
#include "scenes/home/water_missions.h"

namespace filiz {

using engine::GameObject;
using engine::Vec3;

namespace {

// Places in the toilet's own space, as its model is made: x across, y up from the floor, z out of the wall.
// The tank's inside is a narrow slot, so the camera looks almost straight down into it, the wall at the top of the
// picture and the lid, laid on the closed seat as a tray for the parts, below the tank; both clear of the cards.
struct CameraView {
    Vec3 from;
    Vec3 at;
    Vec3 up;  ///< what is up in the picture: looking down, the wall's way
};
// Both look a little to the left of what they show, so that it stands right of the quest card, which covers the
// top left at every width of the screen.
constexpr CameraView kIntoTank{{-0.03f, 1.75f, -0.36f}, {-0.3f, 0.5f, -0.27f}, {0, 0, 1}};
// For the flush handle on the tank's front, the camera comes down in front of the tank and a little to its side.
constexpr CameraView kAtHandle{{0.42f, 1.22f, -1.22f}, {-0.12f, 0.62f, -0.25f}, {0, 1, 0}};
constexpr float kCameraFieldOfView = 40;  // degrees
constexpr float kCameraSeconds = 0.8f;
// Where each part is set aside: on the lid, apart enough to be clicked one by one.
constexpr std::array<Vec3, kTankPartCount> kAsideAt{{
    {-0.05f, 0.53f, -0.5f},  // float: its arm reaches to the right, its ball rests on the lid
    {-0.15f, 0.47f, -0.4f},  // fill valve
    {0.15f, 0.47f, -0.39f},  // flapper
}};
// A box round each part that the pointer hits, in the part's frame, metres: larger than the part, so that a finger
// finds it.
struct PartShape {
    TankPart part;
    const char* name;
    Vec3 boxCenter;
    Vec3 boxSize;
};
constexpr std::array<PartShape, kTankPartCount> kParts{{
    {TankPart::Float, "Float", {0.1f, -0.02f, 0}, {0.22f, 0.11f, 0.1f}},
    {TankPart::FillValve, "Fill valve", {0, 0.14f, 0}, {0.09f, 0.3f, 0.09f}},
    {TankPart::Flapper, "Flapper", {0.025f, 0.1f, 0}, {0.13f, 0.24f, 0.11f}},
}};
// The lid off: laid on the closed seat, in front of the tank. It stays there until the tank is mended, so that a
// child who leaves half-way sees the parts where they were left.
constexpr Vec3 kLidOffAt{0, 0.43f, -0.43f};
constexpr Vec3 kLidOffTurn{0, 0, 0};  // degrees
constexpr float kLidSeconds = 0.6f;
constexpr float kLidLift = 0.2f;  // metres at the top of its way
constexpr float kArrowScale = 0.16f;
constexpr Vec3 kRoomArrowAt{0, 0.86f, -0.1f};  // on the lid, for the arrow that leads to the toilet in the room
// Degrees: seen from above, an upright arrow is only a blob, so it leans; over the tank towards the child, staying
// inside the tank, over the lid back towards the tank, clear of the cards at the bottom.
constexpr Vec3 kArrowLeanInTank{-38, 0, 0};
constexpr Vec3 kArrowLeanOnLid{38, 0, 0};
constexpr float kWaterOpacity = 0.55f;
// The flush handle's lever goes down by this much when it is pressed, degrees about its axis.
constexpr float kHandleTurn = 35;
constexpr Vec3 kHandleBoxCenter{-0.05f, 0, -0.02f};
constexpr Vec3 kHandleBoxSize{0.17f, 0.08f, 0.06f};

// The entry stands where the child does, at chest height in front of the bowl: of the usable things around, the
// child's checker takes the one whose origin is nearest, and the bathroom's doors are not far. Its trigger, in its
// own frame, covers the toilet's front and sides, so that a child who stops a little past it still has it in reach.
constexpr Vec3 kEntryAt{0, 0.9f, -0.95f};
constexpr Vec3 kEntrySize{1.1f, 1.2f, 1.1f};
constexpr Vec3 kEntryCenter{0, -0.3f, 0.25f};

// What the line at the bottom and the message panel say at each step, as keys; a touch wording where it differs.
constexpr const char* kStepOut = "mission.toilet.step_out";
constexpr const char* kStepIn = "mission.toilet.step_in";
constexpr const char* kStepHandle = "mission.toilet.step_handle";
constexpr const char* kAllIn = "mission.toilet.all_in";
constexpr const char* kAllOut = "mission.toilet.all_out";
constexpr const char* kMended = "mission.toilet.mended";
constexpr const char* kEntryPrompt = "mission.toilet.entry";
constexpr const char* kHandlePrompt = "mission.toilet.handle";

std::string DeviceKey(engine::World& world, const char* key) {
    const engine::Localization& texts = engine::Localization::Current();
    const std::string touch = std::string(key) + ".touch";
    if (world.input().TouchSupported() && texts.Find(texts.SelectedLocale().code, touch)) return touch;
    return key;
}

engine::MeshPtr Share(engine::Mesh mesh) {
    return std::make_shared<const engine::Mesh>(std::move(mesh));
}

GameObject& Shape(engine::World& world, const char* name, GameObject& parent, engine::MeshPtr mesh) {
    GameObject& o = world.CreateObject(name, &parent.transform());
    o.AddComponent<engine::MeshRenderer>(std::move(mesh));
    return o;
}

}  // namespace

void ToiletTankSteps::Update() {
    if (lid_ && lidShouldBeOff_ != lidIsOff_) MoveLid(lidShouldBeOff_);
    // The last part out pays its own points after its arrival is told; the mode changes after that, or re-arming
    // that part would be spent by the same arrival.
    if (installNext_) {
        installNext_ = false;
        if (Toilet_PartController* c = controller.Get(); c && c->isRemoval) {
            c->SetRemovelMode(false);
            Tell(kAllOut);
        }
        Refresh();
    }
}

void ToiletTankSteps::SetUp() {
    // Given while it stands mended, the quest starts over: the level's quests were all done on an earlier visit
    // and their chain begins again. Anything else given keeps what was done.
    if (Toilet_PartController* c = controller.Get(); c && c->IsCompleted()) {
        c->isRemoval = true;
        c->isDoneEverything = false;
        c->oneTime = true;
        for (Part& p : parts) {
            p.out = false;
            if (p.worn) p.worn->SetActive(true);
            if (p.fresh) p.fresh->SetActive(false);
            if (Toilet_PartInteractable* part = p.part.Get()) {
                part->transform().SetPosition(part->BasePos);
                part->CanGivePoint = true;
            }
        }
        lidShouldBeOff_ = false;
    }
    Refresh();
}

void ToiletTankSteps::OnCloseUp(bool in) {
    closeUpIn_ = in;
    cameraAimed_ = false;
    if (in) {
        lidShouldBeOff_ = true;
        // The last quest's fact has had its time; its card would cover the tank's right side on a narrow screen.
        if (QuestManager* quests = QuestManager::Instance.Get(); quests && !quests->infos.empty())
            if (QuestISO* shown = quests->infos.front()) quests->RemoveInfo(*shown);
    }
    Refresh();
}

void ToiletTankSteps::OnPartOut(int index) {
    parts[static_cast<size_t>(index)].out = true;
    if (GameObject* worn = parts[static_cast<size_t>(index)].worn.Get()) worn->SetActive(false);
    if (GameObject* fresh = parts[static_cast<size_t>(index)].fresh.Get()) fresh->SetActive(true);
    Toilet_PartController* c = controller.Get();
    // Every worn part is out: the new ones go in next, each paying once more.
    if (c && c->isRemoval && AllOut()) installNext_ = true;
    Refresh();
}

void ToiletTankSteps::OnPartBack(int index) {
    parts[static_cast<size_t>(index)].out = false;
    Toilet_PartController* c = controller.Get();
    if (c && !c->isRemoval && !c->isDoneEverything && NoneOut()) {
        c->SetDoneEverything(true);
        Tell(kAllIn);
    }
    Refresh();
}

void ToiletTankSteps::OnDone() {
    lidShouldBeOff_ = false;
    Tell(kMended);
    if (MissionCloseUp* up = closeUp.Get()) up->Leave();
    if (GameObject* door = entry.Get()) door->SetActive(false);
    Refresh();
}

void ToiletTankSteps::ShowFinished() {
    for (Part& p : parts) {
        p.out = false;
        if (p.worn) p.worn->SetActive(false);
        if (p.fresh) p.fresh->SetActive(true);
    }
    lidShouldBeOff_ = false;
    Refresh();
}

bool ToiletTankSteps::AllOut() const {
    for (const Part& p : parts)
        if (!p.out) return false;
    return true;
}

bool ToiletTankSteps::NoneOut() const {
    for (const Part& p : parts)
        if (p.out) return false;
    return true;
}

void ToiletTankSteps::Tell(const char* key) {
    if (UIController* panel = UIController::Instance.Get())
        panel->ForceShowMessage(engine::LocalizedString(DeviceKey(world(), key)).GetLocalizedString());
}

void ToiletTankSteps::Refresh() {
    const Toilet_PartController* c = controller.Get();
    const bool completed = c && c->IsCompleted();
    const bool removal = !c || c->isRemoval;
    const bool done = c && c->isDoneEverything;
    // Only what can be used now answers the pointer: a worn part in the tank, then a new part on the lid.
    engine::Transform* next = nullptr;
    for (Part& p : parts) {
        Toilet_PartInteractable* part = p.part.Get();
        if (!part) continue;
        const bool usable = !completed && !done && (removal ? !p.out : p.out);
        if (engine::Collider* box = part->gameObject().GetComponent<engine::Collider>()) box->SetEnabled(usable);
        part->localizedInteractText = water_prompts::ForDevice(
            engine::LocalizedString(removal ? water_prompts::kToiletPartOut : water_prompts::kToiletPartIn),
            world().input().TouchSupported());
        part->interactText = part->localizedInteractText.GetLocalizedString();
        if (usable && !next) next = &part->transform();
    }
    RotatorTab* tab = handle.Get();
    if (tab) {
        tab->SetInteractMode(done && !completed);
        if (engine::Collider* box = tab->gameObject().GetComponent<engine::Collider>())
            box->SetEnabled(done && !completed);
        if (done && !completed && !next) next = &tab->transform();
    }
    // In the room an arrow over the toilet shows where the quest is played, until it is done.
    if (MissionTipArrow* sign = roomArrow.Get()) {
        const QuestISO* quest = c ? c->myQuest : nullptr;
        if (quest && quest->isActive && !completed && !closeUpIn_)
            sign->GiveTip();
        else
            sign->CancelTip();
    }
    // The arrow stands over the next thing to use while the close-up plays.
    const bool atHandle = tab && next == &tab->transform();
    if (MissionTipArrow* tip = arrow.Get()) {
        if (next && closeUpIn_) {
            // Over a part the arrow leans out of the tank towards the camera; over the handle it points down.
            const Toilet_PartInteractable* part = nullptr;
            for (const Part& p : parts)
                if (p.part && &p.part->transform() == next) part = p.part.Get();
            if (engine::Transform* figure = arrowFigure.Get())
                figure->SetLocalRotation(atHandle ? engine::Quat(1, 0, 0, 0)
                                                  : engine::EulerToQuat(removal ? kArrowLeanInTank : kArrowLeanOnLid));
            tip->restPoint = part ? PartTop(*part) : next->TransformPoint(kHandleBoxCenter) + Vec3(0, 0.04f, 0);
            tip->GiveTip();
        } else {
            tip->CancelTip();
        }
    }
    if (closeUpIn_) AimCamera(atHandle);
    if (LocalizedLabel* label = stepLine.Get()) {
        const char* key = removal ? kStepOut : done ? kStepHandle : kStepIn;
        if (key != stepKey_) {
            stepKey_ = key;
            if (auto* text = label->gameObject().GetComponent<engine::Text>())
                label->Bind(*text, DeviceKey(world(), key));
        }
    }
}

Vec3 ToiletTankSteps::PartTop(const Toilet_PartInteractable& part) {
    if (const auto* box = part.gameObject().GetComponent<engine::BoxCollider>())
        return part.transform().TransformPoint(box->center + Vec3(0, box->size.y / 2, 0));
    return part.transform().position();
}

void ToiletTankSteps::AimCamera(bool atHandle) {
    MissionCloseUp* up = closeUp.Get();
    const engine::Transform* tank = tankRoot.Get();
    if (!up || !up->camera || !tank) return;
    const CameraView& view = atHandle ? kAtHandle : kIntoTank;
    if (cameraAimed_ && cameraAtHandle_ == atHandle) return;
    engine::Transform& eye = up->camera->transform();
    const Vec3 fromAt = eye.position();
    const engine::Quat fromTurn = eye.rotation();
    const Vec3 toAt = tank->TransformPoint(view.from);
    const engine::Quat toTurn =
        engine::LookRotation(tank->TransformPoint(view.at) - toAt, tank->TransformDirection(view.up));
    // On entering the camera is put in place at once; within the close-up it slides.
    const float seconds = cameraAimed_ ? kCameraSeconds : 0;
    cameraAimed_ = true;
    cameraAtHandle_ = atHandle;
    const engine::Ref<engine::Transform> target = eye;
    if (seconds <= 0) {
        eye.SetPositionAndRotation(toAt, toTurn);
        return;
    }
    engine::TweenSpec spec;
    spec.duration = seconds;
    spec.ease = engine::Ease::InOutSine;
    spec.apply = [target, fromAt, toAt, fromTurn, toTurn](float t) {
        if (engine::Transform* o = target.Get())
            o->SetPositionAndRotation(glm::mix(fromAt, toAt, t), glm::slerp(fromTurn, toTurn, t));
    };
    world().StartTween(*this, std::move(spec));
}

void ToiletTankSteps::MoveLid(bool off) {
    lidIsOff_ = off;
    GameObject* lid = lid_.Get();
    if (!lid) return;
    const engine::Transform* tank = tankRoot.Get();
    if (!tank) return;
    const Vec3 fromAt = lid->transform().position();
    const engine::Quat fromTurn = lid->transform().rotation();
    const Vec3 toAt = off ? tank->TransformPoint(kLidOffAt) : lidOnAt_;
    const engine::Quat toTurn = off ? tank->rotation() * engine::EulerToQuat(kLidOffTurn) : lidOnTurn_;
    const engine::Ref<GameObject> target = *lid;
    engine::TweenSpec spec;
    spec.duration = kLidSeconds;
    spec.ease = engine::Ease::InOutQuad;
    // It rises over the tank's rim on its way, rather than through the tank's front.
    spec.apply = [target, fromAt, toAt, fromTurn, toTurn](float t) {
        const Vec3 arc(0, kLidLift * std::sin(engine::kPi * t), 0);
        if (GameObject* o = target.Get())
            o->transform().SetPositionAndRotation(glm::mix(fromAt, toAt, t) + arc, glm::slerp(fromTurn, toTurn, t));
    };
    world().StartTween(*this, std::move(spec));
}

void ToiletTankSteps::SetLid(GameObject& lid) {
    lid_ = lid;
    lidOnAt_ = lid.transform().position();
    lidOnTurn_ = lid.transform().rotation();
}

void BuildToiletMission(HomeMissionContext& context, QuestData& entry) {
    engine::World& world = context.world;
    const HomeFixture& fixture = context.plan.fixtures.toilet;
    QuestISO& quest = QuestAssets::Quest("home.toilet");
    GameObject* lid = context.home.toilet;
    if (!lid || !context.kit.canvas) return;

    // The toilet's own space: its origin on the floor against the wall, turned with the fixture.
    GameObject& tank = world.CreateObject("Toilet tank", &context.home.root->transform());
    const engine::Quat turn = engine::EulerToQuat({0, fixture.yaw, 0});
    tank.transform().SetPositionAndRotation(fixture.position - turn * ToiletLidAt(), turn);
    auto& steps = tank.AddComponent<ToiletTankSteps>();
    steps.tankRoot = tank.transform();
    steps.SetLid(*lid);
    auto& controller = tank.AddComponent<Toilet_PartController>();
    controller.myQuest = &quest;
    steps.controller = controller;

    // The water is clear enough to show the flapper on the tank's floor.
    GameObject& water = world.CreateObject("Tank water", &tank.transform());
    auto clear = std::make_shared<engine::Material>("tank water", engine::Color{}.WithAlpha(kWaterOpacity));
    clear->transparent = true;
    water.AddComponent<engine::MeshRenderer>(Share(MakeTankWater()), clear).castShadows = false;
    water.transform().SetLocalPosition(TankWaterAt());

    // The parts, each worn and new at the same place; a part shows its new self once it is out.
    for (size_t i = 0; i < kParts.size(); ++i) {
        const PartShape& shape = kParts[i];
        GameObject& o = world.CreateObject(shape.name, &tank.transform());
        o.transform().SetLocalPosition(TankPartAt(shape.part));
        o.layer = kMiniGameLayer;
        o.AddComponent<engine::BoxCollider>(shape.boxSize, shape.boxCenter);
        GameObject& worn = Shape(world, "Worn", o, Share(MakeTankPart(shape.part, true)));
        GameObject& fresh = Shape(world, "New", o, Share(MakeTankPart(shape.part, false)));
        fresh.SetActive(false);
        GameObject& aside = world.CreateObject(std::string(shape.name) + " aside", &tank.transform());
        aside.transform().SetLocalPosition(kAsideAt[i]);
        auto& part = o.AddComponent<Toilet_PartInteractable>();
        part.partController = controller;
        part.MovePos = aside.transform();
        controller.CanGiveSecondPoints.push_back(part);
        ToiletTankSteps::Part& slot = steps.parts[i];
        slot.part = part;
        slot.worn = worn;
        slot.fresh = fresh;
        const engine::Ref<ToiletTankSteps> self = steps;
        const int index = static_cast<int>(i);
        part.OnMoveNewPos.Connect(steps, [self, index] {
            if (self) self->OnPartOut(index);
        });
        part.OnMoveBasePos.Connect(steps, [self, index] {
            if (self) self->OnPartBack(index);
        });
    }

    // The flush handle on the tank's front: pressed down, it comes back up by itself.
    GameObject& lever = Shape(world, "Flush handle", tank, Share(MakeFlushHandle()));
    lever.transform().SetLocalPosition(FlushHandleAt());
    lever.layer = kMiniGameLayer;
    lever.AddComponent<engine::BoxCollider>(kHandleBoxSize, kHandleBoxCenter);
    auto& handle = lever.AddComponent<RotatorTab>();
    handle.RotationSpeed = 140;
    handle.TargetRotation = lever.transform().rotation() * glm::angleAxis(glm::radians(kHandleTurn), FlushHandleAxis());
    handle.interactTextLocalized = engine::LocalizedString(DeviceKey(world, kHandlePrompt));
    controller.rotatorTab = handle;
    steps.handle = handle;

    // The close-up over the open tank; the pointer uses what it is on.
    MissionCloseUpSettings view;
    view.position = tank.transform().TransformPoint(kIntoTank.from);
    view.lookAt = tank.transform().TransformPoint(kIntoTank.at);
    view.fieldOfView = kCameraFieldOfView;
    view.controlsKey = kStepOut;
    view.playArea = true;
    view.name = "Toilet close-up";
    MissionCloseUp& closeUp = BuildMissionCloseUp(world, context.kit.rig, context.kit.guide, *context.kit.canvas, view);
    GameObject& hand = world.CreateObject("Toilet pointer", &closeUp.transform());
    auto& pointer = hand.AddComponent<JustInteractor>();
    pointer.interactableLayer = 1u << kMiniGameLayer;
    controller.targetCam = *closeUp.camera;
    steps.closeUp = closeUp;
    if (closeUp.controlsHint)
        if (engine::Transform* line = closeUp.controlsHint->transform().Find("Line"))
            if (auto* label = line->gameObject().GetComponent<LocalizedLabel>()) steps.stepLine = *label;
    const engine::Ref<ToiletTankSteps> self = steps;
    closeUp.onEnter.Connect(steps, [self] {
        if (self) self->OnCloseUp(true);
    });
    closeUp.onLeave.Connect(steps, [self] {
        if (self) self->OnCloseUp(false);
    });

    // The arrow: seen from above a downward arrow is only a blob, so over the tank it leans out towards the child.
    GameObject& pointing = world.CreateObject("Tank arrow", &tank.transform());
    auto& tip = pointing.AddComponent<MissionTipArrow>();
    tip.bobHeight = 0.04f;
    tip.spinRate = 0;
    GameObject& holder = world.CreateObject("Arrow", &pointing.transform());
    GameObject& figure = world.CreateObject("Figure", &holder.transform());
    figure.transform().SetLocalScale(Vec3(kArrowScale));
    auto& look = figure.AddComponent<engine::MeshRenderer>(Share(MakeTipArrow()));
    look.castShadows = false;
    holder.SetActive(false);
    tip.arrow = holder;
    steps.arrow = tip;
    steps.arrowFigure = figure.transform();

    steps.roomArrow = BuildMissionTipArrow(world, tank.transform().TransformPoint(kRoomArrowAt));
    steps.roomArrow->transform().SetParent(&tank.transform());

    // The entry: at the toilet's front, shown only while the quest runs.
    GameObject& door = world.CreateObject("Toilet entry", &tank.transform());
    door.transform().SetLocalPosition(kEntryAt);
    door.layer = kInteractableLayer;
    door.AddComponent<engine::BoxCollider>(kEntrySize, kEntryCenter).isTrigger = true;
    auto& use = door.AddComponent<Toilet_Interactable>();
    use.LocalizedString = engine::LocalizedString(DeviceKey(world, kEntryPrompt));
    use.OnEnable();
    use.PlaygroundArea = closeUp.gameObject();
    door.SetActive(quest.isActive && !quest.isCompleted);
    steps.entry = door;

    if (quest.isCompleted) {
        steps.ShowFinished();
        controller.SetDoneEverything(true);
        controller.oneTime = false;
    }
    controller.OnMissionDone.Connect(steps, [self] {
        if (self) self->OnDone();
        if (QuestGiver* giver = QuestGiver::Instance.Get()) giver->GiveQuest();
    });

    entry.questISO = &quest;
    entry.questObject = door;
    entry.PathTransform = door.transform();
    AimPathGuideWhenGiven(entry);
    entry.onQuestGive.Connect(steps, [self] {
        if (self) self->SetUp();
    });
}

}  // namespace filiz
