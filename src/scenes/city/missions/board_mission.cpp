// The cork board in the recycling yard. On its cork hang a newspaper, a cereal box, two bottles, a jar, a can, a
// CD and a battery; along its foot hang six pockets, one a kind, each with its colour and picture. While the quest
// runs the child steps up to the board and presses E: the view turns to the board, the cursor is free, and the
// child drags each object onto the pocket of its kind. Let go over the right pocket, it glides in; over another
// pocket or the bare cork it stays where it was let go, to be tried again. With every object in its pocket the
// quest is done and the child is back in the yard.
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "art/models/city/recycling.h"
#include "engine/locale/localization.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/city/board/camera_controller_rcycle.h"
#include "game/city/board/cork_board_interaction.h"
#include "game/city/board/recycable_bin.h"
#include "game/city/board/recycle_manager.h"
#include "game/city/board/recycleable_object_interaction.h"
#include "game/city/city_texts.h"
#include "game/core/ui_controller.h"
#include "game/player/interactable.h"
#include "game/quests/quest_iso.h"
#include "scenes/city/city_layout.h"
#include "scenes/city/city_missions.h"
#include "scenes/city/missions/board_mission.h"
#include "scenes/city/missions/waste_pictures.h"
#include "scenes/common/level_kit.h"
#include "scenes/common/mission_closeup.h"
#include "scenes/common/mission_entry.h"

namespace filiz {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// The board, in its own frame: its face looks along +z (world +x), its middle this high over the ground.
const Vec2 kBoardSize{2.5f, 1.5f};
constexpr float kBoardMiddle = 1.45f;
constexpr float kFaceAhead = 0.06f;  // metres from the place to the cork's face
/// How far in front of the cork the objects hang: in front of the pockets, so that a probe ray from an object let
/// go over a pocket starts outside it and meets it.
constexpr float kObjectDepth = 0.16f;
/// The pockets' row along the foot of the board, left to right as the child sees it (the board's own x runs to
/// the child's left).
constexpr float kPocketRow = -0.42f;
constexpr float kPocketSpacing = 0.39f;
constexpr std::array<RecycleableType, 6> kPocketOrder = {RecycleableType::Paper, RecycleableType::Plastic,
                                                         RecycleableType::Glass, RecycleableType::Metal,
                                                         RecycleableType::CD,    RecycleableType::Battery};
/// Where an object glides first, just over its pocket's opening and below the objects still on the cork, which
/// a glide must not hide from the pointer, and where it rests inside; pocket frame.
const Vec3 kPocketWaypoint{0, 0.18f, 0.2f};
const Vec3 kPocketRest{0, -0.02f, 0.07f};
/// Where the objects may be dragged: the cork inside the frame, board frame.
const Vec2 kDragMin{-1.15f, -0.6f};
const Vec2 kDragMax{1.15f, 0.62f};

// The close-up's camera, straight in front of the board, the board a little low so that the cards at the top
// corners keep clear of the objects.
constexpr float kEyeDistance = 3.5f;
constexpr float kLookAbove = 0.22f;
/// The objects are drawn larger than life, so that a finger finds them on a phone.
constexpr float kObjectScale = 1.3f;
constexpr float kFieldOfView = 40;  // degrees

struct Pinned {
    RecycleableType type;
    int variant;
    Vec2 at;     // board frame
    float tilt;  // degrees about the board's normal
};
/// Two rows over the cork, as the child sees them (x to the right), no object straight above its own pocket: the
/// upper row shorter, so that the quest card and the information card at the top corners leave it in sight.
constexpr std::array<Pinned, 8> kPinned = {{
    {RecycleableType::CD, 0, {-1.0f, 0.0f}, 6},
    {RecycleableType::Metal, 0, {-0.5f, 0.3f}, -8},
    {RecycleableType::Battery, 0, {-0.5f, 0.0f}, -15},
    {RecycleableType::Paper, 0, {0.0f, 0.3f}, 4},
    {RecycleableType::Plastic, 0, {0.0f, 0.0f}, 10},
    {RecycleableType::Glass, 0, {0.5f, 0.3f}, 0},
    {RecycleableType::Paper, 1, {0.5f, 0.0f}, -5},
    {RecycleableType::Plastic, 1, {1.0f, 0.0f}, 12},
}};

WasteKind KindOf(RecycleableType type) {
    switch (type) {
        case RecycleableType::Paper:
            return WasteKind::Paper;
        case RecycleableType::Plastic:
            return WasteKind::Plastic;
        case RecycleableType::Glass:
            return WasteKind::Glass;
        case RecycleableType::Metal:
            return WasteKind::Metal;
        case RecycleableType::CD:
            return WasteKind::CD;
        case RecycleableType::Battery:
            return WasteKind::Battery;
    }
    return WasteKind::Paper;
}

const char* KindName(RecycleableType type) {
    switch (type) {
        case RecycleableType::Paper:
            return "paper";
        case RecycleableType::Plastic:
            return "plastic";
        case RecycleableType::Glass:
            return "glass";
        case RecycleableType::Metal:
            return "metal";
        case RecycleableType::CD:
            return "CD";
        case RecycleableType::Battery:
            return "battery";
    }
    return "waste";
}

GameObject& Figure(engine::World& world, engine::Transform& parent, engine::Mesh mesh) {
    GameObject& o = world.CreateObject("Figure", &parent);
    o.AddComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(std::move(mesh)));
    return o;
}

}  // namespace

