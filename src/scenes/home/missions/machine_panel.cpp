#include "scenes/home/missions/machine_panel.h"

#include <cmath>

#include "art/palette.h"
#include "art/ui_look.h"
#include "engine/locale/localization.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/ui_controller.h"
#include "game/quests/quest_iso.h"
#include "game/water/common/water_prompts.h"
#include "game/water/dishwasher/dishwasher_button_interactable.h"
#include "game/water/dishwasher/dishwasher_interactable_controller.h"
#include "scenes/common/ui_elements.h"

namespace filiz {
namespace {

namespace pal = palette;

constexpr float kTagHeight = 40;  ///< canvas units
constexpr float kTagText = 22;    ///< canvas units, the body size
constexpr float kMarkSide = 26;   ///< canvas units, the tick on a chosen tag
constexpr float kPulseRate = 1.6f;
constexpr float kPulseSize = 0.08f;
// The display's canvas counts millimetres, so that its text sizes read as the printing on a real panel.
constexpr float kDisplayUnit = 0.001f;  ///< metres per canvas unit
constexpr float kDisplayText = 12;      ///< millimetres

engine::GameObject& Part(engine::World& world, engine::GameObject& parent, const std::string& name,
                         const engine::MeshPtr& mesh, engine::Vec3 at) {
    engine::GameObject& o = world.CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(at);
    if (mesh) o.AddComponent<engine::MeshRenderer>(mesh);
    return o;
}

/// A button the close-up's pointer hits: a trigger over its round top, so the child walks into nothing.
DishwasherButtonInteractable& Button(engine::GameObject& o, float radius, const MachinePanelSettings& settings,
                                     const std::string& promptKey) {
    o.layer = settings.layer;
    auto& box =
        o.AddComponent<engine::BoxCollider>(engine::Vec3(radius * 2, radius * 2, 0.03f), engine::Vec3(0, 0, -0.01f));
    box.isTrigger = true;
    auto& button = o.AddComponent<DishwasherButtonInteractable>();
    button.AnimationTime = settings.pressSeconds;
    button.BackOffset = o.transform().localPosition().z + settings.pressTravel;
    button.LocalizedInteractionText =
        water_prompts::ForDevice(engine::LocalizedString(promptKey), o.world().input().TouchSupported());
    button.OnEnable();  // the prompt was fetched before its key was set
    return button;
}

MachinePanel::Tag MakeTag(engine::GameObject& parent, const DishwasherButtonInteractable& button, float radius,
                          float width, bool below, const std::string& key) {
    engine::GameObject& o = Element(parent, (button.gameObject().name + " tag").c_str());
    auto& rect = engine::RequireRect(o);
    rect.Place({0, 0}, {0, 0}, {width, kTagHeight});
    rect.pivot = {0.5f, below ? 1.0f : 0.0f};
    auto& card = o.AddComponent<engine::UiImage>();
    card.style = engine::ImageStyle::Card;
    card.raycastTarget = false;
    engine::Text& word = Label(o, "Word", kTagText, pal::kInk, true);
    engine::RequireRect(word.gameObject()).Stretch();
    word.horizontal = engine::HorizontalAlign::Center;
    word.wrap = false;
    Localize(word, key.c_str());
    // A tick on the chosen one, so that the choice reads without its colour too. It sits on the tag's outer edge,
    // away from the button and clear of the neighbouring tags.
    engine::GameObject& badge = Element(o, "Chosen");
    engine::RequireRect(badge).Place({0.5f, below ? 0.0f : 1.0f}, {0, below ? -kMarkSide / 2 : kMarkSide / 2},
                                     {kMarkSide, kMarkSide});
    auto& disc = badge.AddComponent<engine::UiImage>();
    disc.style = engine::ImageStyle::Card;
    disc.card = look::PaperCard();
    disc.card.radius = kMarkSide / 2;
    disc.card.fill = pal::kSun;
    disc.raycastTarget = false;
    engine::Text& mark = Label(badge, "Tick", kTagText - 6, pal::kInk, true);
    engine::RequireRect(mark.gameObject()).Stretch();
    mark.horizontal = engine::HorizontalAlign::Center;
    mark.text = "✔";
    badge.SetActive(false);
    MachinePanel::Tag tag;
    tag.button = button.transform();
    tag.rect = rect;
    tag.card = card;
    tag.text = word;
    tag.radius = radius;
    tag.below = below;
    return tag;
}

std::string Localized(const std::string& key) {
    return key.empty() ? std::string() : engine::LocalizedString(key).GetLocalizedString();
}

}  // namespace

void MachinePanel::Choose(int group, int index) {
    if (group < 0 || group >= static_cast<int>(groups.size())) return;
    Group& g = groups[static_cast<size_t>(group)];
    if (index < 0 || index >= static_cast<int>(g.buttons.size())) return;
    idle_ = 0;
    hint_ = false;
    const DishwasherButtonInteractable* pressed = g.buttons[static_cast<size_t>(index)].Get();
    // The rule has already marked the group right when this was its right button; a wrong one after it is kept
    // out, as the rule keeps the group right.
    const bool kept = g.controller && g.controller->IsEverytingTrue && pressed && !pressed->IsTrueMod;
    if (kept) {
        Say(g.keptKey);
    } else {
        g.chosen = index;
    }
    Restyle();
    RefreshDisplay();
}

void MachinePanel::StartPressed() {
    idle_ = 0;
    if (starter && starter->IsCompleted()) {
        if (!running_) StartRoutine(ShowRun());
        running_ = true;
        hint_ = false;
        Restyle();
        RefreshDisplay();
        return;
    }
    // A press while the button still moves from the last one reaches no rule; then there is nothing to answer.
    if (AllRight()) return;
    const Group* wrong = nullptr;
    int wrongCount = 0;
    for (const Group& g : groups)
        if (!g.controller || !g.controller->IsEverytingTrue) {
            wrong = &g;
            ++wrongCount;
        }
    Say(wrongCount > 1 || !wrong ? allWrongKey : wrong->stillWrongKey);
    // The child has tried and it did not work: the next step is pointed out at once.
    hint_ = true;
    Restyle();
}

void MachinePanel::ShowChosen() {
    running_ = starter && starter->IsCompleted();
    for (Group& g : groups) {
        g.chosen = g.initial;
        if (g.controller && g.controller->IsEverytingTrue)
            for (size_t i = 0; i < g.buttons.size(); ++i)
                if (g.buttons[i] && g.buttons[i]->IsTrueMod) g.chosen = static_cast<int>(i);
    }
    hint_ = false;
    idle_ = 0;
    Restyle();
    RefreshDisplay();
}

void MachinePanel::ShowFinished() {
    for (Group& g : groups)
        for (size_t i = 0; i < g.buttons.size(); ++i)
            if (g.buttons[i] && g.buttons[i]->IsTrueMod) g.chosen = static_cast<int>(i);
    running_ = true;
    hint_ = false;
    Restyle();
    RefreshDisplay();
}

void MachinePanel::SetTagsShown(bool shown) {
    if (tags) tags->SetActive(shown);
    idle_ = 0;
    hint_ = false;
    Restyle();
    if (shown) LateUpdate();
}

bool MachinePanel::AllRight() const {
    for (const Group& g : groups)
        if (!g.controller || !g.controller->IsEverytingTrue) return false;
    return true;
}

engine::Transform* MachinePanel::NextToPress() const {
    if (running_) return nullptr;
    for (const Group& g : groups) {
        if (g.controller && g.controller->IsEverytingTrue) continue;
        for (const engine::Ref<DishwasherButtonInteractable>& b : g.buttons)
            if (b && b->IsTrueMod) return &b->transform();
    }
    return startButton ? &startButton->transform() : nullptr;
}

void MachinePanel::Start() {
    if (quest && quest->isCompleted) ShowFinished();
}

engine::Routine MachinePanel::ShowRun() {
    co_await engine::Seconds(runShownSeconds);
    onRunShown.Raise();
}

void MachinePanel::Update() {
    if (!tags || !tags->activeSelf() || running_) return;
    const float dt = world().time().deltaTime;
    time_ += dt;
    // H is the game's key for "what now?"; in the close-up it points out the next button.
    if (world().input().GetKeyDown(engine::Key::H)) {
        hint_ = !hint_;
        idle_ = 0;
        Restyle();
    }
    if (!hint_) {
        idle_ += dt;
        if (idle_ >= hintDelay) {
            hint_ = true;
            Restyle();
        }
    }
}

void MachinePanel::LateUpdate() {
    if (!tags || !tags->activeSelf()) return;
    const engine::Canvas* canvas = tags->GetComponentInParent<engine::Canvas>();
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    const engine::Transform* next = hint_ ? NextToPress() : nullptr;
    for (Group& g : groups)
        for (Tag& tag : g.tags) Place(tag, scale, next && tag.button.Get() == next);
    Place(startTag, scale, next && startTag.button.Get() == next);
}

void MachinePanel::Place(Tag& tag, float canvasScale, bool pointedOut) {
    if (!tag.rect || !tag.button) return;
    engine::Camera* eye = engine::Camera::main(world());
    engine::GameObject& o = tag.rect->gameObject();
    if (!eye) {
        o.SetActive(false);
        return;
    }
    const engine::Transform& button = *tag.button;
    const float reach = tag.radius + tagGap;
    const engine::Vec3 edge = button.position() + button.up() * (tag.below ? -reach : reach);
    const engine::Vec3 p = eye->WorldToScreenPoint(edge);
    const bool visible = p.z > 0;
    if (o.activeSelf() != visible) o.SetActive(visible);
    if (!visible) return;
    tag.rect->anchoredPosition = engine::Vec2(p.x, p.y) / canvasScale;
    const float pulse = pointedOut ? 1 + kPulseSize * 0.5f * (1 - std::cos(6.2831853f * kPulseRate * time_)) : 1;
    o.transform().SetLocalScale(engine::Vec3(pulse, pulse, 1));
}

void MachinePanel::Say(const std::string& key) const {
    if (key.empty() || !UIController::Instance) return;
    UIController::Instance->ForceShowMessage(Localized(key));
}

void MachinePanel::RefreshDisplay() {
    if (!display) return;
    std::string lines;
    for (const Group& g : groups) {
        if (g.chosen < 0 || g.chosen >= static_cast<int>(g.shortKeys.size())) continue;
        if (!lines.empty()) lines += " · ";
        lines += Localized(g.shortKeys[static_cast<size_t>(g.chosen)]);
    }
    if (running_ && !runningKey.empty()) lines = Localized(runningKey) + '\n' + lines;
    display->text = lines;
    display->color = running_ ? pal::kAction : pal::kInk;
}

void MachinePanel::Restyle() {
    const engine::Transform* next = hint_ ? NextToPress() : nullptr;
    auto style = [next](Tag& tag, bool chosen) {
        if (!tag.card || !tag.text) return;
        const bool pointedOut = next && tag.button.Get() == next;
        engine::CardStyle card = chosen ? look::ActionCard() : look::PaperCard();
        card.radius = kTagHeight / 2;
        if (pointedOut) {
            card.fill = pal::kSun;
            card.outlineWidth = 3;
            card.outlineColor = pal::kInk;
        }
        tag.card->card = card;
        tag.text->color = chosen && !pointedOut ? pal::kPaper : pal::kInk;
        if (engine::Transform* mark = tag.rect->transform().Find("Chosen")) mark->gameObject().SetActive(chosen);
    };
    for (Group& g : groups)
        for (size_t i = 0; i < g.tags.size(); ++i) style(g.tags[i], static_cast<int>(i) == g.chosen);
    style(startTag, running_);
}

MachinePanel& BuildMachinePanel(engine::World& world, engine::GameObject& machine, engine::GameObject& canvas,
                                QuestISO& quest, const MachinePanelSettings& settings) {
    engine::GameObject& root = world.CreateObject(settings.name, &machine.transform());
    auto& panel = root.AddComponent<MachinePanel>();
    panel.allWrongKey = settings.allWrongKey;
    panel.runningKey = settings.runningKey;
    panel.tagGap = settings.tagGap;
    panel.hintDelay = settings.hintDelay;
    panel.runShownSeconds = settings.runShownSeconds;
    panel.quest = &quest;
    Part(world, root, "Face", settings.face, engine::Vec3(0));

    engine::GameObject& tags = Element(canvas, (settings.name + " tags").c_str());
    engine::RequireRect(tags).Stretch();
    panel.tags = tags;
    engine::Ref<MachinePanel> self = panel;

    // The start's controller completes the mission; each group has its own, listed by the start's.
    auto& starter = root.AddComponent<DishwasherInteractableController>();
    starter.myQuest = &quest;
    panel.starter = starter;
    for (size_t g = 0; g < settings.groups.size(); ++g) {
        const MachinePanelGroupSettings& group = settings.groups[g];
        engine::GameObject& holder = world.CreateObject(group.name, &root.transform());
        auto& controller = holder.AddComponent<DishwasherInteractableController>();
        controller.myQuest = &quest;
        starter.OtherControllers.push_back(controller);
        MachinePanel::Group& state = panel.groups.emplace_back();
        state.controller = controller;
        state.initial = state.chosen = group.initial;
        state.keptKey = group.keptKey;
        state.stillWrongKey = group.stillWrongKey;
        for (size_t i = 0; i < group.buttons.size(); ++i) {
            const MachinePanelButtonSettings& b = group.buttons[i];
            engine::GameObject& o = Part(world, holder, b.name, b.mesh, b.at);
            DishwasherButtonInteractable& button = Button(o, b.radius, settings, group.promptKey);
            button.ButtonType = DishwasherButtonType::Mode;
            button.IsTrueMod = b.right;
            button.dishwasherInteractableController = controller;
            const int groupIndex = static_cast<int>(g), index = static_cast<int>(i);
            button.OnPressed.Connect(panel, [self, groupIndex, index] {
                if (self) self->Choose(groupIndex, index);
            });
            state.buttons.emplace_back(button);
            state.shortKeys.push_back(b.shortKey.empty() ? b.labelKey : b.shortKey);
            state.tags.push_back(MakeTag(tags, button, b.radius, group.tagWidth, group.tagsBelow, b.labelKey));
        }
    }

    engine::GameObject& start = Part(world, root, settings.name + " start", settings.startMesh, settings.startAt);
    DishwasherButtonInteractable& startButton = Button(start, settings.startRadius, settings, settings.startPromptKey);
    startButton.ButtonType = DishwasherButtonType::Start_Cancel;
    startButton.dishwasherInteractableController = starter;
    startButton.OnPressed.Connect(panel, [self] {
        if (self) self->StartPressed();
    });
    panel.startButton = startButton;
    panel.startTag =
        MakeTag(tags, startButton, settings.startRadius, settings.startTagWidth, true, settings.startLabelKey);

    // The display in the face, a world-space canvas a hair in front of it.
    engine::GameObject& screen = world.CreateObject("Display", &root.transform());
    screen.transform().SetLocalPosition(settings.displayAt);
    screen.transform().SetLocalScale(engine::Vec3(kDisplayUnit, kDisplayUnit, 1));
    auto& displayCanvas = screen.AddComponent<engine::Canvas>();
    displayCanvas.renderMode = engine::CanvasRenderMode::WorldSpace;
    displayCanvas.worldPixelsPerUnit = 4;
    engine::RequireRect(screen).sizeDelta = settings.displaySize / kDisplayUnit;
    engine::Text& text = Label(screen, "Setting", kDisplayText, pal::kInk, true);
    engine::RequireRect(text.gameObject()).Stretch();
    text.horizontal = engine::HorizontalAlign::Center;
    text.wrap = false;
    text.lineSpacing = 0.9f;
    panel.display = text;

    tags.SetActive(false);
    panel.ShowChosen();
    return panel;
}

}  // namespace filiz
