// Finding the animals. Five of Türkiye's own live about the school garden: a hedgehog on the lawn, a tortoise in
// the grass, a fox at the edge of the wood, a stork by the pond and a squirrel under the trees. Each wanders about
// its spot and stops to look at a child who comes near. While the quest runs a yellow arrow bobs over each animal
// not met yet and the path guide leads to the first of them; pressing E beside one slides in its card with a true
// fact about it. When all five are met the quest is done and the forest fires' quest is given.
#include "scenes/school/missions/animals_mission.h"

#include <memory>
#include <string>
#include <vector>

#include "art/models/garden/animals.h"
#include "art/palette.h"
#include "art/ui_look.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/terrain/terrain.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/cursor_keeper.h"
#include "game/garden/animals/animal_info_iso.h"
#include "game/garden/animals/animal_info_sender.h"
#include "game/garden/animals/animal_interactable.h"
#include "game/garden/animals/animal_mission_controller.h"
#include "game/menus/screen_animation.h"
#include "game/player/interactable.h"
#include "game/player/mobile_input.h"
#include "game/quests/quest_card.h"
#include "game/quests/quest_iso.h"
#include "game/quests/quest_panels.h"
#include "game/water/common/water_prompts.h"
#include "scenes/common/level_kit.h"
#include "scenes/common/mission_entry.h"
#include "scenes/common/mission_tip_arrow.h"
#include "scenes/common/ui_elements.h"
#include "scenes/school/garden_layout.h"
#include "scenes/school/garden_missions.h"
#include "scenes/school/missions/animal_motion.h"

namespace filiz {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// The screen on a 1280×720 layout: a card at the top left that covers the quest card while it is open, clear of
// the move stick and the line of keys.
constexpr float kScreenWidth = 460;
constexpr float kScreenPadding = 24;
constexpr float kCloseSize = look::kTouchTarget;

/// Where each animal keeps to, metres about its spot: the stork stays on the pond's bank.
float RoamOf(AnimalKind kind, float roam) {
    return kind == AnimalKind::Stork ? roam * 0.5f : roam;
}

const char* FactKey(AnimalKind kind) {
    switch (kind) {
        case AnimalKind::Hedgehog:
            return "garden.animals.hedgehog";
        case AnimalKind::Tortoise:
            return "garden.animals.tortoise";
        case AnimalKind::Fox:
            return "garden.animals.fox";
        case AnimalKind::Stork:
            return "garden.animals.stork";
        case AnimalKind::Squirrel:
            return "garden.animals.squirrel";
    }
    return "";
}

/// The card on the animal screen: the animal's name and its fact.
void BuildAnimalCard(GameObject& root) {
    auto& column = root.AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = 8;
    auto& holder = root.AddComponent<QuestCanvasUIHolder>();
    holder.QuestHeader = TextBlock(root, "Name", look::kTitleText + 2, palette::kAction, true);
    holder.QuestDescription = TextBlock(root, "Fact", look::kBodyText, palette::kInk);
}

struct AnimalScreen {
    ScreenAnimation* screen = nullptr;
    InfoCanvasController* info = nullptr;
    AnimalScreenKeeper* keeper = nullptr;
};

AnimalScreen BuildAnimalScreen(GameObject& canvas, bool touch) {
    AnimalScreen s;
    GameObject& openPlace = Element(canvas, "AnimalScreenOpenPlace");
    engine::RequireRect(openPlace).Place({0, 1}, {look::kMargin + kScreenWidth, -look::kMargin}, {0, 0});
    openPlace.SetActive(false);

    GameObject& card = Element(canvas, "AnimalScreen");
    engine::RectTransform& rect = engine::RequireRect(card);
    rect.Place({0, 1}, {0, -look::kMargin}, {kScreenWidth, 0});
    // Its right edge is its pivot: closed at the screen's left edge, it is out of sight at every size.
    rect.pivot = {1, 1};
    auto& image = card.AddComponent<engine::UiImage>();
    image.style = engine::ImageStyle::Card;
    image.card = look::PaperCard();
    image.card.radius = 24;
    auto& column = card.AddComponent<engine::VerticalLayoutGroup>();
    column.padding = {kScreenPadding, kScreenPadding, kScreenPadding - 6, kScreenPadding};
    column.spacing = 10;
    card.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;

    GameObject& header = Element(card, "Header");
    header.AddComponent<engine::LayoutElement>().preferredHeight = kCloseSize;
    engine::Text& title = Label(header, "Title", look::kBodyText, palette::kTeal, true);
    engine::RectTransform& titleRect = engine::RequireRect(title.gameObject());
    titleRect.Stretch();
    titleRect.sizeDelta = {-kCloseSize - 8, 0};
    titleRect.pivot = {0, 0.5f};
    titleRect.anchoredPosition = {0, 0};
    title.wrap = false;
    Localize(title, "mission.animals.screen_title", "🐾 ");
    engine::Button& close = CloseCross(header, "AnimalScreenClose", kCloseSize);

    GameObject& cards = Element(card, "AnimalCards");
    auto& cardColumn = cards.AddComponent<engine::VerticalLayoutGroup>();
    cardColumn.spacing = 8;
    auto& info = cards.AddComponent<InfoCanvasController>();
    info.InfoTemplate = engine::Template("Animal card", [](GameObject& root) { BuildAnimalCard(root); });
    info.InfoParent = cards.transform();

    engine::Text& count = Label(card, "AnimalsFound", 20, palette::kInk.WithAlpha(0.8f), true);
    count.wrap = false;
    if (!touch) {
        GameObject& hint = Element(card, "AnimalScreenHint");
        auto& row = hint.AddComponent<engine::HorizontalLayoutGroup>();
        row.spacing = 10;
        row.childForceExpandWidth = false;
        row.childAlignment = engine::ChildAlignment::MiddleLeft;
        look::KeyCap(hint, "Esc", true, 50);
        engine::Text& what = Label(hint, "What", 20, palette::kInk.WithAlpha(0.75f));
        what.wrap = false;
        Localize(what, "mission.animals.close");
    }

    auto& screen = card.AddComponent<ScreenAnimation>();
    screen.EndPos = engine::RequireRect(openPlace);
    auto& keeper = card.AddComponent<AnimalScreenKeeper>();
    keeper.screen = screen;
    keeper.count = count;
    engine::Ref<ScreenAnimation> self = screen;
    close.onClick.Connect(screen, [self] {
        if (self && self->IsOpen()) self->SetClose();
    });
    s.screen = &screen;
    s.info = &info;
    s.keeper = &keeper;
    return s;
}

/// The animals' cards, kept for as long as the garden stands.
class AnimalCards : public engine::Component {
public:
    std::vector<std::unique_ptr<AnimalInfoISO>> cards;
};

/// Shows the arrow over each animal still to be met while the quest runs, and keeps it over the animal as it
/// wanders.
class AnimalArrows : public engine::Component {
public:
    struct Animal {
        engine::Ref<AnimalInteractable> animal;
        engine::Ref<MissionTipArrow> arrow;
        float height = 0.5f;  ///< metres from the animal's foot to the arrow's tip
    };
    std::vector<Animal> animals;
    QuestISO* quest = nullptr;

