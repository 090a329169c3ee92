// The dripping tap on the kitchen's utility sink. It drips from the moment its quest runs: a drop swells, falls
// into the tub and lands with a drip. At the sink the child opens the tap's close-up, clicks the worn faucet,
// which is worked loose and lifted away while the new one comes down in its place, and then fixes the new one
// with its four screws: dragged into the holes with the mouse, or tapped on a touch screen, when each flies to a
// free hole by itself. With the last screw in, the new faucet bounces once, and a moment later the child is back
// in the kitchen and the quest is done.
#include <array>
#include <memory>
#include <string>

#include "art/animation/faucet_motion.h"
#include "art/models/home/kitchen.h"
#include "art/models/home/water_faucet.h"
#include "art/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/core/ui_controller.h"
#include "game/player/mobile_input.h"
#include "game/quests/kitchen_interactable.h"
#include "game/quests/quest_iso.h"
#include "game/water/common/mini_game_mouse_interactor.h"
#include "game/water/common/water_drop_animation_event.h"
#include "game/water/common/water_prompts.h"
#include "game/water/faucet/remove_kitchen_faucet.h"
#include "game/water/faucet/screw_click_manager.h"
#include "game/water/faucet/screw_controller.h"
#include "game/water/faucet/screw_interactable.h"
#include "game/water/faucet/screw_place_holder.h"
#include "game/water/faucet/screw_placement_controller.h"
#include "scenes/common/level_kit.h"
#include "scenes/common/mission_closeup.h"
#include "scenes/common/mission_entry.h"
#include "scenes/common/mission_tip_arrow.h"
#include "scenes/home/home_layout.h"
#include "scenes/home/missions/tap_mission.h"
#include "scenes/home/water_missions.h"

