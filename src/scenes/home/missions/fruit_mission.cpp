// The fruit wash at the kitchen sink. The child opens the tap, watches the washing-up bowl in the sink fill, shuts
// the tap once it is full, and then dips each fruit from the worktop into the bowl's water and lifts it out. The
// close-up looks down on the sink from in front, so that a fruit is lifted and dipped by moving the mouse up and
// down (or pushing the move stick forward and back) and carried to the bowl and back by A and D (or the stick's
// sideways push).
#include <array>
#include <memory>

#include "art/models/home/kitchen.h"
#include "art/models/home/water_fruit.h"
#include "art/palette.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/quests/kitchen_interactable.h"
#include "game/quests/quest_iso.h"
#include "game/quests/tip_controller.h"
#include "game/water/common/flexible_2d_axis_drag.h"
#include "game/water/common/rotator_tab.h"
#include "game/water/common/water_prompts.h"
#include "game/water/fruit/bowl.h"
#include "game/water/fruit/fruit_interactable.h"
#include "game/water/fruit/wash_fruit_base.h"
#include "game/water/fruit/water_leak.h"
#include "game/water/fruit/water_leak_controller.h"
#include "scenes/common/level_kit.h"
#include "scenes/common/mission_closeup.h"
#include "scenes/common/mission_entry.h"
#include "scenes/common/mission_tip_arrow.h"
#include "scenes/home/home_layout.h"
#include "scenes/home/missions/fruit_wash_stage.h"
#include "scenes/home/water_missions.h"