    void LateUpdate() override {
        const bool running = quest && quest->isActive && !quest->isCompleted;
        for (Animal& a : animals) {
            MissionTipArrow* arrow = a.arrow.Get();
            const AnimalInteractable* animal = a.animal.Get();
            if (!arrow || !animal) continue;
            const bool show = running && animal->enabled() && !animal->isFinded();
            if (show && !arrow->IsShowing()) arrow->GiveTip();
            if (!show && arrow->IsShowing()) arrow->CancelTip();
            arrow->restPoint = animal->transform().position() + Vec3(0, a.height, 0);
        }
    }
};

}  // namespace

void AnimalScreenKeeper::Hold(bool open) {
    if (open == held_) return;
    held_ = open;
    engine::Input& input = world().input();
    CursorKeeper& cursor = CursorKeeper::Of(world());
    if (open) {
        input.ClaimKey(engine::Key::Escape, this);
        cursor.Claim(*this);
    } else {
        input.ReleaseKey(engine::Key::Escape, this);
        cursor.Release(*this);
        cursor.Settle();
    }
}

void AnimalScreenKeeper::Update() {
    ScreenAnimation* panel = screen.Get();
    const bool open = panel && panel->IsOpen();
    Hold(open);
    if (!open) return;
    // Escape is the screen's while it is open, so that the same press does not also pause the game.
    if (world().input().ClaimedKeyDown(engine::Key::Escape, this)) {
        panel->SetClose();
        Hold(false);
        return;
    }
    if (engine::Text* label = count.Get()) {
        int found = 0;
        if (const AnimalMissionController* m = mission.Get())
            for (const auto& animal : m->animalMissions) found += animal && animal->isFinded() ? 1 : 0;
        std::string text = countText.GetLocalizedString();
        for (const auto& [key, value] : {std::pair<std::string, int>{"{count}", found}, {"{total}", total}})
            if (const size_t at = text.find(key); at != std::string::npos)
                text.replace(at, key.size(), std::to_string(value));
        label->text = text;
    }
}

void AnimalScreenKeeper::OnDisable() {
    Hold(false);
}

