// Replanting the burnt ground. Once the fires are out, the stretch of wood they burnt lies dark, with charred stumps
// and no grass. At its edge the child opens a view from above over it: the keys 1 to 4, or the four buttons on
// screen, choose young oaks, young pines, meadow grass or clover, and each click or tap on the ground plants a group
// of trees or a patch of grass where the brush shows. The move keys or the stick pan the view, the wheel zooms it.
// When two hundred have been planted the fact behind it shows, the child is back in the garden and the bee garden
// is given.
#include "scenes/school/missions/planting_mission.h"

#include <algorithm>
#include <memory>

#include "art/models/garden/bee_garden.h"
#include "art/palette.h"
#include "art/ui_look.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/terrain/terrain.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_manager.h"
#include "game/core/ui_controller.h"
#include "game/garden/planting/paint_key_buttons.h"
#include "game/garden/planting/runtime_vegetation_painter.h"
#include "game/player/mobile_input.h"
#include "game/player/smooth_fallow.h"
#include "game/player/virtual_joystick.h"
#include "game/quests/kitchen_interactable.h"
#include "game/quests/quest_iso.h"
#include "game/quests/quest_manager.h"
#include "game/water/common/water_prompts.h"
#include "scenes/common/level_kit.h"
#include "scenes/common/mission_closeup.h"
#include "scenes/common/mission_entry.h"
#include "scenes/common/ui_elements.h"
#include "scenes/school/garden_layout.h"
#include "scenes/school/garden_missions.h"