namespace filiz {
namespace {

using engine::GameObject;
using engine::Vec3;

// The bowl fills from empty to full in this many seconds of the stream: long enough to watch it rise, short
// enough that a child waits for it.
constexpr float kFillSeconds = 8;
// The tap's handle opens by a quarter turn about its upright axis.
constexpr float kTapOpenTurn = 90;  // degrees

// The fruits beside the sink, metres along x from the bowl's middle: two on the worktop left of the basin, clear
// of the fruit bowl on the drawers, and one close to its right, clear of the information card of the quest before
// and of the touch buttons' column.
struct FruitPlace {
    FruitKind kind;
    const char* name;
    float along;
};
constexpr std::array<FruitPlace, 3> kFruits = {
    {{FruitKind::Apple, "Apple", -0.36f}, {FruitKind::Pear, "Pear", -0.5f}, {FruitKind::Orange, "Orange", 0.32f}}};
constexpr float kFruitRadius = 0.05f;  // metres, the sphere that the pointer and the bowl find a fruit by

// The carried fruit's speeds: 125 pixels of the mouse's travel up the screen lift it 20 cm, over the bowl's rim.
constexpr float kLiftPerPixel = 0.0016f;  // metres per pixel of the mouse's vertical motion
constexpr float kCarrySpeed = 0.35f;      // metres per second sideways
constexpr float kStickLift = 2.5f;        // times kLiftPerPixel per frame at the stick's full forward push

engine::MaterialPtr StreamMaterial() {
    static const engine::MaterialPtr material = [] {
        auto m = std::make_shared<engine::Material>("kitchen tap stream", palette::kWater.WithAlpha(0.75f));
        m->transparent = true;
        m->emission = palette::kWater;
        m->emissionIntensity = 0.15f;
        return m;
    }();
    return material;
}

/// The bowl's water lets a dipped fruit show through it.
engine::MaterialPtr BowlWaterMaterial() {
    static const engine::MaterialPtr material = [] {
        auto m = std::make_shared<engine::Material>("wash bowl water", engine::Color{}.WithAlpha(0.72f));
        m->transparent = true;
        return m;
    }();
    return material;
}

engine::MeshPtr Share(engine::Mesh mesh) {
    return std::make_shared<const engine::Mesh>(std::move(mesh));
}

/// A small arrow for the close-up, hidden until shown, under `parent`.
MissionTipArrow& SmallArrow(engine::World& world, GameObject& parent, Vec3 point, float clearance) {
    MissionTipArrow& arrow = BuildMissionTipArrow(world, point, clearance);
    arrow.gameObject().transform().SetParent(&parent.transform());
    arrow.gameObject().transform().SetLocalScale(Vec3(0.2f));
    arrow.bobHeight = 0.03f;
    return arrow;
}

}  // namespace

void BuildFruitMission(HomeMissionContext& context, QuestData& entry) {
    engine::World& world = context.world;
    const HomePlan& plan = context.plan;
    const HomeObjects& home = context.home;
    LevelKit& kit = context.kit;
    if (!home.kitchenTap || !home.kitchenSink || !kit.canvas || !kit.giver) return;
    QuestISO& quest = QuestAssets::Quest("home.fruit");
    const bool touch = world.input().TouchSupported();

    // The sink unit stands against the kitchen's back wall, its basin under the tap's spout.
    const Vec3 unit{plan.fixtures.kitchenSink.position.x, 0, plan.Room(HomeRoom::Kitchen).floor.max.z};
    const Vec3 spout = unit + SinkTapTip();
    const Vec3 bowlAt = unit + SinkBasinFloor();  // the washing-up bowl stands on the basin's floor
    FruitWashSink sink;
    sink.bowlCentre = bowlAt + Vec3(0, kWashBowlFloor, 0);
    sink.worktop = kCounterHeight;
    sink.emptySurface = bowlAt.y + WashBowlWaterAt(0).y;
    sink.fullSurface = bowlAt.y + WashBowlWaterAt(1).y;
    sink.bowlReach = kWashBowlRadius - kFruitRadius - 0.01f;
    sink.basinReach = 0.29f;

    GameObject& station = world.CreateObject("Fruit wash", &home.root->transform());
    auto& stage = station.AddComponent<FruitWashStage>();
    stage.quest = &quest;
    stage.fillingPrompt = engine::LocalizedString(water_prompts::kBowl);
    stage.fullPrompt = engine::LocalizedString("mission.fruit.bowl_full");
    stage.fruitPrompt = engine::LocalizedString(water_prompts::kFruit);

    // The close-up: from in front of the sink and above it, the tap, the bowl and the fruits on both sides.
    MissionCloseUpSettings view;
    view.position = bowlAt + Vec3(0, 1.05f, -0.78f);
    // The worktop's row of fruits sits below the middle of the screen, under the quest card on the left and the
    // information card on the right, and above the touch sticks.
    view.lookAt = bowlAt + Vec3(0, 0.36f, 0.06f);
    view.fieldOfView = 46;
    view.controlsKey = "mission.fruit.controls";
    view.playArea = true;
    view.keepsMoveStick = true;  // a held fruit is steered with it on a touch device
    view.name = "Fruit wash close-up";
    MissionCloseUp& closeUp = BuildMissionCloseUp(world, kit.rig, kit.guide, *kit.canvas, view);
    GameObject& area = closeUp.gameObject();
    stage.playArea = area;

    // The tap's handle, used but never carried.
    GameObject& tapObject = *home.kitchenTap;
    tapObject.layer = kMiniGameLayer;
    tapObject.AddComponent<engine::BoxCollider>(Vec3(0.2f, 0.07f, 0.07f), Vec3(0, 0.045f, 0));
    auto& tap = tapObject.AddComponent<RotatorTab>();
    stage.tapClosed = tapObject.transform().rotation();
    tap.TargetRotation = engine::EulerToQuat({0, kTapOpenTurn, 0}) * stage.tapClosed;
    tap.interactTextLocalized = water_prompts::ForDevice(engine::LocalizedString(water_prompts::kTap), touch);
    tap.interactText = tap.interactTextLocalized.GetLocalizedString();
    stage.tap = tap;

    // The washing-up bowl in the basin: its water rises with the level, from just over its floor to under its rim.
    GameObject& bowlObject = world.CreateObject("Washing-up bowl", &station.transform());
    bowlObject.transform().SetPosition(bowlAt);
    bowlObject.tag = Bowl::kFruitTag;
    bowlObject.AddComponent<engine::MeshRenderer>(Share(MakeWashBowl(7)));
    auto& bowlBody = bowlObject.AddComponent<engine::Rigidbody>();
    bowlBody.isKinematic = true;
    bowlBody.useGravity = false;
    const float waterTop = WashBowlWaterAt(1).y;
    auto& inside = bowlObject.AddComponent<engine::BoxCollider>(
        Vec3(kWashBowlRadius * 1.6f, waterTop - kWashBowlFloor, kWashBowlRadius * 1.6f),
        Vec3(0, (waterTop + kWashBowlFloor) / 2, 0));
    inside.isTrigger = true;
    GameObject& level = world.CreateObject("Water level", &bowlObject.transform());
    level.transform().SetLocalPosition(WashBowlWaterAt(0));
    level.transform().SetLocalScale({1, 0, 1});
    GameObject& water = world.CreateObject("Water", &level.transform());
    water.transform().SetLocalPosition(WashBowlWaterAt(1) - WashBowlWaterAt(0));
    water.AddComponent<engine::MeshRenderer>(Share(MakeWashBowlWater()), BowlWaterMaterial()).castShadows = false;
    water.SetActive(false);
    auto& bowl = bowlObject.AddComponent<Bowl>();
    bowl.waterLevel = 1;
    bowl.waterFillSpeed = bowl.waterLevel / kFillSeconds;
    bowl.WaterObject = level;
    bowl.rotatorTab = tap;
    bowl.CurrentCamera = *closeUp.camera;
    stage.bowl = bowl;
    stage.water = water;

    // The stream from the spout to the bowl's floor, shown while the tap is open; it feeds the bowl it touches.
    const float fall = spout.y - (bowlAt.y + kWashBowlFloor);
    GameObject& streamObject = world.CreateObject("Kitchen tap stream", &station.transform());
    streamObject.transform().SetPosition(spout);
    auto& streamLook = streamObject.AddComponent<engine::MeshRenderer>(Share(MakeWaterStream(fall)), StreamMaterial());
    streamLook.castShadows = false;
    auto& streamVolume =
        streamObject.AddComponent<engine::BoxCollider>(Vec3(0.04f, fall, 0.04f), Vec3(0, -fall / 2, 0));
    streamVolume.isTrigger = true;
    auto& stream = streamObject.AddComponent<WaterLeak>();
    stream.CanInteract = true;
    stage.stream = stream;

    auto& leak = station.AddComponent<WaterLeakController>();
    leak.QuestGiver = *kit.giver;
    leak.myQuest = &quest;
    leak.rotatorTab = tap;
    leak.WaterArea = streamObject;
    leak.bowl = bowl;
    bowl.waterLeakController = leak;

    // The pointer tool: the mouse's height and A and D, or the move stick, carry a fruit in the plane facing the
    // camera; it stays inside the sink's reach, so that nothing is lost.
    GameObject& hands = world.CreateObject("Fruit wash hands", &area.transform());
    auto& drag = hands.AddComponent<Flexible2DAxisDrag>();
    drag.cam = *closeUp.camera;
    drag.interactableLayer = 1u << kMiniGameLayer;
    drag.CantInteract = {tapObject};
    drag.mouseAxis = Flexible2DAxisDrag::Axis::Y;
    drag.keyAxis = Flexible2DAxisDrag::Axis::X;
    drag.verticalSpeed = kLiftPerPixel;
    drag.horizontalSpeed = kCarrySpeed;
    drag.mobileSpeedMultiplier = kStickLift;
    drag.useLimits = true;
    drag.minLimits = {bowlAt.x - 0.62f, sink.bowlCentre.y, bowlAt.z - 0.5f};
    drag.maxLimits = {bowlAt.x + 0.62f, kCounterHeight + 0.3f, bowlAt.z + 0.5f};

    // The tips: an arrow over the tap while it is the next thing to use, one over each fruit that waits to be
    // dipped, and one over the bowl while a fruit is carried.
    stage.tapArrow = SmallArrow(world, area, tapObject.transform().position() + Vec3(0, 0.07f, 0), 0.02f);
    MissionTipArrow& bowlArrow = SmallArrow(world, area, {bowlAt.x, sink.fullSurface + 0.08f, bowlAt.z}, 0);
    bowlArrow.arrow->SetActive(true);
    bowlArrow.gameObject().SetActive(false);
    auto& tips = hands.AddComponent<TipController>();

    for (const FruitPlace& place : kFruits) {
        GameObject& fruitObject = world.CreateObject(std::string("Fruit: ") + place.name, &station.transform());
        const Vec3 at{bowlAt.x + place.along, kCounterHeight, bowlAt.z};
        fruitObject.transform().SetPosition(at);
        fruitObject.transform().SetEulerAngles({0, place.along * 300, 0});
        fruitObject.layer = kMiniGameLayer;
        fruitObject.tag = Bowl::kFruitTag;
        fruitObject.AddComponent<engine::MeshRenderer>(Share(MakeFruit(place.kind, 11)));
        fruitObject.AddComponent<engine::SphereCollider>(kFruitRadius, Vec3(0, kFruitRadius, 0));
        auto& body = fruitObject.AddComponent<engine::Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        auto& fruit = fruitObject.AddComponent<FruitInteractable>();
        fruit.currentCam = *closeUp.camera;
        fruit.localizedInteractionText = engine::LocalizedString(water_prompts::kFruit);
        auto& tip = fruitObject.AddComponent<WashFruitBase>();
        MissionTipArrow& over = SmallArrow(world, area, at, 0.14f);
        over.arrow->SetActive(true);
        over.gameObject().SetActive(false);
        tip.FirstObjectTip = over.gameObject();
        tip.SecondObjectTip = bowlArrow.gameObject();
        auto& rest = fruitObject.AddComponent<WashFruitRest>();
        rest.sink = sink;
        rest.hand = drag;
        rest.bowl = bowl;
        rest.fruit = fruit;
        rest.tip = tip;
        rest.arrow = over;
        rest.home = at;
        leak.Fruits.push_back(fruit);
        stage.fruits.push_back(rest);

        // The drag tool tells every listener of each hold and drop; each fruit hears only of its own.
        engine::Ref<WashFruitBase> mine = tip;
        engine::Ref<FruitInteractable> washed = fruit;
        engine::Ref<WaterLeakController> check = leak;
        drag.OnHolded.Connect(tip, [mine](ITipGiver* giver) {
            if (mine && giver && giver->ReturnMyObject() == &mine->gameObject()) mine->IsHolded(giver);
        });
        drag.OnDropped.Connect(tip, [mine, washed, check](ITipGiver* giver) {
            if (!mine || !giver || giver->ReturnMyObject() != &mine->gameObject()) return;
            mine->IsDropped(giver);
            // A washed fruit needs no more tips; and one let go in the bowl counts as lifted out.
            if (washed && washed->isWashed) {
                mine->CancelTip();
                mine->isTipGived = false;
            }
            if (check) check->ControllIsMissionDone();
        });

        auto wait = std::make_shared<TipSerialize>();
        wait->TipBehavior = tip;
        ConditionEntry ready;
        ready.Type = ConditionType::WaitForFunction;
        ready.WaitTarget = rest;
        ready.WaitMethodName = "WaitsForWash";
        wait->Conditions.push_back(ready);
        tips.MyTips.push_back(wait);
    }

    engine::Ref<FruitWashStage> self = stage;
    leak.OnMissionDone.Connect(stage, [self] {
        if (self) self->LeaveSoon();
    });
    closeUp.onEnter.Connect(stage, [self] {
        if (self) self->Greet();
    });

    // The way to the sink ends a step in front of it, where the child faces it and no drawer or oven door is
    // nearer; the entry itself stands at the sink's front at chest height, answering only while the quest runs.
    GameObject& door = world.CreateObject("Fruit wash place", &home.root->transform());
    door.transform().SetPosition({unit.x, 0, unit.z - kCounterDepth - 0.55f});
    GameObject& front = world.CreateObject("Fruit wash entry", &door.transform());
    front.transform().SetLocalPosition({0, 0.9f, 0.45f});
    MissionEntrySettings settings;
    settings.triggerSize = {0.8f, 0.8f, 0.5f};
    settings.triggerCenter = Vec3(0);
    settings.promptKey = water_prompts::ForDevice(engine::LocalizedString(water_prompts::kFruitStation), touch).key();
    KitchenInteractable& use = MakeQuestEntry(front, settings, quest);
    engine::Ref<GameObject> play = area;
    use.OnInteract.Connect(use, [play] {
        if (play) play->SetActive(true);
    });

    entry.questISO = &quest;
    entry.PathTransform = door.transform();
    AimPathGuideWhenGiven(entry);
    entry.onQuestGive.Connect(stage, [self] {
        if (self) self->Reset();
    });
}

}  // namespace filiz