void CorkBoardView::Start() {
    // A board sorted on an earlier visit shows so: every object in its pocket, none to drag.
    if (!quest || !quest->isCompleted) return;
    for (const Sorted& s : objects) {
        if (!s.object) continue;
        s.object->Interactable = false;
        if (s.rest) s.object->transform().SetPosition(s.rest->position());
    }
}

void CorkBoardView::LateUpdate() {
    const bool running = quest && quest->isActive && !quest->isCompleted;
    const bool open = running && !(manager && manager->IsCompleted());
    if (entry && entry->Interactable != open) entry->SetInteractable(open);
}

void BoardDropHint::LateUpdate() {
    const CameraControllerRcycle* hand = picker.Get();
    if (!hand) return;
    if (hand->isDragging) {
        if (!held_ && hand->targetObject) held_ = hand->targetObject->GetComponent<RecycleableObjectInteraction>();
        return;
    }
    RecycleableObjectInteraction* dropped = held_.Get();
    held_ = {};
    // Sorted, or let go on the bare cork: nothing to say.
    if (!dropped || !dropped->Interactable) return;
    for (const engine::Ref<engine::Transform>& pocket : pockets) {
        if (!pocket) continue;
        const Vec3 at = pocket->InverseTransformPoint(dropped->transform().position());
        if (std::abs(at.x) > pocketSize.x / 2 || std::abs(at.y) > pocketSize.y / 2) continue;
        if (UIController::Instance)
            UIController::Instance->ForceShowMessage(engine::LocalizedString(messageKey).GetLocalizedString());
        return;
    }
}

