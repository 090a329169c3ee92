// The street lamps at night. When the quest is given the town turns to night and three or more of its lamps glare
// in a warning colour, wasting energy; the path guide leads to the nearest. At the foot of a glaring lamp the
// child is told to put on the energy glasses (N, or the glasses button), which show the town from the child's
// eyes with a crosshair and a label of the power of the lamp looked at; E, or the lamp button, fixes it. Once no
// lamp glares the quest is done, and the glasses come off wherever the view stood.
#include "scenes/energy/missions/lamps_mission.h"

#include <cmath>
#include <memory>

#include "art/characters/characters.h"
#include "art/palette.h"
#include "art/ui_look.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/ui_controller.h"
#include "game/core/world_controller.h"
#include "game/energy/lamps/camera_light_interaction.h"
#include "game/energy/lamps/canvas_information_printer.h"
#include "game/energy/lamps/light_prob_interactable.h"
#include "game/energy/lamps/light_setter.h"
#include "game/energy/lamps/street_lamb_quest_controller.h"
#include "game/energy/lamps/tps_fps_changer.h"
#include "game/player/v_third_person_camera.h"
#include "game/quests/quest_iso.h"
#include "game/water/common/water_prompts.h"
#include "scenes/common/level_kit.h"
#include "scenes/common/ui_elements.h"
#include "scenes/energy/energy_missions.h"
#include "scenes/energy/town_layout.h"

