// The school's computers. The quest unlocks the school's double door; the child opens it, walks into the hall and
// goes from desk to desk, where five computers glow red at full power, and switches each to eco mode with the use
// key: the red screen goes and a green leaf shows. The path guide leads to the door, then from one computer still
// on to the next, and the last switch ends the quest. The hall replaces the school's outside while the camera is in
// it: the swap happens as the camera passes the front wall, so the building never vanishes before the eye.
#include "scenes/energy/missions/computers_mission.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "art/models/town/school.h"
#include "art/palette.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/core/world_controller.h"
#include "game/energy/school/computer_controller.h"
#include "game/energy/school/computer_mission_controller.h"
#include "game/energy/school/school_enter_exit.h"
#include "game/energy/school/school_texts.h"
#include "game/energy/school/school_trigger_controller.h"
#include "game/player/camera_cushion.h"
#include "game/player/interactable.h"
#include "game/player/mobile_input.h"
#include "game/player/path_controller.h"
#include "game/quests/quest_iso.h"
#include "game/water/common/water_prompts.h"
#include "scenes/common/level_kit.h"
#include "scenes/energy/energy_missions.h"
#include "scenes/energy/town_layout.h"

namespace filiz {

using engine::GameObject;
using engine::Vec3;
using State = DoorInterActable::DoorState;

namespace {

constexpr float kDoorSeconds = 0.8f;  ///< of one swing: quick enough not to keep a child waiting at the door
constexpr float kOpenTurns = 1.9f;    ///< of the model's opening turn: nearly flat against the wall inside
/// Metres the screens' pictures stand in front of the glass, the red one before the green.
constexpr float kOnPictureOut = 0.006f;
constexpr float kEcoPictureOut = 0.003f;
/// The part of the hall where the child's checker finds a computer, in the frame of the spot where a child stands
/// to use it, facing the screen: from the spot to the desk, narrower than the 3 metres between two desks.
const Vec3 kSwitchReach{1.4f, 1.6f, 1.5f};
const Vec3 kSwitchReachCentre{0, 0.8f, 0.45f};
/// The two side triggers, in the school's frame (front wall from z = 0 to its thickness, door in the middle of
/// it): a band along the whole front wall, inside and outside, so that the camera crosses one wherever it passes
/// the wall, also when a wall pulls it through.
constexpr float kSideReach = 2.4f;       ///< metres from the wall's face
constexpr float kSideHalfWidth = 11.5f;  ///< metres each way along the wall
constexpr float kSideTop = 7.0f;         ///< metres
constexpr float kEyeRadius = 0.12f;      ///< metres: the eye on the camera is a small ball
/// Metres: how thick the school's walls are made for the navigation bake alone. The bake fills a column of cells
/// only where a box covers the cell's middle, and the walls are thinner than the town's cells: left as they are,
/// stretches of them would be missing from the mesh, and the guide's line would lead through them.
constexpr float kBakedWallThickness = 0.7f;
constexpr float kHallLightIntensity = 1.4f;  ///< of each of the hall's lamps, in linear light
constexpr float kHallLightRange = 9.0f;      ///< metres: a lamp reaches the walls and the desks below it
constexpr int kPictureWidth = 80;
constexpr int kPictureHeight = 48;

constexpr const char* kSwitchedKey = "mission.computers.switched";

bool TouchMode(engine::World& world) {
    return world.input().TouchSupported() || StoredMobileMode();
}

GameObject* ChildNamed(GameObject& parent, const std::string& name) {
    engine::Transform* t = parent.transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}

float Smooth(float edge, float distance) {
    return std::clamp(0.5f - distance / edge, 0.0f, 1.0f);
}

void Put(engine::Image& image, int x, int y, engine::Color c) {
    uint8_t* p = &image.pixels[static_cast<size_t>((y * image.width + x) * 4)];
    p[0] = static_cast<uint8_t>(std::round(std::clamp(c.r, 0.0f, 1.0f) * 255));
    p[1] = static_cast<uint8_t>(std::round(std::clamp(c.g, 0.0f, 1.0f) * 255));
    p[2] = static_cast<uint8_t>(std::round(std::clamp(c.b, 0.0f, 1.0f) * 255));
    p[3] = 255;
}

/// The screen of a computer on at full power: a power sign, dark on white, which the computer's own colour tints.
/// The eco screen: a pale leaf on green. Both drawn by distance from their shapes, so their edges are smooth.
engine::Image ScreenPicture(bool eco) {
    engine::Image image{kPictureWidth, kPictureHeight, {}};
    image.pixels.resize(static_cast<size_t>(kPictureWidth * kPictureHeight * 4));
    const float pixel = 2.0f / kPictureHeight;
    for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x) {
            // From the middle, one unit to the top and bottom edges; v runs down.
            const float u = ((x + 0.5f) - kPictureWidth / 2.0f) * pixel;
            const float v = (kPictureHeight / 2.0f - (y + 0.5f)) * pixel;
            float ink = 0;
            if (!eco) {
                const float r = std::sqrt(u * u + v * v);
                const float angle = std::atan2(u, v);  // 0 straight up
                const float ring = std::abs(r - 0.52f) - 0.09f;
                const float gap = 0.62f - std::abs(angle);
                const float bar = std::max(std::abs(u) - 0.09f, std::abs(v - 0.36f) - 0.34f);
                ink = std::max(Smooth(pixel, std::max(ring, gap)), Smooth(pixel, bar));
                Put(image, x, y, engine::Mix(palette::kPaper, palette::kInk, ink));
            } else {
                // A leaf tipped over to the right: where two circles overlap, with its middle vein.
                const float c = 0.7071f;
                const float lu = c * u - c * v, lv = c * u + c * v;
                const float leaf = std::max(std::hypot(lu - 0.42f, lv), std::hypot(lu + 0.42f, lv)) - 0.78f;
                const float vein = std::max(std::abs(lu) - 0.03f, std::abs(lv) - 0.34f);
                ink = Smooth(pixel, leaf) * (1 - 0.7f * Smooth(pixel, vein));
                Put(image, x, y, engine::Mix(palette::kLeaf, palette::kPaper, ink));
            }
        }
    return image;
}

/// The pictures are made once a world and shared by its five screens, and given back with the mission.
class ScreenPictures : public engine::Component {
public:
    engine::TextureId on = 0;
    engine::TextureId eco = 0;

