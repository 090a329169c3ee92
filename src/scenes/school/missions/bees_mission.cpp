// The bee garden, the school garden's last mission. Beside the potting table lie twelve plots in three rows. Once the
// quest is given, the child walks from plot to plot and, at each, opens the panel with the use key to build a bee
// hive, a lavender or daisies, or clears what stands there. Each lavender asks for a bee now and then; a free hive
// sends its bee, which flies over, rests on the blossom and flies home, and every visit pollinates two flowers.
// The panel says the garden's rule every time it opens: a garden whose plots are all used needs a hive, a lavender
// and three daisies, or it is cleared. With a hundred flowers pollinated and three daisies standing, the fact shows
// and, a few seconds later, the city loads. The layout is kept between visits until the garden is won.
#include "scenes/school/missions/bees_mission.h"

#include <array>
#include <cmath>
#include <memory>

#include "art/kit/operations.h"
#include "art/models/garden/bee_garden.h"
#include "art/palette.h"
#include "art/ui_look.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/terrain/terrain.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_manager.h"
#include "game/core/localization_title_setter.h"
#include "game/core/ui_controller.h"
#include "game/garden/bees/bee_behavior.h"
#include "game/garden/bees/bee_hive.h"
#include "game/garden/bees/bee_hive_controller.h"
#include "game/garden/bees/bee_hive_saver.h"
#include "game/garden/bees/garden_selection_controller.h"
#include "game/garden/bees/lavander.h"
#include "game/garden/bees/table_interactable.h"
#include "game/player/interactable.h"
#include "game/player/mobile_input.h"
#include "game/player/player_interactable_checker.h"
#include "game/quests/quest_iso.h"
#include "game/water/common/water_prompts.h"
#include "scenes/common/level_kit.h"
#include "scenes/common/ui_elements.h"
#include "scenes/school/garden_layout.h"
#include "scenes/school/garden_missions.h"