namespace filiz {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace pal = palette;

namespace {

/// Metres: the box at a lamp's foot in which the walking child is told about the glasses.
const Vec3 kHintSize{3.2f, 2.0f, 3.2f};
/// Metres: what the glasses' line of sight finds of a lamp's post and head.
const Vec3 kPostTarget{0.9f, 4.3f, 0.9f};
const Vec3 kHeadTarget{1.3f, 1.1f, 1.3f};
constexpr float kHeadRaise = 0.15f;  ///< metres from the light up to the middle of the head
constexpr float kCrosshair = 44;     ///< canvas units across
constexpr float kButtonSide = 84;    ///< canvas units, as the other touch buttons

engine::UiImage& Card(GameObject& o, engine::Color fill, float radius) {
    auto& image = o.AddComponent<engine::UiImage>();
    image.style = engine::ImageStyle::Card;
    image.card = look::PaperCard();
    image.card.fill = fill;
    image.card.radius = radius;
    image.raycastTarget = false;
    return image;
}

/// A plain bar of the overlay, placed by its anchor.
void Bar(GameObject& parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size, engine::Color colour) {
    GameObject& o = Element(parent, name);
    engine::RequireRect(o).Place(anchor, at, size);
    auto& image = o.AddComponent<engine::UiImage>();
    image.color = colour;
    image.raycastTarget = false;
}

/// The glasses: the view tinted, a frame round the lenses, the crosshair at the middle where the line of sight
/// goes, the label at the top and the line of controls over the messages at the bottom. Returns the overlay, hidden,
/// and its label.
GameObject& BuildGlassesOverlay(engine::World& world, GameObject& canvas, bool touch, engine::Text*& label,
                                GameObject*& labelCard) {
    GameObject& overlay = Element(canvas, "Energy glasses");
    engine::RequireRect(overlay).Stretch();
    {
        auto& tint = overlay.AddComponent<engine::UiImage>();
        tint.color = pal::kTeal.WithAlpha(0.13f);
        tint.raycastTarget = false;
    }
    // The frame: dark rims at the edges and a bridge over the nose, as if looking through big goggles.
    const engine::Color rim = pal::kInk.WithAlpha(0.55f);
    Bar(overlay, "Rim top", {0.5f, 1}, {0, 0}, {4000, 26}, rim);
    Bar(overlay, "Rim bottom", {0.5f, 0}, {0, 0}, {4000, 26}, rim);
    Bar(overlay, "Rim left", {0, 0.5f}, {0, 0}, {26, 4000}, rim);
    Bar(overlay, "Rim right", {1, 0.5f}, {0, 0}, {26, 4000}, rim);
    Bar(overlay, "Bridge", {0.5f, 1}, {0, -26}, {90, 34}, rim);

    GameObject& cross = Element(overlay, "Crosshair");
    engine::RequireRect(cross).Place({0.5f, 0.5f}, {0, 0}, {kCrosshair, kCrosshair});
    {
        auto& ring = Card(cross, pal::kPaper.WithAlpha(0), kCrosshair / 2);
        ring.card.outlineWidth = 3;
        ring.card.outlineColor = pal::kPaper.WithAlpha(0.95f);
        ring.card.shadowSoftness = 0;
    }
    Bar(cross, "Across", {0.5f, 0.5f}, {0, 0}, {kCrosshair * 1.6f, 3}, pal::kPaper.WithAlpha(0.9f));
    Bar(cross, "Up", {0.5f, 0.5f}, {0, 0}, {3, kCrosshair * 1.6f}, pal::kPaper.WithAlpha(0.9f));
    Bar(cross, "Dot", {0.5f, 0.5f}, {0, 0}, {8, 8}, pal::kSun);

    GameObject& card = Element(overlay, "Lamp power");
    engine::RequireRect(card).Place({0.5f, 1}, {0, -70}, {360, 56});
    Card(card, pal::kPaper, 28);
    label = &Label(card, "Text", look::kTitleText, pal::kInk, true);
    engine::RequireRect(label->gameObject()).Stretch();
    label->horizontal = engine::HorizontalAlign::Center;
    labelCard = &card;

    GameObject& controls = Element(overlay, "Glasses controls");
    // Over the messages and the key hints along the bottom, clear of the quest card at the top.
    engine::RequireRect(controls).Place({0.5f, 0}, {0, 146}, {touch ? 560.0f : 620.0f, 50});
    auto& controlsCard = Card(controls, pal::kPaper, 26);
    controlsCard.card = look::OptionCard();
    controlsCard.card.radius = 26;
    engine::Text& line = Label(controls, "Line", look::kBodyText, pal::kInk);
    engine::RequireRect(line.gameObject()).Stretch();
    line.horizontal = engine::HorizontalAlign::Center;
    Localize(line, touch ? "mission.lamps.controls.touch" : "mission.lamps.controls");
    overlay.SetActive(false);
    (void)world;
    return overlay;
}

/// A round touch button with an emoji, as the other touch buttons, hidden until it can be used.
engine::Button& TouchButton(engine::World& world, GameObject& canvas, const char* name, const char* emoji, Vec2 at) {
    GameObject& o = world.CreateObject(name, &canvas.transform());
    engine::RequireRect(o).Place({1, 0}, at, {kButtonSide, kButtonSide});
    auto& disc = o.AddComponent<engine::UiImage>();
    disc.style = engine::ImageStyle::Card;
    disc.card = look::ActionCard();
    disc.card.radius = kButtonSide / 2;
    auto& button = o.AddComponent<engine::Button>();
    button.tints = look::ButtonTints();
    engine::Text& icon = Label(o, "Icon", look::kTitleText * 1.4f, pal::kPaper);
    engine::RequireRect(icon.gameObject()).Stretch();
    icon.text = emoji;
    icon.horizontal = engine::HorizontalAlign::Center;
    o.SetActive(false);
    return button;
}

}  // namespace

void LampGlare::LateUpdate() {
    if (!glass) return;
    const LightProbInteractable* l = lamp.Get();
    if (!l || !l->isThisBright) {
        glass->emission = normalGlow;
        return;
    }
    phase_ += world().time().deltaTime * pulsesPerSecond;
    const float wave = 0.5f + 0.5f * std::sin(phase_ * 2 * engine::kPi);
    glass->emission = engine::Mix(warningGlow, pal::kPaper, 0.15f * wave);
    glass->emissionIntensity = glass->emissionIntensity > 0 ? 1.0f - pulseDepth * (1 - wave) : 0.0f;
}

bool LampHint::Wanted() const {
    const LightProbInteractable* l = lamp.Get();
    const TPS_FPS_Changer* g = glasses.Get();
    return quest && quest->isActive && !quest->isCompleted && l && l->isThisBright && (!g || g->isInTpsMode);
}

void LampHint::OnEnable() {
    textConnection_ = prompt.Subscribe([this](const std::string& text) { text_ = text; });
}

void LampHint::Interact() {
    if (Wanted() && UIController::Instance) UIController::Instance->ShowMessage(text_);
}

// E at the foot of a lamp only says again what to do: putting the glasses on with the same press would let the
// finder, which hears E in that very frame, fix a lamp the child has not looked at through them.
void LampHint::InteractAction(engine::GameObject* /*player*/) {
    if (Wanted() && UIController::Instance) UIController::Instance->ForceShowMessage(text_);
}

// Out of the child's reach whenever it has nothing to say, so that it never stands in front of anything else.
void LampHint::LateUpdate() {
    const bool wanted = Wanted();
    for (engine::Collider* c : gameObject().GetComponents<engine::Collider>())
        if (c->enabled() != wanted) c->SetEnabled(wanted);
}

void LampGlassesView::LateUpdate() {
    TPS_FPS_Changer* g = glasses.Get();
    const bool wearing = g && !g->isInTpsMode;
    if (overlay && overlay->activeSelf() != wearing) overlay->SetActive(wearing);
    if (CameraLightInteraction* f = finder.Get(); f && printer && wearing) {
        auto* lamp = dynamic_cast<LightProbInteractable*>(f->CurrentInteractable());
        if (lamp && lamp->lightSource) printer->Register(lamp, lamp->lightSource->intensity);
    }
    if (putOn && putOn->activeSelf() != touch) putOn->SetActive(touch);
    if (fixButton && fixButton->activeSelf() != (touch && wearing)) fixButton->SetActive(touch && wearing);
}

void LampGlassesView::OnDisable() {
    for (const engine::Ref<engine::GameObject>& o : {overlay, putOn, fixButton})
        if (o) o->SetActive(false);
}

void BuildLampsMission(EnergyMissionContext& context, QuestData& entry) {
    engine::World& world = context.world;
    const TownObjects& town = context.town;
    QuestISO& quest = QuestAssets::Quest("energy.lamps");
    const bool touch = world.input().TouchSupported();
    if (town.lamps.empty() || !context.kit.canvas || !context.kit.rig.followCamera) return;

    // The mission's rules together on the quest's object, shown when the quest is given: enabling the controller
    // brings the night, and the setter then picks the glaring lamps.
    GameObject& root = world.CreateObject("Street lamps mission");
    root.SetActive(false);
    auto& controller = root.AddComponent<StreetLambQuestController>();
    controller.myQuest = &quest;
    auto& setter = root.AddComponent<LightSetter>();
    setter.questController = controller;
    setter.FixableLightColor = engine::Mix(pal::kWrong, pal::kCoral, 0.25f);
    auto& glasses = root.AddComponent<TPS_FPS_Changer>();
    glasses.CameraController = *context.kit.rig.followCamera;
    glasses.FPS_AmbiantColor = engine::Mix(pal::kTeal, pal::kWater, 0.4f);
    for (GameObject* child : {context.kit.rig.boy, context.kit.rig.girl}) {
        if (!child) continue;
        engine::Transform* figure = child->transform().Find(character_bones::kHips);
        if (!figure) continue;
        if (child == context.kit.rig.boy) {
            glasses.BoyPlayerModel = figure->gameObject();
        } else {
            glasses.GirlPlayerModel.emplace_back(figure->gameObject());
        }
    }
    controller.viewChanger = glasses;

    // The glasses' overlay and label, and on a touch device the buttons for them.
    GameObject& canvas = *context.kit.canvas;
    engine::Text* labelText = nullptr;
    GameObject* labelCard = nullptr;
    GameObject& overlay = BuildGlassesOverlay(world, canvas, touch, labelText, labelCard);
    glasses.GlassEffect = overlay;
    auto& printer = labelCard->AddComponent<CanvasInformationPrinter>();
    printer.textArea = *labelText;
    printer.InfoHolder = *labelCard;
    labelText->text = printer.LocalizedPowerLevelNone.GetLocalizedString();

    GameObject& finderObject = world.CreateObject("Lamp finder", &root.transform());
    finderObject.SetActive(false);
    auto& finder = finderObject.AddComponent<CameraLightInteraction>();
    finder.tpsFpsChanger = glasses;
    finder.CamTransform = context.kit.rig.camera->transform();
    if (context.kit.rig.root) finder.player = *context.kit.rig.root;
    finderObject.SetActive(true);

    // A column left of the jump and use buttons: the glasses beside the use button, the fix beside the jump.
    const float column = -(40 + 220 + 10) - kButtonSide - 16;
    engine::Button& putOn = TouchButton(world, canvas, "GlassesButton", "👓", {column, 40 + kButtonSide + 16});
    engine::Button& fix = TouchButton(world, canvas, "LampButton", "💡", {column, 40});
    engine::Ref<TPS_FPS_Changer> glassesRef = glasses;
    putOn.onClick.Connect(putOn, [glassesRef] {
        if (glassesRef && glassesRef->enabled()) glassesRef->ChangeAngle();
    });
    engine::Ref<CameraLightInteraction> finderRef = finder;
    fix.onClick.Connect(fix, [finderRef] {
        if (finderRef) finderRef->InteractLamb();
    });
    auto& view = root.AddComponent<LampGlassesView>();
    view.glasses = glasses;
    view.finder = finder;
    view.printer = printer;
    view.overlay = overlay;
    view.putOn = putOn.gameObject();
    view.fixButton = fix.gameObject();
    view.touch = touch;

    // Each lamp: the glasses' finder sees its post and its head; its glass glares with it; at its foot the walking
    // child is told about the glasses.
    GameObject& hints = world.CreateObject("Lamp hints");
    hints.transform().SetPosition(town.lamps.front()->transform().position());
    const engine::LocalizedString hintText =
        water_prompts::ForDevice(engine::LocalizedString("mission.lamps.glasses"), touch);
    for (size_t i = 0; i < town.lamps.size(); ++i) {
        GameObject& post = *town.lamps[i];
        post.layer = kStreetLampLayer;
        engine::Transform* lightObject = post.transform().Find("Light");
        engine::Light* light = lightObject ? lightObject->gameObject().GetComponent<engine::Light>() : nullptr;
        if (!light) continue;
        // The normal intensity is the light's own when the lamp wakes: the town's, not the light's default.
        light->intensity = town.lighting->lampIntensity;
        light->range = town.lighting->lampRange;
        // The glasses' line of sight finds the lamp anywhere on its post or its head, generous for a child's aim.
        GameObject& target = world.CreateObject("Lamp target", &post.transform());
        target.layer = kStreetLampLayer;
        target.AddComponent<engine::BoxCollider>(kPostTarget, Vec3(0, kPostTarget.y / 2, 0)).isTrigger = true;
        GameObject& head = world.CreateObject("Head target", &post.transform());
        head.layer = kStreetLampLayer;
        head.transform().SetPosition(lightObject->position() + Vec3(0, kHeadRaise, 0));
        head.AddComponent<engine::BoxCollider>(kHeadTarget).isTrigger = true;
        auto& lamp = post.AddComponent<LightProbInteractable>();
        lamp.lightSource = *light;
        setter.lights.emplace_back(lamp);
        controller.lightProbInteractables.emplace_back(lamp);

        if (i < town.lighting->lampGlass.size()) {
            auto& glare = post.AddComponent<LampGlare>();
            glare.lamp = lamp;
            glare.glass = town.lighting->lampGlass[i];
            glare.normalGlow = glare.glass->emission;
            glare.warningGlow = setter.FixableLightColor;
        }

        GameObject& hint = world.CreateObject("Lamp hint " + std::to_string(i + 1), &hints.transform());
        hint.layer = kInteractableLayer;
        hint.transform().SetPosition(post.transform().position());
        auto& box = hint.AddComponent<engine::BoxCollider>(kHintSize, Vec3(0, kHintSize.y / 2, 0));
        box.isTrigger = true;
        box.SetEnabled(false);
        auto& prompt = hint.AddComponent<LampHint>();
        prompt.lamp = lamp;
        prompt.glasses = glasses;
        prompt.quest = &quest;
        prompt.prompt = hintText;
    }

    entry.questISO = &quest;
    entry.questObject = root;
    entry.PathTransform = hints.transform();
    AimPathGuideWhenGiven(entry);
    // Given, it is night, whatever time of day the town was left in; the controller brings it when it is first
    // enabled, and again here when the quest is given once more to a mission already under way.
    engine::Ref<StreetLambQuestController> controllerRef = controller;
    entry.onQuestGive.Connect(root, [controllerRef] {
        if (controllerRef && controllerRef->gameObject().activeInHierarchy() && WorldController::Instance &&
            WorldController::Instance->WorldCurrentDayState != WorldController::DayState::Night)
            WorldController::Instance->ChangeState(WorldController::DayState::Night);
    });
}

}  // namespace filiz