    void OnDestroy() override {
        auto& render = world().System<engine::RenderSystem>();
        for (engine::TextureId id : {on, eco})
            if (id) render.DestroyTexture(id);
    }
};

GameObject& Picture(engine::World& world, engine::Transform& parent, const char* name, engine::TextureId texture,
                    engine::Vec2 size, Vec3 at, Vec3 normal, Vec3 up) {
    GameObject& o = world.CreateObject(name, &parent);
    o.transform().SetPositionAndRotation(at, engine::LookRotation(-normal, up));
    auto& sprite = o.AddComponent<engine::SpriteRenderer>();
    sprite.texture = texture;
    sprite.size = size;
    return o;
}

GameObject& SideTrigger(engine::World& world, GameObject& school, SchoolEnterExit& sides, const char* name,
                        SchoolTriggerController::TriggerType type, float fromZ, float toZ) {
    GameObject& o = world.CreateObject(name, &school.transform());
    o.layer = kSchoolSideLayer;
    auto& box = o.AddComponent<engine::BoxCollider>(Vec3(2 * kSideHalfWidth, kSideTop + 1, toZ - fromZ),
                                                    Vec3(0, kSideTop / 2 - 0.5f, (fromZ + toZ) / 2));
    box.isTrigger = true;
    auto& trigger = o.AddComponent<SchoolTriggerController>();
    trigger.triggerType = type;
    trigger.schoolEnterExit = sides;
    return o;
}

}  // namespace