namespace filiz {

using engine::GameObject;
using engine::Vec3;
namespace pal = palette;

namespace {

// The bees: a little quicker than the rule's default, so that three hives keep six lavenders served and a sensible
// garden wins in about three minutes; they hover a metre up, over the hives' lids and the lavender.
constexpr float kBeeSpeed = 3;             // metres a second
constexpr float kBeeHeight = 1.1f;         // metres above the ground
constexpr float kBeeRadius = 0.15f;        // metres: the collider the other bees keep away from
constexpr float kBeeScale = 1.8f;          // of the model, which is already larger than life
const Vec3 kHiveEntrance{0, 0.3f, -0.3f};  // in the hive's frame: where its bee leaves and comes home
const Vec3 kLavenderTop{0, 0.72f, 0};      // where a bee lands on a lavender
constexpr float kPlotLight = 1.4f;         // metres over the bed: the highlight
constexpr float kSpawnHeight = 0.16f;      // metres: the bed's earth, where buildings stand
constexpr float kVeilAlpha = 0.55f;        // of the ink over the level while the panel is open
// The counters' card at the top, between the quest card and the score (canvas units of the 1280×720 layout).
constexpr float kCountersWidth = 380;

struct Card {
    int id;
    const char* name;
    const char* icon;
    const char* key;
};
constexpr Card kCards[] = {{kPlotHive, "Card hive", "🐝", "garden.bees.card.hive"},
                           {kPlotFlower, "Card lavender", "💜", "garden.bees.card.lavender"},
                           {kPlotDaisy, "Card daisy", "🌼", "garden.bees.card.daisy"},
                           {kPlotEmpty, "Card cancel", "❌", "garden.bees.card.cancel"}};

bool TouchMode(engine::World& world) {
    return world.input().TouchSupported() || StoredMobileMode();
}

engine::MeshPtr Shared(engine::Mesh mesh) {
    return std::make_shared<const engine::Mesh>(std::move(mesh));
}

struct BeeGardenMeshes {
    std::array<engine::MeshPtr, 3> hives, lavenders, daisies;
    engine::MeshPtr earth, frame, table, beeBody, wingRight, wingLeft;
    Vec3 wingHinge{0};
};

const BeeGardenMeshes& Meshes(float plotSide) {
    static const BeeGardenMeshes meshes = [plotSide] {
        BeeGardenMeshes m;
        for (int i = 0; i < 3; ++i) {
            m.hives[static_cast<size_t>(i)] = Shared(MakeBeeHive(i + 1));
            m.lavenders[static_cast<size_t>(i)] = Shared(MakeLavender(i + 1));
            m.daisies[static_cast<size_t>(i)] = Shared(MakeDaisies(i + 1));
        }
        PlotBedModel bed = MakePlotBed(plotSide, 5);
        m.earth = Shared(std::move(bed.earth));
        m.frame = Shared(std::move(bed.frame));
        m.table = Shared(MakePottingTable(3));
        BeeModel bee = MakeBee();
        m.beeBody = Shared(std::move(bee.body));
        m.wingLeft = Shared(kit::Mirrored(bee.wing));
        m.wingRight = Shared(std::move(bee.wing));
        m.wingHinge = bee.wingHinge;
        return m;
    }();
    return meshes;
}

engine::Template HiveTemplate(const BeeGardenMeshes& m, uint32_t groundLayer) {
    return engine::Template("Bee hive", [&m, groundLayer](GameObject& root) {
        engine::World& world = root.world();
        static int made = 0;
        root.AddComponent<engine::MeshRenderer>(m.hives[static_cast<size_t>(made++ % 3)]);
        GameObject& entrance = world.CreateObject("Entrance", &root.transform());
        entrance.transform().SetLocalPosition(kHiveEntrance);
        entrance.AddComponent<BeeHive>();
        GameObject& bee = world.CreateObject("Bee", &entrance.transform());
        bee.layer = kBeeLayer;
        bee.AddComponent<engine::SphereCollider>(kBeeRadius).isTrigger = true;
        auto& flight = bee.AddComponent<BeeBehavior>();
        flight.speed = kBeeSpeed;
        flight.desiredHeight = kBeeHeight;
        flight.groundLayer = groundLayer;
        flight.beeLayer = 1u << kBeeLayer;
        GameObject& body = world.CreateObject("Bee body", &bee.transform());
        body.transform().SetLocalScale(Vec3(kBeeScale));
        body.AddComponent<engine::MeshRenderer>(m.beeBody);
        auto& wings = bee.AddComponent<BeeWings>();
        wings.bee = flight;
        for (float side : {1.0f, -1.0f}) {
            GameObject& w = world.CreateObject(side > 0 ? "Wing right" : "Wing left", &body.transform());
            w.transform().SetLocalPosition(m.wingHinge * Vec3(side, 1, 1));
            w.AddComponent<engine::MeshRenderer>(side > 0 ? m.wingRight : m.wingLeft).castShadows = false;
            (side > 0 ? wings.right : wings.left) = w.transform();
        }
    });
}

engine::Template LavenderTemplate(const BeeGardenMeshes& m) {
    return engine::Template("Lavender", [&m](GameObject& root) {
        static int made = 0;
        root.AddComponent<engine::MeshRenderer>(m.lavenders[static_cast<size_t>(made++ % 3)]);
        root.transform().SetLocalEulerAngles({0, static_cast<float>(made * 67 % 360), 0});
        GameObject& blossom = root.world().CreateObject("Blossom", &root.transform());
        blossom.transform().SetLocalPosition(kLavenderTop);
        blossom.AddComponent<Lavander>();
    });
}

engine::Template DaisyTemplate(const BeeGardenMeshes& m) {
    return engine::Template("Daisies", [&m](GameObject& root) {
        static int made = 0;
        root.AddComponent<engine::MeshRenderer>(m.daisies[static_cast<size_t>(made++ % 3)]);
        root.transform().SetLocalEulerAngles({0, static_cast<float>(made * 101 % 360), 0});
    });
}

/// The panel the plots open: what to build, as four large cards, and the garden's rule under them, over a veil
/// that dims the quest and fact cards, so that the choice in front is the only thing to read.
GameObject& BuildSelectionPanel(engine::World& world, GameObject& canvas, engine::Ref<GardenSelectionController> to) {
    GameObject& veil = world.CreateObject("Bee garden panel", &canvas.transform());
    engine::RequireRect(veil).Stretch();
    auto& veilImage = veil.AddComponent<engine::UiImage>();
    veilImage.color = pal::kInk.WithAlpha(kVeilAlpha);
    GameObject& root = Element(veil, "Bee garden choice");
    engine::RequireRect(root).Place({0.5f, 0.5f}, {0, 10}, {640, 0});
    auto& card = root.AddComponent<engine::UiImage>();
    card.style = engine::ImageStyle::Card;
    card.card = look::PaperCard();
    auto& column = root.AddComponent<engine::VerticalLayoutGroup>();
    column.padding = {24, 24, 20, 22};
    column.spacing = 14;
    root.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    engine::Text& title = Label(root, "Title", look::kTitleText, pal::kInk, true);
    title.horizontal = engine::HorizontalAlign::Center;
    Localize(title, "garden.bees.panel.title");

    GameObject& row = Element(root, "Cards");
    auto& cards = row.AddComponent<engine::HorizontalLayoutGroup>();
    cards.spacing = 12;
    cards.childForceExpandWidth = true;
    row.AddComponent<engine::LayoutElement>().minHeight = 132;
    for (const Card& c : kCards) {
        GameObject& b = Element(row, c.name);
        auto& image = b.AddComponent<engine::UiImage>();
        image.style = engine::ImageStyle::Card;
        image.card = c.id == kPlotEmpty ? look::PaperCard() : look::ActionCard();
        image.card.radius = 18;
        if (c.id == kPlotEmpty) {
            image.card.outlineWidth = 2;
            image.card.outlineColor = pal::kAction;
        }
        auto& inside = b.AddComponent<engine::VerticalLayoutGroup>();
        inside.padding = {8, 8, 10, 10};
        inside.spacing = 4;
        const engine::Color ink = c.id == kPlotEmpty ? pal::kInk : pal::kPaper;
        engine::Text& icon = Label(b, "Icon", 44, ink);
        icon.text = c.icon;
        icon.horizontal = engine::HorizontalAlign::Center;
        icon.gameObject().AddComponent<engine::LayoutElement>().minHeight = 64;
        engine::Text& name = Label(b, "Name", 20, ink, true);
        name.horizontal = engine::HorizontalAlign::Center;
        Localize(name, c.key);
        auto& button = b.AddComponent<engine::Button>();
        const int id = c.id;
        button.onClick.Connect(button, [to, id] {
            if (to) to->SelectCard(id);
        });
    }

    GameObject& rule = Element(root, "Rule");
    auto& ruleCard = rule.AddComponent<engine::UiImage>();
    ruleCard.style = engine::ImageStyle::Card;
    ruleCard.card = look::PaperCard();
    ruleCard.card.fill = Mix(pal::kPaper, pal::kSun, 0.25f);
    ruleCard.card.shadowSoftness = 0;
    auto& ruleColumn = rule.AddComponent<engine::VerticalLayoutGroup>();
    ruleColumn.padding = {16, 16, 10, 12};
    ruleColumn.spacing = 4;
    rule.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    engine::Text& ruleTitle = Label(rule, "Rule title", look::kBodyText, pal::kInk, true);
    Localize(ruleTitle, "garden.bees.rule.title", "💡 ");
    engine::Text& ruleText = TextBlock(rule, "Rule text", 20, pal::kInk);
    Localize(ruleText, "garden.bees.rule.text");
    veil.SetActive(false);
    return veil;
}

/// A counter's line: its localized text with the count filled in, in white on the dark card so that the rule's
/// green shows when the count is reached.
LocalizationTitleSetter& Counter(GameObject& card, const char* name, const char* key) {
    engine::Text& text = Label(card, name, look::kBodyText, engine::Color{1, 1, 1, 1}, true);
    text.gameObject().AddComponent<engine::LayoutElement>().minHeight = 32;
    auto& setter = text.gameObject().AddComponent<LocalizationTitleSetter>();
    setter.Titles.push_back({engine::LocalizedString(key), "count", "0"});
    return setter;
}

}  // namespace

void BeeWings::Update() {
    const BeeBehavior* b = bee.Get();
    const bool flying =
        b && (b->currentState == BeeState::MovingToTarget || b->currentState == BeeState::ReturningToHive);
    phase_ += (flying ? flyingBeats : restingBeats) * world().time().deltaTime * 2 * engine::kPi;
    phase_ = std::fmod(phase_, 2 * engine::kPi);
    const float angle = 10 + sweep * 0.5f * (1 + std::sin(phase_));
    if (engine::Transform* r = right.Get()) r->SetLocalEulerAngles({0, 0, angle});
    if (engine::Transform* l = left.Get()) l->SetLocalEulerAngles({0, 0, -angle});
}

void BeeGardenView::Update() {
    const bool running = quest && quest->isActive;
    if (engine::GameObject* c = counters.Get(); c && c->activeSelf() != running) c->SetActive(running);
    const BeeHiveController* g = garden.Get();
    GameManager* keeper = GameManager::Instance.Get();
    auto* checker =
        keeper && keeper->Player ? keeper->Player->gameObject().GetComponent<PlayerInteractableChecker>() : nullptr;
    TableInteractable* plot = checker ? dynamic_cast<TableInteractable*>(checker->CurrentTarget()) : nullptr;
    const GardenSelectionController* panel = GardenSelectionController::Instance.Get();
    const bool open = panel && panel->table;
    UIController* messages = UIController::Instance.Get();
    if (running && g && g->IsMissionContinous && messages) {
        // The message line is the plot's while the child is at one: what the use key does on arriving, what the
        // panel wants once it opens, and that the plot is clear again after a removal.
        if (plot && plot != lastPlot_.Get() && !open) messages->ForceShowMessage(prompt);
        if (plot && open && !wasOpen_) messages->ForceShowMessage(plot->interactionText);
        if (plot && plot == lastPlot_.Get() && wasBuilt_ && !plot->IsBuilded && !open)
            messages->ForceShowMessage(plot->destroyText);
    }
    lastPlot_ = plot;
    wasOpen_ = open;
    wasBuilt_ = plot && plot->IsBuilded;
}

void BuildBeesMission(GardenMissionContext& context, QuestData& entry) {
    engine::World& world = context.world;
    const GardenFixtures& fx = context.plan.fixtures;
    QuestISO& quest = QuestAssets::Quest("garden.bees");
    const bool touch = TouchMode(world);
    const BeeGardenMeshes& meshes = Meshes(fx.plotSize);
    const uint32_t groundLayer = 1u << context.garden.terrain->gameObject().layer;
    GameObject& root = world.CreateObject("Bee garden", &context.garden.root->transform());

    // The potting table, where the garden's seeds and pots wait.
    GameObject& table = world.CreateObject("Potting table", &root.transform());
    table.isStatic = true;
    table.transform().SetPosition(fx.beeTable.position);
    table.transform().SetEulerAngles({0, fx.beeTable.yaw, 0});
    table.AddComponent<engine::MeshRenderer>(meshes.table);
    table.AddComponent<engine::BoxCollider>(Vec3(1.7f, 1.0f, 0.8f), Vec3(0, 0.5f, 0));

    // The mission's controller and its store, awake from the scene's load.
    GameObject& controllerObject = world.CreateObject("Bee garden rules", &root.transform());
    auto& garden = controllerObject.AddComponent<BeeHiveController>();
    garden.myQuest = &quest;
    auto& store = controllerObject.AddComponent<BeeHiveSaver>();
    garden.saver = store;

    // The plots, in the store's order: each with its bed, its own material for the frame, its light and its spawn.
    const engine::Template hive = HiveTemplate(meshes, groundLayer);
    const engine::Template lavender = LavenderTemplate(meshes);
    const engine::Template daisy = DaisyTemplate(meshes);
    for (size_t i = 0; i < context.garden.plots.size(); ++i) {
        GameObject& plotObject = *context.garden.plots[i];
        plotObject.layer = kInteractableLayer;
        plotObject.AddComponent<engine::BoxCollider>(Vec3(fx.plotSize, 1.2f, fx.plotSize), Vec3(0, 0.6f, 0)).isTrigger =
            true;
        GameObject& bed = world.CreateObject("Bed", &plotObject.transform());
        bed.isStatic = true;
        bed.AddComponent<engine::MeshRenderer>(meshes.earth);
        auto material = std::make_shared<engine::Material>(plotObject.name + " frame");
        material->emissionIntensity = 0.45f;
        GameObject& frame = world.CreateObject("Frame", &plotObject.transform());
        frame.AddComponent<engine::MeshRenderer>(meshes.frame, material);
        GameObject& lamp = world.CreateObject("Highlight", &plotObject.transform());
        lamp.transform().SetLocalPosition({0, kPlotLight, 0});
        auto& light = lamp.AddComponent<engine::Light>();
        light.type = engine::Light::Type::Point;
        light.range = 3.2f;
        lamp.SetActive(false);
        GameObject& spawn = world.CreateObject("Spawn", &plotObject.transform());
        spawn.transform().SetLocalPosition({0, kSpawnHeight, 0});

        auto& plot = plotObject.AddComponent<TableInteractable>();
        plot.openAbleObjects = {{kPlotHive, hive, spawn.transform()},
                                {kPlotFlower, lavender, spawn.transform()},
                                {kPlotDaisy, daisy, spawn.transform()}};
        plot.LocalizedString = engine::LocalizedString("garden.bees.build");
        plot.DestroyString = engine::LocalizedString("garden.bees.destroy");
        plot.MyInteractionLight = light;
        plot.highlightMaterial = material;
        garden.tables.emplace_back(plot);
    }

    // The panel, and its controller, which wakes when the quest is given: with the chosen child shown.
    GameObject& selectionObject = world.CreateObject("Bee garden selection", &root.transform());
    selectionObject.SetActive(false);
    auto& selection = selectionObject.AddComponent<GardenSelectionController>();
    selection.SelectionArea = BuildSelectionPanel(world, *context.kit.canvas, selection);

    // The two counters, at the top of the screen while the quest runs.
    GameObject& counters = world.CreateObject("Bee garden counters", &context.kit.canvas->transform());
    engine::RequireRect(counters).Place({0.5f, 1}, {0, -look::kMargin}, {kCountersWidth, 0});
    auto& counterCard = counters.AddComponent<engine::UiImage>();
    counterCard.style = engine::ImageStyle::Card;
    counterCard.card = look::PaperCard();
    counterCard.card.fill = pal::kInk.WithAlpha(0.88f);
    auto& lines = counters.AddComponent<engine::VerticalLayoutGroup>();
    lines.padding = {18, 18, 8, 10};
    counters.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    garden.BeePolonize = Counter(counters, "Pollinated", "garden.bees.pollinated");
    garden.DaisyCount = Counter(counters, "Daisies", "garden.bees.daisies");
    counters.SetActive(false);

    auto& view = root.AddComponent<BeeGardenView>();
    view.quest = &quest;
    view.garden = garden;
    view.counters = counters;
    view.selection = selectionObject;
    view.prompt = water_prompts::ForDevice(engine::LocalizedString("garden.bees.prompt"), touch).GetLocalizedString();

    entry.questISO = &quest;
    entry.PathTransform = context.garden.plots.front()->transform();
    AimPathGuideWhenGiven(entry);
    // Given, the plots answer and the stored garden comes back, whatever an earlier quest left.
    engine::Ref<BeeHiveController> gardenRef = garden;
    engine::Ref<GameObject> selectionRef = selectionObject;
    entry.onQuestGive.Connect(root, [gardenRef, selectionRef] {
        if (selectionRef && !selectionRef->activeSelf()) selectionRef->SetActive(true);
        if (gardenRef) gardenRef->InvokeMissionStarted();
    });
}

}  // namespace filiz