void BuildAnimalsMission(GardenMissionContext& context, QuestData& entry) {
    engine::World& world = context.world;
    QuestISO& quest = QuestAssets::Quest("garden.animals");
    const bool touch = world.input().TouchSupported() || StoredMobileMode();
    const GardenFixtures& places = context.plan.fixtures;

    GameObject& root = world.CreateObject("Animal mission", &context.garden.root->transform());
    AnimalScreen screen = BuildAnimalScreen(*context.kit.canvas, touch);

    auto& mission = root.AddComponent<AnimalMissionController>();
    mission.myQuest = &quest;
    mission.infoCanvasController = *screen.info;
    mission.ScreenAnimation = *screen.screen;
    screen.keeper->mission = mission;
    auto& cards = root.AddComponent<AnimalCards>();
    auto& arrows = root.AddComponent<AnimalArrows>();
    arrows.quest = &quest;

    // The animals stand under one object, the quest's place: the child's checker finding any of them is being
    // there.
    GameObject& herd = world.CreateObject("Animals", &root.transform());
    herd.transform().SetPosition(context.garden.animals.empty()
                                     ? context.plan.playerStart
                                     : context.garden.animals.front()->transform().position());
    std::vector<engine::Ref<AnimalInteractable>> animals;
    const size_t count = std::min(context.garden.animals.size(), std::size(kAllAnimals));
    screen.keeper->total = static_cast<int>(count);
    for (size_t i = 0; i < count; ++i) {
        const AnimalKind kind = kAllAnimals[i];
        const Vec3 spot = context.garden.animals[i]->transform().position();
        const Vec3 size = AnimalSize(kind);
        GameObject& o = world.CreateObject("Animal " + std::string(AnimalName(kind)), &herd.transform());
        o.layer = kInteractableLayer;
        o.transform().SetPosition(spot);
        o.transform().SetEulerAngles({0, world.random().Range(0.0f, 360.0f), 0});
        // Generous, so that a child is in reach a step away and sees the animal in front, not underfoot.
        auto& box = o.AddComponent<engine::BoxCollider>(Vec3(size.x + 1.6f, std::max(size.y, 1.0f), size.z + 1.6f),
                                                        Vec3(0, std::max(size.y, 1.0f) / 2, 0));
        box.isTrigger = true;
        GameObject& figure = BuildAnimal(world, kind, &o.transform());
        auto& gait = o.AddComponent<AnimalGait>();
        gait.walkSpeed = AnimalWalkSpeed(kind);
        gait.animator = *figure.GetComponent<engine::Animator>();
        auto& roam = o.AddComponent<AnimalRoam>();
        roam.home = spot;
        roam.radius = RoamOf(kind, places.animalRoam);
        roam.speed = AnimalWalkSpeed(kind);
        roam.ground = *context.garden.terrain;

        // The animal's call comes from the animal itself, wherever it wanders.
        if (i < context.garden.animalCalls.size() && context.garden.animalCalls[i]) {
            engine::Transform& call = context.garden.animalCalls[i]->transform();
            call.SetParent(&o.transform());
            call.SetLocalPosition({0, size.y * 0.6f, 0});
        }
        cards.cards.push_back(AnimalInfoISO::FromKeys(FactKey(kind)));
        auto& sender = o.AddComponent<AnimalInfoSender>();
        sender.animalInfoISO = cards.cards.back().get();
        auto& animal = o.AddComponent<AnimalInteractable>();
        animal.LocalInteractText = water_prompts::ForDevice(engine::LocalizedString("garden.animal.prompt"), touch);
        // Registered only once the quest is given: an animal that registers aims the path guide at itself.
        animal.SetEnabled(false);
        GateEntryByQuest(o, quest);
        animals.emplace_back(animal);

        MissionTipArrow& arrow = BuildMissionTipArrow(world, spot + Vec3(0, size.y, 0), 0.35f);
        arrow.transform().SetParent(&root.transform());
        // Larger than indoors, so that it shows across the meadow.
        arrow.arrow->transform().SetLocalScale(Vec3(1.5f));
        arrows.animals.push_back({animal, arrow, size.y + 0.35f});
    }

    entry.questISO = &quest;
    entry.PathTransform = herd.transform();
    AimPathGuideWhenGiven(entry);
    engine::Ref<ScreenAnimation> screenRef = *screen.screen;
    entry.onQuestGive.Connect(root, [animals, screenRef] {
        // Every animal joins the search, in the order the guide takes them; one met on an earlier visit of this
        // garden is met again, as the flags start afresh with each visit.
        for (const engine::Ref<AnimalInteractable>& animal : animals)
            if (animal && !animal->enabled()) animal->SetEnabled(true);
        if (screenRef && screenRef->IsOpen()) screenRef->SetClose();
    });
}

}  // namespace filiz