bool SchoolVisit::Running() const {
    return quest && quest->isActive && !quest->isCompleted;
}

bool SchoolVisit::DoorOpen() const {
    for (const engine::Ref<DoorInterActable>& leaf : leaves)
        if (leaf && leaf->DoorMode == State::Open) return true;
    return false;
}

void SchoolVisit::SetUp() {
    for (const engine::Ref<DoorInterActable>& leaf : leaves)
        if (leaf && leaf->DoorMode == State::Locked) leaf->UnlockDoor();
    if (WorldController* clock = WorldController::Instance.Get()) clock->ForceDay();
}

void SchoolVisit::Start() {
    if (bakedWalls) bakedWalls->SetActive(false);
    // The leaves were left out of the navigation bake, which would have shut the way in; now they stop the child.
    for (const engine::Ref<DoorInterActable>& leaf : leaves)
        if (leaf)
            if (auto* box = leaf->gameObject().GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
    if (!quest || !quest->isCompleted) return;
    // Back in a town whose computers are done: the door opens, and every screen shows its leaf.
    for (const engine::Ref<DoorInterActable>& leaf : leaves)
        if (leaf) leaf->UnlockDoor();
    for (const engine::Ref<ComputerController>& computer : computers) {
        if (!computer) continue;
        computer->isEcoMode = true;
        if (engine::SpriteRenderer* screen = computer->screenRenderer.Get()) screen->SetEnabled(false);
    }
}

engine::Transform* SchoolVisit::Goal() const {
    if (DoorOpen() || (interior && interior->activeSelf()))
        for (const engine::Ref<ComputerController>& computer : computers)
            if (computer && !computer->isEcoMode) return &computer->transform();
    return door.Get();
}

void SchoolVisit::LateUpdate() {
    // Whichever leaf the child swings, the other follows.
    for (size_t i = 0; i < leaves.size(); ++i) {
        DoorInterActable* leaf = leaves[i].Get();
        DoorInterActable* other = leaves[1 - i].Get();
        if (!leaf || !other || leaf->DoorMode == was_[i]) continue;
        if (leaf->DoorMode == State::Open && other->DoorMode == State::Close) other->SetOpen();
        if (leaf->DoorMode == State::Close && other->DoorMode == State::Open) other->SetClose();
    }
    for (size_t i = 0; i < leaves.size(); ++i)
        if (leaves[i]) was_[i] = leaves[i]->DoorMode;

    const std::string switched = switchedText.IsEmpty() ? std::string() : switchedText.GetLocalizedString();
    for (const engine::Ref<ComputerController>& computer : computers)
        if (computer && computer->isEcoMode && !switched.empty() && computer->interactionText != switched)
            computer->interactionText = switched;

    if (!Running()) return;
    PathController* guide = PathController::Instance.Get();
    engine::Transform* goal = Goal();
    if (guide && goal && guide->TargetMission.Get() != goal) guide->SetNewTarget(goal);
}

void BuildComputersMission(EnergyMissionContext& context, QuestData& entry) {
    engine::World& world = context.world;
    const TownObjects& town = context.town;
    const std::shared_ptr<const SchoolModel>& model = context.plan.buildings.school;
    if (!town.school || !model) return;
    GameObject& school = *town.school;
    GameObject* interior = ChildNamed(school, "Interior");
    GameObject* exterior = ChildNamed(school, "Exterior");
    GameObject* leftLeaf = ChildNamed(school, "Left door");
    GameObject* rightLeaf = ChildNamed(school, "Right door");
    if (!interior || !exterior || !leftLeaf || !rightLeaf) return;
    QuestISO& quest = QuestAssets::Quest("energy.computers");
    const bool touch = TouchMode(world);

    // The mission's count lives outside the hall, so it has woken before the first computer, which wakes with the
    // hall when the child first walks in.
    GameObject& root = world.CreateObject("Computers mission", &school.transform());
    auto& mission = root.AddComponent<ComputerMissionController>();
    mission.myQuest = &quest;
    auto& visit = root.AddComponent<SchoolVisit>();
    visit.quest = &quest;
    visit.door = school.transform();
    visit.interior = *interior;
    visit.switchedText = engine::LocalizedString(kSwitchedKey);

    auto& pictures = root.AddComponent<ScreenPictures>();
    auto& render = world.System<engine::RenderSystem>();
    pictures.on = render.CreateTexture(ScreenPicture(false));
    pictures.eco = render.CreateTexture(ScreenPicture(true));

    const engine::Transform& frame = school.transform();
    const auto toWorld = [&frame](Vec3 local) { return frame.TransformPoint(local); };
    const auto turnToWorld = [&frame](Vec3 local) { return glm::normalize(frame.rotation() * local); };
    for (size_t i = 0; i < model->computers.size(); ++i) {
        const SchoolComputer& c = model->computers[i];
        GameObject* screen = ChildNamed(*interior, "Computer " + std::to_string(i + 1));
        if (!screen) continue;
        // The switch stands where the child stands to use it, facing the screen: the guide leads there, and the
        // checker finds the computer nearest the child by it.
        GameObject& spot = world.CreateObject("Switch", &screen->transform());
        spot.transform().SetPositionAndRotation(toWorld(c.spot),
                                                frame.rotation() * engine::EulerToQuat({0, c.facing, 0}));
        spot.layer = kInteractableLayer;
        spot.AddComponent<engine::BoxCollider>(kSwitchReach, kSwitchReachCentre).isTrigger = true;
        const Vec3 normal = turnToWorld(c.rect.normal), up = turnToWorld(c.rect.up);
        GameObject& red = Picture(world, spot.transform(), "Screen", pictures.on, c.rect.size,
                                  toWorld(c.rect.centre) + normal * kOnPictureOut, normal, up);
        Picture(world, spot.transform(), "Eco screen", pictures.eco, c.rect.size,
                toWorld(c.rect.centre) + normal * kEcoPictureOut, normal, up);
        auto& computer = spot.AddComponent<ComputerController>();
        computer.screenRenderer = red.GetComponent<engine::SpriteRenderer>();
        computer.NormalColor = palette::kWrong;
        computer.localizedInteractionText =
            water_prompts::ForDevice(engine::LocalizedString(school_texts::kComputer), touch);
        visit.computers.emplace_back(computer);
    }

    // The hall's ceiling panels light it, one lamp for each pair of panels: the sun alone left the ceiling dark.
    for (size_t i = 0; i < model->interiorLights.points.size(); i += 2) {
        GameObject& lamp = world.CreateObject("Hall light", &interior->transform());
        lamp.transform().SetPosition(toWorld(model->interiorLights.points[i]));
        auto& light = lamp.AddComponent<engine::Light>(engine::Light::Type::Point);
        light.color = palette::kLampLight;
        light.intensity = kHallLightIntensity;
        light.range = kHallLightRange;
    }

    // The double door: each leaf swings on its hinge, inwards; both start locked, until the quest is given.
    GameObject* leafObjects[] = {leftLeaf, rightLeaf};
    for (size_t i = 0; i < 2; ++i) {
        GameObject& leaf = *leafObjects[i];
        leaf.layer = kInteractableLayer;
        auto& door = leaf.AddComponent<DoorInterActable>();
        door.CloseRotation = engine::Quat(1, 0, 0, 0);
        // Wide open, past the model's quarter turn, each leaf lies against the wall inside: the camera that
        // follows the child through the doorway then finds no leaf in its way.
        door.OpenRotation = engine::EulerToQuat({0, model->doors[i].openDegrees * kOpenTurns, 0});
        door.AnimationDuration = kDoorSeconds;
        door.interactText = water_prompts::ForDevice(engine::LocalizedString("prompt.door"), touch);
        visit.leaves[i] = door;
        // Out of the navigation bake, which comes before the town wakes: the guide leads in through the doorway.
        if (auto* box = leaf.GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    }

    // The walls as the navigation bake sees them, shown only until the town wakes.
    GameObject& bakedWalls = world.CreateObject("Walls for the bake", &root.transform());
    {
        const float w = model->size.x / 2, d = model->size.z, door = model->doorwayWidth / 2;
        const float t = kBakedWallThickness, wallHeight = model->size.y;
        const float half = model->doorway.z;  // the middle of the wall's thickness
        const engine::Bounds boxes[] = {
            {{-w, 0, half - t / 2}, {-door, wallHeight, half + t / 2}},
            {{door, 0, half - t / 2}, {w, wallHeight, half + t / 2}},
            {{-w, 0, d - half - t / 2}, {w, wallHeight, d - half + t / 2}},
            {{-w + half - t / 2, 0, 0}, {-w + half + t / 2, wallHeight, d}},
            {{w - half - t / 2, 0, 0}, {w - half + t / 2, wallHeight, d}},
        };
        for (const engine::Bounds& box : boxes) {
            GameObject& o = world.CreateObject("Wall", &bakedWalls.transform());
            o.transform().SetLocalPosition(box.Center());
            o.AddComponent<engine::BoxCollider>(box.Size());
            // And for the follow camera, which stops at a cushion a little off each face of the walls, so that
            // squeezing through the doorway it never stands inside the wall and sees through it.
            GameObject& cushion = world.CreateObject("Wall cushion", &root.transform());
            cushion.layer = kCameraCushionLayer;
            cushion.transform().SetLocalPosition(box.Center());
            const Vec3 size = box.Size();
            const bool alongX = size.x > size.z;
            cushion.AddComponent<engine::BoxCollider>(alongX ? Vec3(size.x, size.y, 2 * (half + kCameraCushion))
                                                             : Vec3(2 * (half + kCameraCushion), size.y, size.z));
        }
    }
    visit.bakedWalls = bakedWalls;

    // The two sides, swapped by triggers along the front wall that only the eye on the camera sets off.
    auto& sides = school.AddComponent<SchoolEnterExit>();
    sides.SchoolInside = {*interior};
    sides.SchoolOutside = {*exterior};
    const float wall = model->doorway.z * 2;
    GameObject& enter = SideTrigger(world, school, sides, "School way in", SchoolTriggerController::TriggerType::Enter,
                                    wall + kEyeRadius, wall + kSideReach);
    GameObject& leave = SideTrigger(world, school, sides, "School way out", SchoolTriggerController::TriggerType::Exit,
                                    -kSideReach, -kEyeRadius);
    sides.SchoolEnterObjects = {enter};
    sides.SchoolExitObjects = {leave};
    leave.SetActive(false);

    auto& physics = world.System<engine::PhysicsWorld>();
    for (int layer = 0; layer < 32; ++layer) {
        if (layer != kSchoolSideLayer) physics.IgnoreLayerCollision(kSchoolEyeLayer, layer);
        if (layer != kSchoolEyeLayer) physics.IgnoreLayerCollision(kSchoolSideLayer, layer);
    }
    if (GameObject* camera = context.kit.rig.camera) {
        GameObject& eye = world.CreateObject("School eye", &camera->transform());
        eye.tag = "Player";
        eye.layer = kSchoolEyeLayer;
        eye.AddComponent<engine::SphereCollider>(kEyeRadius).isTrigger = true;
        auto& body = eye.AddComponent<engine::Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
    }

    entry.questISO = &quest;
    entry.PathTransform = school.transform();
    AimPathGuideWhenGiven(entry);
    engine::Ref<SchoolVisit> visitRef = visit;
    entry.onQuestGive.Connect(root, [visitRef] {
        if (visitRef) visitRef->SetUp();
    });
}

}  // namespace filiz