namespace filiz {

using engine::GameObject;
using engine::Vec3;

namespace {

/// Seconds from the last screw to the child's return: long enough to see the new faucet settle and the points fly.
constexpr float kWaitTime = 2;
/// Metres: a screw let go this near a free hole goes in. The holes are 0.12 apart, the loose screws 0.1 away.
constexpr float kSnapRadius = 0.06f;
/// Seconds in the close-up before an arrow points at what to do next, when nothing has been done.
constexpr float kTipDelay = 6;

// The close-up's camera, in the faucet's frame: in front of the tub and above it, looking down at the base.
const Vec3 kEye{0, 0.5f, -0.58f};
const Vec3 kLookAt{0, 0.14f, 0.02f};
constexpr float kFieldOfView = 42;  // degrees

// Where the worn faucet is lifted to and the new one comes down from, above the base.
const Vec3 kLifted{0.05f, 0.34f, 0.06f};
const Vec3 kNewFrom{0, 0.3f, 0};

/// Where the loose screws lie on the ledge, in the faucet's frame: two each side of the base, each level with a
/// hole across the view, heads towards the base, so that a drag straight across takes it in.
struct LooseScrew {
    Vec3 at;
    float roll;  // degrees about the view's axis; the head points to the base
};
std::array<LooseScrew, kFaucetScrewCount> LooseScrews() {
    const std::array<Vec3, kFaucetScrewCount> holes = FaucetScrewHoles();
    std::array<LooseScrew, kFaucetScrewCount> screws{};
    for (int i = 0; i < kFaucetScrewCount; ++i) {
        const float side = holes[i].x < 0 ? -1.0f : 1.0f;
        screws[i] = {{side * 0.165f, kFaucetScrewHeadRadius, holes[i].z}, side * 90};
    }
    return screws;
}

bool TouchMode(engine::World& world) {
    return world.input().TouchSupported() || StoredMobileMode();
}

GameObject& Prop(engine::World& world, const char* name, engine::Transform& parent, const engine::MeshPtr& mesh,
                 Vec3 at) {
    GameObject& o = world.CreateObject(name, &parent);
    o.transform().SetLocalPosition(at);
    o.AddComponent<engine::MeshRenderer>(mesh);
    return o;
}

}  // namespace

void TapRepairView::Start() {
    // A player who comes back with the tap mended finds it so: the new faucet screwed down, dry and silent.
    if (quest && quest->isCompleted) ShowMended();
}

void TapRepairView::ShowMended() {
    if (worn) worn->SetActive(false);
    if (fresh && swap && swap->PlaceableMovePoint) {
        fresh->SetActive(true);
        fresh->transform().SetPosition(swap->PlaceableMovePoint->position());
    }
    if (swap) swap->isClicked = true;
    if (mission)
        for (size_t i = 0; i < mission->screws.size(); ++i) {
            ScrewController* screw = mission->screws[i].Get();
            if (!screw || i >= screw->ScrewPlacementAreas.size() || !screw->ScrewPlacementAreas[i]) continue;
            engine::Transform& hole = *screw->ScrewPlacementAreas[i];
            screw->transform().SetPositionAndRotation(hole.position(), hole.rotation());
            screw->isPlaced = true;
            if (auto* holder = hole.gameObject().GetComponent<ScrewPlaceHolder>()) holder->isFull = true;
        }
    if (screws) screws->SetActive(true);
    if (animator) animator->Play("Repaired");
}

void TapRepairView::Update() {
    const bool swapped = swap && swap->IsSwapped();
    if (screws && swapped && !screws->activeSelf()) screws->SetActive(true);
    const bool playing = closeUp && closeUp->IsIn() && mission && !mission->IsCompleting();
    // The step to take now replaces the entry's prompt as the close-up opens, and the screws' turn is told as
    // the new faucet settles.
    if (playing && UIController::Instance) {
        const bool loose = mission && !mission->AllScrewsPlaced();
        if (!wasIn_ && !(swap && swap->isClicked))
            UIController::Instance->ForceShowMessage(faucetStep.GetLocalizedString());
        if ((!wasIn_ || !wasSwapped_) && swapped && loose)
            UIController::Instance->ForceShowMessage(screwStep.GetLocalizedString());
    }
    wasIn_ = playing;
    wasSwapped_ = swapped;
    // What has been done so far: the click on the worn faucet, then each screw on its way in.
    int progress = swap && swap->isClicked ? 1 : 0;
    ScrewController* loose = nullptr;
    if (mission)
        for (const engine::Ref<ScrewController>& screw : mission->screws) {
            if (!screw) continue;
            if (!screw->IsLoose()) {
                ++progress;
            } else if (!loose) {
                loose = screw.Get();
            }
        }
    if (!playing || progress != progress_) {
        idle_ = 0;
        progress_ = progress;
        if (faucetTip) faucetTip->CancelTip();
        if (screwTip) screwTip->CancelTip();
        if (!playing) return;
    }
    idle_ += world().time().deltaTime;
    if (idle_ < kTipDelay) return;
    if (progress == 0 && faucetTip && !faucetTip->IsShowing()) faucetTip->GiveTip();
    if (progress > 0 && swapped && loose && screwTip && !screwTip->IsShowing()) {
        screwTip->restPoint = loose->transform().position() + Vec3(0, 0.05f, 0);
        screwTip->GiveTip();
    }
}

void BuildTapMission(HomeMissionContext& context, QuestData& entry) {
    engine::World& world = context.world;
    const HomeFixture& fixture = context.plan.fixtures.leakingFaucet;
    QuestISO& quest = QuestAssets::Quest("home.tap");
    const bool touch = TouchMode(world);

    // The faucet's frame: the base on the sink's ledge, its front over the tub.
    const Vec3 tipFromBase = UtilityFaucetTip() - UtilityFaucetBase();
    const engine::Quat sinkTurn = engine::EulerToQuat({0, fixture.yaw, 0});
    const Vec3 baseAt = fixture.position - sinkTurn * tipFromBase;
    const float faucetYaw = fixture.yaw + UtilityFaucetYaw();

    GameObject& root = world.CreateObject("Dripping tap");
    GameObject& tap = world.CreateObject("Tap", &root.transform());
    tap.transform().SetPositionAndRotation(baseAt, engine::EulerToQuat({0, faucetYaw, 0}));
    engine::Transform& frame = tap.transform();
    const auto toWorld = [&frame](Vec3 local) { return frame.TransformPoint(local); };

    static const engine::MeshPtr baseMesh = std::make_shared<const engine::Mesh>(MakeFaucetBase());
    static const engine::MeshPtr wornMesh = std::make_shared<const engine::Mesh>(MakeWornFaucet(7));
    static const engine::MeshPtr newMesh = std::make_shared<const engine::Mesh>(MakeNewFaucet());
    static const engine::MeshPtr dropMesh = std::make_shared<const engine::Mesh>(MakeWaterDrop());
    static const std::array<engine::MeshPtr, kFaucetScrewCount> screwMeshes = [] {
        std::array<engine::MeshPtr, kFaucetScrewCount> meshes;
        for (int i = 0; i < kFaucetScrewCount; ++i)
            meshes[i] = std::make_shared<const engine::Mesh>(MakeScrew(static_cast<uint64_t>(i + 1)));
        return meshes;
    }();

    Prop(world, "Faucet base", frame, baseMesh, Vec3(0));
    // Each faucet is a bone that the tap's animator turns, with its figure below it turned towards the room, so
    // that the spout reads from the side while the base stays square to the view.
    const engine::Quat bodyTurn = engine::EulerToQuat({0, kUtilityFaucetTurn, 0});
    const auto faucet = [&](const char* name, const engine::MeshPtr& mesh, Vec3 at) -> GameObject& {
        GameObject& bone = world.CreateObject(name, &frame);
        bone.transform().SetLocalPosition(at);
        GameObject& figure = Prop(world, "Figure", bone.transform(), mesh, Vec3(0));
        figure.transform().SetLocalRotation(bodyTurn);
        return bone;
    };
    GameObject& worn = faucet("Worn faucet", wornMesh, FaucetOnBase());
    worn.layer = kMiniGameLayer;
    // Body and spout: what a click on the worn faucet hits.
    const Vec3 spout = bodyTurn * FaucetTip();
    worn.AddComponent<engine::BoxCollider>(Vec3(0.1f - spout.x, 0.24f, 0.1f - spout.z),
                                           Vec3(spout.x / 2, 0.12f, spout.z / 2));
    GameObject& fresh = faucet("New faucet", newMesh, FaucetOnBase() + kNewFrom);
    fresh.SetActive(false);
    GameObject& drop = Prop(world, "Drop", frame, dropMesh, FaucetOnBase() + spout - Vec3(0, 0.011f, 0));
    drop.transform().SetLocalScale(Vec3(0));
    GameObject& lifted = world.CreateObject("Lift point", &frame);
    lifted.transform().SetLocalPosition(FaucetOnBase() + kLifted);
    GameObject& placed = world.CreateObject("Place point", &frame);
    placed.transform().SetLocalPosition(FaucetOnBase());

    // The tap's motion, and the drip that its drops land with.
    FaucetMotion motion;
    motion.dropAt = drop.transform().localPosition();
    motion.fall = drop.transform().position().y - (kCounterHeight + 0.025f);
    auto& animator = tap.AddComponent<engine::Animator>(MakeFaucetController(motion));
    auto& drip = tap.AddComponent<engine::AudioSource>();
    drip.playOnAwake = false;
    drip.spatialBlend = 1;
    drip.minDistance = 1.5f;
    drip.maxDistance = 12;
    drip.clip = sounds::Drip();
    auto& relay = tap.AddComponent<WaterDropAnimationEvent>();
    relay.CloseClib = sounds::Click();
    engine::Ref<engine::AudioSource> dripRef = drip;
    relay.OnWaterDrop.Connect(relay, [dripRef] {
        if (dripRef) dripRef->PlayOneShot(dripRef->clip);
    });

    // The mission's controller stays outside the close-up, which its completion switches off.
    GameObject& missionObject = world.CreateObject("Tap mission", &root.transform());
    auto& mission = missionObject.AddComponent<ScrewPlacementController>();
    mission.questISO = &quest;
    mission.waitTime = kWaitTime;
    if (context.kit.rig.root) mission.character = *context.kit.rig.root;

    std::array<engine::Ref<engine::Transform>, kFaucetScrewCount> holes;
    const std::array<Vec3, kFaucetScrewCount> holeAt = FaucetScrewHoles();
    for (int i = 0; i < kFaucetScrewCount; ++i) {
        GameObject& hole = world.CreateObject("Screw hole " + std::to_string(i + 1), &frame);
        hole.transform().SetLocalPosition(holeAt[i]);
        hole.AddComponent<ScrewPlaceHolder>();
        holes[i] = hole.transform();
    }
    GameObject& screwGroup = world.CreateObject("Screws", &frame);
    const std::array<LooseScrew, kFaucetScrewCount> loose = LooseScrews();
    for (int i = 0; i < kFaucetScrewCount; ++i) {
        GameObject& s = Prop(world, ("Screw " + std::to_string(i + 1)).c_str(), screwGroup.transform(), screwMeshes[i],
                             loose[i].at);
        s.transform().SetLocalEulerAngles({0, 0, loose[i].roll});
        s.layer = kMiniGameLayer;
        // Head and shank, a little generous, so that a finger or the pointer finds it at a glance.
        s.AddComponent<engine::BoxCollider>(Vec3(0.075f, 0.125f, 0.075f), Vec3(0, -0.04f, 0));
        auto& body = s.AddComponent<engine::Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        auto& screw = s.AddComponent<ScrewController>();
        for (const engine::Ref<engine::Transform>& hole : holes) screw.ScrewPlacementAreas.push_back(hole);
        screw.ignoreDistance = kSnapRadius;
        // The screw's origin is under its head, so in its hole the head rests on the base.
        screw.downwardOffset = 0;
        screw.controller = mission;
        mission.screws.push_back(screw);
        auto& prompt = s.AddComponent<ScrewInteractable>();
        prompt.localizedInteractionText =
            water_prompts::ForDevice(engine::LocalizedString(water_prompts::kScrew), touch);
        prompt.OnEnable();
    }
    screwGroup.SetActive(false);

    // The entry: the floor in front of the sink, clear of the faucet, whose clicks it would otherwise catch.
    GameObject& entryObject = world.CreateObject("Tap entry", &root.transform());
    entryObject.transform().SetPositionAndRotation({baseAt.x - 0.72f, 0, baseAt.z - 0.2f},
                                                   engine::EulerToQuat({0, fixture.yaw, 0}));
    MissionEntrySettings entrySettings;
    entrySettings.triggerSize = {1.1f, 1.6f, 0.6f};
    entrySettings.triggerCenter = {0, 0.8f, -0.1f};
    entrySettings.promptKey = "mission.tap.prompt";
    KitchenInteractable& gate = MakeQuestEntry(entryObject, entrySettings, quest);
    gate.localizedInteractionText = water_prompts::ForDevice(engine::LocalizedString(entrySettings.promptKey), touch);
    gate.OnEnable();
    gate.animator = animator;
    gate.TriggerName = kFixedTrigger;
    mission.kitchenInteractable = gate;

    // The close-up, a play area: its camera first, then the tool for this device.
    MissionCloseUpSettings view;
    view.position = toWorld(kEye);
    view.lookAt = toWorld(kLookAt);
    view.fieldOfView = kFieldOfView;
    view.controlsKey = "mission.tap.controls";
    view.playArea = true;
    view.name = "Tap close-up";
    MissionCloseUp& closeUp = BuildMissionCloseUp(world, context.kit.rig, context.kit.guide, *context.kit.canvas, view);
    mission.kitchen = closeUp.gameObject();
    const uint32_t closeUpLayer = 1u << kMiniGameLayer;
    GameObject& tool = world.CreateObject(touch ? "Screw taps" : "Screw drag", &closeUp.transform());
    if (touch) {
        auto& taps = tool.AddComponent<ScrewClickManager>();
        taps.clickLayer = closeUpLayer;
        taps.mainCam = *closeUp.camera;
    } else {
        auto& drag = tool.AddComponent<MiniGameMouseInteractor>();
        drag.interactableLayer = closeUpLayer;
        drag.cam = *closeUp.camera;
        // Each screw lies level with its holes across the view; keys must not push it out of that line, where no
        // drag could bring it to a hole again.
        drag.zMoveSpeed = 0;
    }

    // The swap lives outside the close-up, so that leaving in the middle of it does not cut it short; it listens
    // to the pointer only while the close-up plays.
    auto& swap = tap.AddComponent<RemoveKitchenFaucet>();
    swap.RemoveableFaucet = worn;
    swap.RemoveableMovePoint = lifted.transform();
    swap.PlaceableMovePoint = placed.transform();
    swap.RepairedFaucet = fresh;
    swap.Controller = animator;
    swap.missioncontroller = mission;
    swap.SetEnabled(false);
    engine::Ref<RemoveKitchenFaucet> swapRef = swap;
    closeUp.onEnter.Connect(swap, [swapRef] {
        if (swapRef) swapRef->SetEnabled(true);
    });
    closeUp.onLeave.Connect(swap, [swapRef] {
        if (swapRef) swapRef->SetEnabled(false);
    });
    engine::Ref<GameObject> closeUpObject = closeUp.gameObject();
    gate.OnInteract.Connect(gate, [closeUpObject] {
        if (closeUpObject) closeUpObject->SetActive(true);
    });

    auto& viewKeeper = root.AddComponent<TapRepairView>();
    viewKeeper.swap = swap;
    viewKeeper.mission = mission;
    viewKeeper.closeUp = closeUp;
    viewKeeper.screws = screwGroup;
    viewKeeper.faucetStep = water_prompts::ForDevice(engine::LocalizedString("mission.tap.step_faucet"), touch);
    viewKeeper.screwStep = water_prompts::ForDevice(engine::LocalizedString("mission.tap.step_screws"), touch);
    // The arrows point at the worn faucet's dripping spout, and then at the next loose screw; small, for the close
    // view, and clear of the back button above the faucet.
    MissionTipArrow& faucetTip =
        BuildMissionTipArrow(world, toWorld(FaucetOnBase() + spout + Vec3(0.03f, 0, 0)), 0.05f);
    faucetTip.transform().SetParent(&root.transform());
    faucetTip.arrow->transform().SetLocalScale(Vec3(0.11f));
    faucetTip.bobHeight = 0.02f;
    viewKeeper.faucetTip = faucetTip;
    MissionTipArrow& screwTip = BuildMissionTipArrow(world, toWorld(loose[0].at), 0.05f);
    screwTip.transform().SetParent(&root.transform());
    screwTip.arrow->transform().SetLocalScale(Vec3(0.13f));
    screwTip.bobHeight = 0.02f;
    viewKeeper.screwTip = screwTip;

    viewKeeper.quest = &quest;
    viewKeeper.worn = worn;
    viewKeeper.fresh = fresh;
    viewKeeper.animator = animator;

    entry.questISO = &quest;
    entry.PathTransform = entryObject.transform();
    AimPathGuideWhenGiven(entry);
    // Given, the worn tap drips, unless it has been taken off already on an earlier visit.
    engine::Ref<engine::Animator> animatorRef = animator;
    engine::Ref<GameObject> wornRef = worn;
    entry.onQuestGive.Connect(root, [animatorRef, wornRef, closeUpObject] {
        if (closeUpObject && closeUpObject->activeSelf()) closeUpObject->SetActive(false);
        if (animatorRef && wornRef && wornRef->activeSelf()) animatorRef->Play("Dripping");
    });
}

}  // namespace filiz