namespace filiz {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace pal = palette;

namespace {

// The view from above: where the camera stands from its focus, and how much of the ground it shows.
const Vec3 kViewOffset{0, 22, -13};
constexpr float kViewSize = 9;      // half the view's height, metres
constexpr float kViewMaxSize = 13;  // zoomed out as far as the wheel goes
/// Seconds from the last planting to the child's return: long enough to see the ground green.
constexpr float kReturnDelay = 1.5f;
/// The grass pictures the painter finds its grass kinds by.
constexpr engine::TextureId kMeadowGrass = 0x6A01, kClover = 0x6A02;
/// Detail cells per side when the level's ground has no grass map of its own: half a metre each.
constexpr int kDetailCells = 192;
/// Stumps on the burnt ground.
constexpr int kStumps = 24;
/// Fallen, charred trunks among them.
constexpr int kLogs = 5;

constexpr const char* kBrushKeys[] = {"garden.planting.brush.tree_a", "garden.planting.brush.tree_b",
                                      "garden.planting.brush.grass_a", "garden.planting.brush.grass_b"};
constexpr const char* kBrushIcons[] = {"🌳", "🌲", "🌿", "🍀"};

bool TouchMode(engine::World& world) {
    return world.input().TouchSupported() || StoredMobileMode();
}

/// The two grass kinds the painter plants: the ground's own kinds of those names, or added to them.
void AddPlantingGrass(engine::TerrainData& data) {
    std::vector<engine::DetailPrototype> kinds = data.detailPrototypes();
    const auto add = [&](const char* name, engine::TextureId texture, engine::Color healthy, engine::Color dry,
                         float height) {
        for (engine::DetailPrototype& k : kinds) {
            if (k.texture == texture) return;
            // The meadow's own kind of the same name, so that what is planted grows as the meadow around it does.
            if (k.texture == 0 && k.name == name) {
                k.texture = texture;
                return;
            }
        }
        engine::DetailPrototype p;
        p.name = name;
        p.texture = texture;
        p.healthyColor = healthy;
        p.dryColor = dry;
        p.minWidth = 0.6f;
        p.maxWidth = 1.0f;
        p.minHeight = height * 0.6f;
        p.maxHeight = height;
        kinds.push_back(p);
    };
    add("meadow grass", kMeadowGrass, pal::kLeaf, pal::kLeafLight, 0.6f);
    add("clover", kClover, pal::kLeafDark, pal::kLeaf, 0.35f);
    data.SetDetailPrototypes(std::move(kinds));
    if (data.detailWidth() < RuntimeVegetationPainter::kPatchSide) data.SetDetailResolution(kDetailCells);
}

/// The brush buttons down the right edge, each with its key, its picture and its name, and the count above them.
struct BrushPanel {
    GameObject* root = nullptr;
    engine::Text* progress = nullptr;
    std::array<engine::UiImage*, 4> brushes{};
};

BrushPanel BuildBrushPanel(engine::World& world, GameObject& parent, PaintKeyButtons& keys) {
    BrushPanel panel;
    // Bottom right, clear of the quest card, the fact's card above it, the message line beside it and the line of
    // controls below.
    GameObject& root = world.CreateObject("Planting brushes", &parent.transform());
    engine::RequireRect(root).Place({1, 0}, {-look::kMargin, 84}, {334, 0});
    auto& card = root.AddComponent<engine::UiImage>();
    card.style = engine::ImageStyle::Card;
    card.card = look::PaperCard();
    auto& column = root.AddComponent<engine::VerticalLayoutGroup>();
    column.padding = {12, 12, 8, 10};
    column.spacing = 6;
    root.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    panel.root = &root;
    panel.progress = &Label(root, "Planting progress", look::kBodyText, pal::kInk, true);
    panel.progress->horizontal = engine::HorizontalAlign::Center;
    panel.progress->gameObject().AddComponent<engine::LayoutElement>().minHeight = 28;
    engine::Ref<PaintKeyButtons> sender = keys;
    GameObject* row = nullptr;
    for (int i = 0; i < 4; ++i) {
        if (i % 2 == 0) {
            row = &Element(root, i == 0 ? "Trees" : "Grass");
            auto& pair = row->AddComponent<engine::HorizontalLayoutGroup>();
            pair.spacing = 8;
            pair.childForceExpandWidth = true;
            row->AddComponent<engine::LayoutElement>().minHeight = 66;
        }
        GameObject& b = Element(*row, ("Brush " + std::to_string(i + 1)).c_str());
        auto& image = b.AddComponent<engine::UiImage>();
        image.style = engine::ImageStyle::Card;
        image.card = look::ActionCard();
        image.card.radius = 14;
        // Two of a size in a row, whatever their names' lengths.
        auto& size = b.AddComponent<engine::LayoutElement>();
        size.preferredWidth = 150;
        size.flexibleWidth = 1;
        auto& lines = b.AddComponent<engine::VerticalLayoutGroup>();
        lines.padding = {8, 8, 4, 4};
        lines.spacing = 0;
        engine::Text& key = Label(b, "Key", look::kBodyText, pal::kPaper, true);
        key.text = keys.Label(i) + "  " + kBrushIcons[i];
        key.wrap = false;
        key.horizontal = engine::HorizontalAlign::Center;
        key.gameObject().AddComponent<engine::LayoutElement>().minHeight = 30;
        engine::Text& name = Label(b, "Name", 18, pal::kPaper, true);
        name.horizontal = engine::HorizontalAlign::Center;
        name.gameObject().AddComponent<engine::LayoutElement>().minHeight = 24;
        Localize(name, kBrushKeys[i]);
        auto& button = b.AddComponent<engine::Button>();
        button.onClick.Connect(button, [sender, i] {
            if (sender) sender->Press(i);
        });
        panel.brushes[static_cast<size_t>(i)] = &image;
    }
    return panel;
}

std::string Filled(std::string format, int count, int total) {
    const auto put = [&format](const std::string& field, int value) {
        if (const size_t at = format.find(field); at != std::string::npos)
            format.replace(at, field.size(), std::to_string(value));
    };
    put("{count}", count);
    put("{total}", total);
    return format;
}

}  // namespace

void PlantingView::Update() {
    RuntimeVegetationPainter* paint = painter.Get();
    MissionCloseUp* view = closeUp.Get();
    // The painter asks neither the quest nor the interface: it works only while this view plays its quest.
    const bool playing = view && view->IsIn() && quest && quest->isActive && paint && !paint->triggered;
    if (paint && paint->enabled() != playing) paint->SetEnabled(playing);
    if (paint && paint->TransparetnIndicator && paint->TransparetnIndicator->activeSelf() != (view && view->IsIn()))
        paint->TransparetnIndicator->SetActive(view && view->IsIn());
    if (!view || !view->IsIn()) return;

    // Pan: the move keys, or the stick on a touch screen, across the view as it is seen from above.
    const engine::Input& input = world().input();
    Vec2 push(input.GetAxisRaw("Horizontal"), input.GetAxisRaw("Vertical"));
    if (GameManager::Instance && GameManager::Instance->MovementJoystick) {
        const Vec3 stick = GameManager::Instance->MovementJoystick->inputVector;
        if (glm::length(Vec2(stick.x, stick.z)) > 0.05f) push = {stick.x, stick.z};
    }
    if (engine::Transform* f = focus.Get(); f && glm::length(push) > 0.01f) {
        if (glm::length(push) > 1) push = glm::normalize(push);
        Vec3 at = f->position() + Vec3(push.x, 0, push.y) * panSpeed * world().time().deltaTime;
        at.x = std::clamp(at.x, areaMin.x, areaMax.x);
        at.z = std::clamp(at.z, areaMin.y, areaMax.y);
        f->SetPosition(at);
    }

    if (!paint) return;
    if (engine::Text* label = progress.Get(); label && shownCount_ != paint->placedCount) {
        shownCount_ = paint->placedCount;
        label->text =
            Filled(progressFormat, std::min(paint->placedCount, paint->triggerThreshold), paint->triggerThreshold);
    }
    const int mode = static_cast<int>(paint->currentMode) - 1;
    if (mode != shownMode_) {
        shownMode_ = mode;
        for (int i = 0; i < 4; ++i)
            if (engine::UiImage* b = brushes[static_cast<size_t>(i)].Get()) {
                b->card = i == mode ? look::ActionCard() : look::PaperCard();
                b->card.radius = 14;
                b->card.outlineWidth = i == mode ? 4 : 2;
                b->card.outlineColor = i == mode ? pal::kSun : pal::kAction;
                for (engine::Text* words : b->gameObject().GetComponentsInChildren<engine::Text>())
                    words->color = i == mode ? pal::kPaper : pal::kInk;
            }
    }
}

void PlantingView::Finish() {
    if (finishing_) return;
    finishing_ = true;
    if (QuestManager* quests = QuestManager::Instance.Get(); quests && quest) quests->AddInfo(*quest);
    StartRoutine(ReturnAfter(kReturnDelay));
}

engine::Routine PlantingView::ReturnAfter(float seconds) {
    co_await engine::Seconds(seconds);
    finishing_ = false;
    if (MissionCloseUp* view = closeUp.Get()) view->gameObject().SetActive(false);
    if (QuestGiver* giver = QuestGiver::Instance.Get()) giver->GiveQuest();
}

void BurntGround::Burn() {
    if (engine::GameObject* s = scorch.Get()) s->SetActive(true);
    engine::Terrain* t = terrain.Get();
    if (!t || !t->terrainData()) return;
    engine::TerrainData& data = *t->terrainData();
    const Vec3 origin = t->transform().position();
    const Vec3 extent = data.size();
    const Vec2 lo(centre.x - size.x / 2, centre.z - size.y / 2), hi(centre.x + size.x / 2, centre.z + size.y / 2);
    // The wood's trees that stood there are gone; what the painter planted on a visit would be too.
    std::vector<engine::TreeInstance> trees = data.treeInstances();
    std::erase_if(trees, [&](const engine::TreeInstance& tree) {
        const float x = origin.x + tree.position.x * extent.x, z = origin.z + tree.position.z * extent.z;
        return x > lo.x - 2 && x < hi.x + 2 && z > lo.y - 2 && z < hi.y + 2;
    });
    data.SetTreeInstances(std::move(trees));
    // So is every blade of grass.
    const int cells = data.detailWidth();
    if (cells <= 0) return;
    const auto cell = [&](float metres, float from, float span) {
        return std::clamp(static_cast<int>((metres - from) / span * static_cast<float>(cells - 1)), 0, cells - 1);
    };
    const int x0 = cell(lo.x, origin.x, extent.x), x1 = cell(hi.x, origin.x, extent.x);
    const int z0 = cell(lo.y, origin.z, extent.z), z1 = cell(hi.y, origin.z, extent.z);
    const std::vector<int> bare(static_cast<size_t>((x1 - x0 + 1) * (z1 - z0 + 1)), 0);
    for (int layer = 0; layer < static_cast<int>(data.detailPrototypes().size()); ++layer)
        data.SetDetailLayer(x0, z0, layer, x1 - x0 + 1, z1 - z0 + 1, bare);
}

void BuildPlantingMission(GardenMissionContext& context, QuestData& entry) {
    engine::World& world = context.world;
    const GardenFixtures& fx = context.plan.fixtures;
    QuestISO& quest = QuestAssets::Quest("garden.planting");
    const bool touch = TouchMode(world);
    engine::Terrain& terrain = *context.garden.terrain;
    GameObject& root = world.CreateObject("Replanting", &context.garden.root->transform());

    // The burnt stretch: scorched earth laid over the ground, and charred stumps in it.
    const Vec3 middle = fx.burntGround.position;
    GameObject& scorch = world.CreateObject("Scorched earth", &root.transform());
    scorch.transform().SetPosition({middle.x, 0, middle.z});
    const GardenPlan& plan = context.plan;
    const auto ground = [&plan, middle](float x, float z) { return plan.GroundHeight(middle.x + x, middle.z + z); };
    static const engine::MeshPtr scorched = [&] {
        return std::make_shared<const engine::Mesh>(
            MakeScorchedEarth(fx.burntSize.x + 2, fx.burntSize.y + 2, 0.75f, 0.04f, ground, 3));
    }();
    scorch.AddComponent<engine::MeshRenderer>(scorched).castShadows = false;
    static const std::array<engine::MeshPtr, 4> stumps = [] {
        std::array<engine::MeshPtr, 4> m;
        for (int i = 0; i < 4; ++i)
            m[static_cast<size_t>(i)] = std::make_shared<const engine::Mesh>(MakeBurntStump(i + 1));
        return m;
    }();
    engine::Random layout(17);
    for (int i = 0; i < kStumps; ++i) {
        const float x = layout.Range(-fx.burntSize.x / 2 + 1, fx.burntSize.x / 2 - 1);
        const float z = layout.Range(-fx.burntSize.y / 2 + 1, fx.burntSize.y / 2 - 1);
        GameObject& s = world.CreateObject("Burnt stump", &scorch.transform());
        s.transform().SetPosition({middle.x + x, plan.GroundHeight(middle.x + x, middle.z + z) - 0.03f, middle.z + z});
        s.transform().SetEulerAngles({0, layout.Range(0.0f, 360.0f), 0});
        s.transform().SetLocalScale(Vec3(layout.Range(1.3f, 1.9f)));
        s.AddComponent<engine::MeshRenderer>(stumps[static_cast<size_t>(i % 4)]);
    }
    static const std::array<engine::MeshPtr, 2> logs = {std::make_shared<const engine::Mesh>(MakeBurntLog(1)),
                                                        std::make_shared<const engine::Mesh>(MakeBurntLog(2))};
    for (int i = 0; i < kLogs; ++i) {
        const float x = layout.Range(-fx.burntSize.x / 2 + 2, fx.burntSize.x / 2 - 2);
        const float z = layout.Range(-fx.burntSize.y / 2 + 1.5f, fx.burntSize.y / 2 - 1.5f);
        GameObject& l = world.CreateObject("Burnt log", &scorch.transform());
        l.transform().SetPosition({middle.x + x, plan.GroundHeight(middle.x + x, middle.z + z), middle.z + z});
        l.transform().SetEulerAngles({0, layout.Range(0.0f, 360.0f), 0});
        l.AddComponent<engine::MeshRenderer>(logs[static_cast<size_t>(i % 2)]);
    }
    scorch.SetActive(false);
    auto& burnt = root.AddComponent<BurntGround>();
    burnt.terrain = terrain;
    burnt.centre = middle;
    burnt.size = fx.burntSize;
    burnt.scorch = scorch;

    // The view from above, a play area whose camera follows a focus over the burnt ground.
    GameObject& focus = world.CreateObject("Planting focus", &root.transform());
    focus.transform().SetPosition({middle.x, middle.y, middle.z - 1});
    MissionCloseUpSettings view;
    view.position = focus.transform().position() + kViewOffset;
    view.lookAt = focus.transform().position();
    view.controlsKey = "mission.planting.controls";
    view.playArea = true;
    view.keepsMoveStick = true;
    view.name = "Planting view";
    MissionCloseUp& closeUp = BuildMissionCloseUp(world, context.kit.rig, context.kit.guide, *context.kit.canvas, view);
    engine::Camera& camera = *closeUp.camera;
    camera.orthographic = true;
    camera.orthographicSize = kViewSize;
    camera.farClipPlane = 120;
    auto& follow = camera.gameObject().AddComponent<SmoothFallow>();
    follow.target = focus.transform();
    follow.SetOffsets(kViewOffset.x, kViewOffset.y, kViewOffset.z);
    follow.smoothTime = 0.25f;
    follow.ScroolToZoom = true;
    follow.zoomSpeed = 2;
    follow.maxZoomOut = kViewMaxSize;

    // The brush: a ring of light on the ground where the next click plants.
    GameObject& indicator = world.CreateObject("Planting brush", &root.transform());
    static const engine::MeshPtr ring = std::make_shared<const engine::Mesh>(MakeBrushRing());
    auto glow = std::make_shared<engine::Material>("planting brush", pal::kSun);
    glow->emission = pal::kSun;
    glow->emissionIntensity = 0.8f;
    indicator.AddComponent<engine::MeshRenderer>(ring, glow).castShadows = false;
    indicator.SetActive(false);

    // The painter on the ground itself, off until the view plays its quest.
    AddPlantingGrass(*terrain.terrainData());
    auto& painter = terrain.gameObject().AddComponent<RuntimeVegetationPainter>();
    painter.playerCamera = camera;
    painter.myQuest = &quest;
    painter.placementLayerMask = 1u << terrain.gameObject().layer;
    painter.TransparetnIndicator = indicator;
    static const engine::MeshPtr oak = std::make_shared<const engine::Mesh>(MakeSapling(false, 41));
    static const engine::MeshPtr pine = std::make_shared<const engine::Mesh>(MakeSapling(true, 42));
    painter.treeTemplatesForKeys[0] = {"young oak", oak, nullptr};
    painter.treeTemplatesForKeys[1] = {"young pine", pine, nullptr};
    painter.grassTexturesForKeys = {kMeadowGrass, kClover};
    painter.SetEnabled(false);

    // The brush buttons, which show and send the keys 1 to 4, and the count, over the view.
    auto& keys = closeUp.gameObject().AddComponent<PaintKeyButtons>();
    const BrushPanel panel = BuildBrushPanel(world, *context.kit.canvas, keys);
    panel.root->SetActive(false);
    engine::Ref<GameObject> panelRef = *panel.root;
    const engine::LocalizedString hint =
        water_prompts::ForDevice(engine::LocalizedString("garden.planting.hint"), touch);
    closeUp.onEnter.Connect(closeUp, [panelRef, hint] {
        if (panelRef) panelRef->SetActive(true);
        // The step to take now, in place of the entry's prompt.
        if (UIController* messages = UIController::Instance.Get())
            messages->ForceShowMessage(hint.GetLocalizedString());
    });
    closeUp.onLeave.Connect(closeUp, [panelRef] {
        if (panelRef) panelRef->SetActive(false);
    });

    auto& keeper = root.AddComponent<PlantingView>();
    keeper.focus = focus.transform();
    keeper.closeUp = closeUp;
    keeper.painter = painter;
    keeper.quest = &quest;
    keeper.areaMin = {middle.x - fx.burntSize.x / 2, middle.z - fx.burntSize.y / 2 - 2};
    keeper.areaMax = {middle.x + fx.burntSize.x / 2, middle.z + fx.burntSize.y / 2 - 2};
    keeper.progress = *panel.progress;
    for (int i = 0; i < 4; ++i) keeper.brushes[static_cast<size_t>(i)] = *panel.brushes[static_cast<size_t>(i)];
    engine::Ref<PlantingView> keeperRef = keeper;
    engine::LocalizedString("garden.planting.progress").Subscribe(keeper, [keeperRef](const std::string& text) {
        if (keeperRef) keeperRef->progressFormat = text;
    });

    // The entry: at the edge of the burnt ground, facing it.
    GameObject& entryObject = world.CreateObject("Planting entry", &root.transform());
    entryObject.transform().SetPositionAndRotation(fx.plantingSpot.position,
                                                   engine::EulerToQuat({0, fx.plantingSpot.yaw, 0}));
    MissionEntrySettings entrySettings;
    // Wide along the burnt ground's edge, so that a child who stops anywhere near its middle can start.
    entrySettings.triggerSize = {8, 1.6f, 3};
    entrySettings.promptKey = "mission.planting.prompt";
    KitchenInteractable& gate = MakeQuestEntry(entryObject, entrySettings, quest);
    gate.localizedInteractionText = water_prompts::ForDevice(engine::LocalizedString(entrySettings.promptKey), touch);
    gate.OnEnable();
    engine::Ref<GameObject> viewObject = closeUp.gameObject();
    gate.OnInteract.Connect(gate, [viewObject] {
        if (viewObject) viewObject->SetActive(true);
    });

    // Two hundred planted: the fact, the child back in the garden, and the bee garden given.
    painter.OnThresholdReached.Connect(keeper, [keeperRef] {
        if (keeperRef) keeperRef->Finish();
    });

    entry.questISO = &quest;
    entry.PathTransform = entryObject.transform();
    AimPathGuideWhenGiven(entry);
    // Given, the ground lies burnt and bare, ready for planting, whatever an earlier visit left.
    engine::Ref<BurntGround> burntRef = burnt;
    engine::Ref<RuntimeVegetationPainter> painterRef = painter;
    entry.onQuestGive.Connect(root, [burntRef, painterRef, viewObject] {
        // A view still open from an earlier round is closed first, so that entering it again starts it afresh.
        if (viewObject && viewObject->activeSelf()) viewObject->SetActive(false);
        if (burntRef) burntRef->Burn();
        if (painterRef) {
            painterRef->placedCount = 0;
            painterRef->triggered = false;
        }
    });
}

}  // namespace filiz