void BuildBoardMission(CityMissionContext& context, QuestData& entry) {
    engine::World& world = context.world;
    if (!context.city.corkBoard) return;
    QuestISO& quest = QuestAssets::Quest("city.board");
    const engine::Transform& place = context.city.corkBoard->transform();

    GameObject& root = world.CreateObject("Cork board", &context.city.root->transform());
    root.transform().SetPositionAndRotation(place.position(), place.rotation());
    // The rules first: the manager is awake before the objects start and join it.
    auto& manager = root.AddComponent<RecycleManager>();
    manager.myquest = &quest;

    GameObject& face = world.CreateObject("Board face", &root.transform());
    face.transform().SetLocalPosition({0, kBoardMiddle, kFaceAhead});
    GameObject& stand = Figure(world, face.transform(), MakeCorkBoard(kBoardSize, kBoardMiddle));
    stand.name = "Board";
    stand.isStatic = true;
    // The cork stops every probe ray that meets no pocket, and the posts stop the child.
    GameObject& cork = world.CreateObject("Cork", &face.transform());
    cork.layer = board_layout::kBinLayer;
    cork.AddComponent<engine::BoxCollider>(Vec3(kBoardSize.x + 0.2f, kBoardSize.y + 0.2f, 0.04f), Vec3(0, 0, -0.02f));
    GameObject& posts = world.CreateObject("Posts", &root.transform());
    posts.AddComponent<engine::BoxCollider>(Vec3(kBoardSize.x + 0.4f, 2.4f, 0.2f), Vec3(0, 1.2f, 0.03f));

    // The pockets, each with its picture, its waypoint over it (child 0) and its resting place inside (child 1).
    std::array<engine::Ref<engine::Transform>, 6> rests;
    for (size_t i = 0; i < kPocketOrder.size(); ++i) {
        const RecycleableType type = kPocketOrder[i];
        GameObject& pocket = world.CreateObject(std::string("Pocket ") + KindName(type), &face.transform());
        const float x = (2.5f - static_cast<float>(i)) * kPocketSpacing;
        pocket.transform().SetLocalPosition({x, kPocketRow, 0});
        pocket.layer = board_layout::kBinLayer;
        GameObject& waypoint = world.CreateObject("Over the pocket", &pocket.transform());
        waypoint.transform().SetLocalPosition(kPocketWaypoint);
        GameObject& rest = world.CreateObject("In the pocket", &pocket.transform());
        rest.transform().SetLocalPosition(kPocketRest);
        rests[static_cast<size_t>(type)] = rest.transform();
        Figure(world, pocket.transform(), MakeBoardPocket(KindOf(type)));
        GameObject& picture = world.CreateObject("Picture", &pocket.transform());
        picture.transform().SetLocalPosition(kBoardPocketPictureAt + Vec3(0, 0, 0.004f));
        auto& sprite = picture.AddComponent<engine::SpriteRenderer>();
        sprite.texture = WastePictureTexture(world, KindOf(type));
        sprite.size = Vec2(kBoardPocketPictureSide);
        // The whole pocket, its opening included, so that an object let go anywhere over it is caught.
        pocket.AddComponent<engine::BoxCollider>(Vec3(kBoardPocketSize.x, kBoardPocketSize.y, kBoardPocketSize.z),
                                                 Vec3(0, 0, kBoardPocketSize.z / 2));
        pocket.AddComponent<RecycableBin>().Type = type;
    }

    // The objects, pinned to the cork.
    auto& view = root.AddComponent<CorkBoardView>();
    view.quest = &quest;
    view.manager = manager;
    for (size_t i = 0; i < kPinned.size(); ++i) {
        const Pinned& p = kPinned[i];
        const WasteKind kind = KindOf(p.type);
        GameObject& o = world.CreateObject(std::string("Board item ") + KindName(p.type) + " " + std::to_string(i + 1),
                                           &face.transform());
        o.transform().SetLocalPosition({-p.at.x, p.at.y, kObjectDepth});
        o.transform().SetLocalEulerAngles({0, 0, p.tilt});
        o.transform().SetLocalScale(Vec3(kObjectScale));
        o.layer = board_layout::kObjectLayer;
        Figure(world, o.transform(), MakeBoardItem(kind, p.variant)).transform().SetLocalPosition({0, 0, -0.05f});
        const Vec2 half = BoardItemHalfSize(kind, p.variant);
        // A little larger than the object, so that a finger finds it.
        o.AddComponent<engine::BoxCollider>(Vec3(half.x * 2 + 0.04f, half.y * 2 + 0.04f, 0.1f), Vec3(0));
        auto& item = o.AddComponent<RecycleableObjectInteraction>();
        item.Type = p.type;
        item.targetLayer = 1u << board_layout::kBinLayer;
        const Vec2 probes[] = {{0, 0}, {-0.6f, -0.6f}, {0.6f, -0.6f}, {-0.6f, 0.6f}, {0.6f, 0.6f}};
        for (const Vec2& at : probes) {
            GameObject& probe = world.CreateObject("Probe", &o.transform());
            probe.transform().SetLocalPosition({half.x * at.x, half.y * at.y, 0});
            item.RaycastPoints.emplace_back(probe.transform());
        }
        view.objects.push_back({item, rests[static_cast<size_t>(p.type)]});
    }

    // The entry: the ground in front of the board, where the child reads it.
    GameObject& entryObject = world.CreateObject("Cork board entry", &root.transform());
    entryObject.transform().SetLocalPosition({0, 0, 1.1f});
    entryObject.layer = kInteractableLayer;
    auto& reach = entryObject.AddComponent<engine::BoxCollider>(Vec3(1.8f, 1.8f, 1.2f), Vec3(0, 0.9f, 0));
    reach.isTrigger = true;
    GateEntryByQuest(entryObject, quest);
    auto& board = entryObject.AddComponent<CorkBoardInteraction>();
    board.localizedString = engine::LocalizedString(city_texts::kBoardEnter);
    view.entry = board;

    // The board view, a play area: its camera straight in front of the cork, the picking and dragging on it.
    const engine::Transform& faceFrame = face.transform();
    MissionCloseUpSettings settings;
    settings.position = faceFrame.TransformPoint({0, kLookAbove, kEyeDistance});
    settings.lookAt = faceFrame.TransformPoint({0, kLookAbove, 0});
    settings.fieldOfView = kFieldOfView;
    settings.controlsKey = "mission.board.controls";
    settings.playArea = true;
    settings.name = "Board close-up";
    MissionCloseUp& closeUp =
        BuildMissionCloseUp(world, context.kit.rig, context.kit.guide, *context.kit.canvas, settings);
    GameObject& eye = closeUp.camera->gameObject();
    auto& picker = eye.AddComponent<CameraControllerRcycle>();
    picker.targetLayer = 1u << board_layout::kObjectLayer;
    picker.useLocalPosition = true;
    picker.minXY = kDragMin;
    picker.maxXY = kDragMax;
    auto& hint = eye.AddComponent<BoardDropHint>();
    hint.picker = picker;
    for (const engine::Ref<engine::Transform>& rest : rests)
        if (rest) hint.pockets.emplace_back(*rest->parent());
    hint.pocketSize = Vec2(kBoardPocketSize.x, kBoardPocketSize.y);
    hint.messageKey = "mission.board.wrong";
    board.Camera = closeUp.gameObject();
    if (GameObject* touch = world.Find("TouchControls")) {
        board.MobileInput = *touch;
        manager.MobileButtons = *touch;
    }
    // Done, or left by the back button or Escape, the view ends and the child, its controls and the cursor are back.
    engine::Ref<CorkBoardInteraction> boardRef = board;
    manager.onComplate.Connect(board, [boardRef] {
        if (boardRef) boardRef->EndBoardView();
    });
    closeUp.onLeave.Connect(board, [boardRef] {
        if (boardRef) boardRef->EndBoardView();
    });

    // The board's layers are no ground to walk on.
    world.System<engine::NavigationSystem>().layerMask &=
        ~((1u << board_layout::kObjectLayer) | (1u << board_layout::kBinLayer));

    entry.questISO = &quest;
    entry.PathTransform = entryObject.transform();
    AimPathGuideWhenGiven(entry);
    engine::Ref<GameObject> closeUpObject = closeUp.gameObject();
    entry.onQuestGive.Connect(root, [closeUpObject] {
        // A view left open by whatever came before is closed; the objects not yet sorted stay on the board.
        if (closeUpObject && closeUpObject->activeSelf()) closeUpObject->SetActive(false);
    });
}

}  // namespace filiz
