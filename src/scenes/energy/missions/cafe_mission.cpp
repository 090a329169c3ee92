// The café's hours. At night the café on the square burns every light it has, long after its last guest. The
// child stands in front of its terrace and opens the close-up: the sign by the door says when the café should be
// open, and two tablets on the terrace, shown large on two cards, hold the opening and the closing time, set with
// buttons that repeat while held. Confirmed with the sign's hours, the café's lights go out group by group in
// view, then day comes and the child is back on the square. The square's clock and a spinner cart dress it.
#include "scenes/energy/missions/cafe_mission.h"

#include <cmath>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <glm/gtx/quaternion.hpp>

#include "art/models/town/cafe.h"
#include "art/palette.h"
#include "art/ui_look.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/ui_controller.h"
#include "game/core/world_controller.h"
#include "game/energy/cafe/cafe_texts.h"
#include "game/energy/cafe/clock.h"
#include "game/energy/cafe/coffe_quest_controller.h"
#include "game/energy/cafe/light_closeable_animation.h"
#include "game/energy/cafe/rotator.h"
#include "game/energy/cafe/tablet_clock_holder.h"
#include "game/menus/ui_repeat_button.h"
#include "game/quests/kitchen_interactable.h"
#include "game/quests/quest_iso.h"
#include "game/water/common/water_prompts.h"
#include "scenes/common/level_kit.h"
#include "scenes/common/mission_closeup.h"
#include "scenes/common/mission_entry.h"
#include "scenes/common/ui_elements.h"
#include "scenes/energy/energy_missions.h"
#include "scenes/energy/town_layout.h"

namespace filiz {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace pal = palette;

namespace {

// The hours the café's sign gives, which the tablets must be set to.
constexpr int kOpeningHour = 18, kOpeningMinute = 30;
constexpr int kClosingHour = 22, kClosingMinute = 0;

// The close-up's camera, in the café's frame: in front of the terrace, the facade, the sign and the string
// lights in view above the cards.
const Vec3 kEye{0.2f, 3.1f, -11.5f};
const Vec3 kLookAt{-0.2f, 1.6f, 0};
constexpr float kFieldOfView = 50;

// The entry: the square's paving in front of the terrace, in the café's frame.
const Vec3 kEntryAt{0, 0, -6.4f};

// The light groups, in the order the café closes: the lamp over the sign first, the curtains' glow last. Seconds
// after the group before.
struct GroupClosing {
    const char* name;
    float delay;
    float intensity;  ///< of its point lights, in linear light
    float range;      ///< metres
};
constexpr GroupClosing kClosing[] = {{"Sign light", 0.7f, 1.6f, 3.5f},
                                     {"String lights", 0.8f, 2.2f, 7.0f},
                                     {"Ceiling lamps", 0.8f, 2.0f, 6.0f},
                                     {"Window glow", 0.8f, 1.2f, 5.0f}};
/// At most this many point lights a group, spread over its points: enough to light it, few enough to draw.
constexpr size_t kLightsPerGroup = 2;

// The cards, in canvas units of the 1280×720 layout: low and near the middle, clear of the touch buttons on the
// right, above the message line and the line of controls, with the confirm button between them, so that the
// café's door and sign stay in view above.
constexpr Vec2 kCardSize{250, 212};
constexpr float kCardX = 215;
constexpr float kCardBottom = 148;
constexpr Vec2 kConfirmSize{170, 60};
constexpr Vec2 kStepSize{64, 52};
constexpr float kDigits = 58;

// The square's clock and the spinner cart, in the world.
const Vec3 kClockAt{5.0f, 0.15f, 8.5f};
constexpr float kClockYaw = -60;  ///< its face towards the square's middle
const Vec3 kCartFrom{9.0f, 0.15f, -11.0f};
const Vec3 kCartTo{27.0f, 0.15f, -11.0f};
constexpr float kCartLegSeconds = 9;

engine::UiImage& CardImage(GameObject& o, const engine::CardStyle& style, float radius) {
    auto& image = o.AddComponent<engine::UiImage>();
    image.style = engine::ImageStyle::Card;
    image.card = style;
    image.card.radius = radius;
    return image;
}

/// A step button of a card: an arrow on an option card that repeats while held.
UI_RepeatButton& StepButton(engine::World& world, GameObject& card, const std::string& name, const char* arrow,
                            Vec2 at) {
    GameObject& o = world.CreateObject(name, &card.transform());
    engine::RequireRect(o).Place({0.5f, 0.5f}, at, kStepSize);
    CardImage(o, look::ActionCard(), 16);
    auto& button = o.AddComponent<engine::Button>();
    button.tints = look::ButtonTints();
    engine::Text& icon = Label(o, "Arrow", look::kTitleText, pal::kPaper, true);
    engine::RequireRect(icon.gameObject()).Stretch();
    icon.text = arrow;
    icon.horizontal = engine::HorizontalAlign::Center;
    return o.AddComponent<UI_RepeatButton>();
}

/// A tablet's card: its heading, its time in large digits, and the hour's and the minute's arrows over and
/// under their digits. Returns the time's label.
engine::Text& TabletCard(engine::World& world, GameObject& panel, const char* name, const char* titleKey, float x,
                         TabletClockHolder& tablet) {
    GameObject& card = Element(panel, name);
    engine::RequireRect(card).Place({0.5f, 0}, {x, kCardBottom}, kCardSize);
    CardImage(card, look::PaperCard(), 22);
    engine::Text& title = Label(card, "Title", look::kBodyText, pal::kInk, true);
    engine::RequireRect(title.gameObject()).Place({0.5f, 1}, {0, -6}, {kCardSize.x - 24, 34});
    title.horizontal = engine::HorizontalAlign::Center;
    Localize(title, titleKey);
    engine::Text& time = Label(card, "Time", kDigits, pal::kInk, true);
    engine::RequireRect(time.gameObject()).Place({0.5f, 0.5f}, {0, -12}, {kCardSize.x - 20, 64});
    time.horizontal = engine::HorizontalAlign::Center;
    time.wrap = false;
    tablet.clockText = time;
    const std::string prefix = name;
    engine::Ref<TabletClockHolder> t = tablet;
    const auto bind = [&](const char* part, const char* arrow, Vec2 at, void (TabletClockHolder::*step)()) {
        UI_RepeatButton& repeat = StepButton(world, card, prefix + " " + part, arrow, at);
        repeat.onHold.Connect(repeat, [t, step] {
            if (t) (t.Get()->*step)();
        });
    };
    bind("hour up", "+", {-52, 42}, &TabletClockHolder::IncreaseHour);
    bind("hour down", "–", {-52, -72}, &TabletClockHolder::DecreaseHour);
    bind("minute up", "+", {52, 42}, &TabletClockHolder::IncreaseMinute);
    bind("minute down", "–", {52, -72}, &TabletClockHolder::DecreaseMinute);
    return time;
}

/// A world-space canvas on a screen of the café's model, `unit` metres to a canvas unit.
GameObject& ScreenCanvas(engine::World& world, GameObject& cafe, const std::string& name, const ScreenRect& screen,
                         float unit) {
    GameObject& o = world.CreateObject(name, &cafe.transform());
    auto& canvas = o.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::CanvasRenderMode::WorldSpace;
    canvas.worldPixelsPerUnit = 3;
    engine::RequireRect(o).sizeDelta = screen.size / unit;
    const Vec3 normal = glm::normalize(screen.normal);
    const Vec3 up = glm::normalize(screen.up);
    const Vec3 right = glm::normalize(glm::cross(normal, up));
    const engine::Quat turn = glm::quat_cast(glm::mat3(right, up, -normal));
    // A hair in front of the glass, so that the glass never hides the print.
    o.transform().SetLocalPosition(screen.centre + normal * 0.004f);
    o.transform().SetLocalRotation(turn);
    o.transform().SetLocalScale(Vec3(unit));
    return o;
}

engine::Text& ScreenLabel(GameObject& canvas, float size, engine::Color colour) {
    engine::Text& text = Label(canvas, "Print", size, colour, true);
    engine::RequireRect(text.gameObject()).Stretch();
    text.horizontal = engine::HorizontalAlign::Center;
    return text;
}

void BuildSquareProps(engine::World& world) {
    static const auto clockModel = std::make_shared<const SquareClockModel>(MakeSquareClock(11));
    static const auto cartModel = std::make_shared<const TravellingSpinnerModel>(MakeTravellingSpinner(12));
    const auto part = [](const auto& model, const engine::Mesh& mesh) { return engine::MeshPtr(model, &mesh); };

    GameObject& clockObject = world.CreateObject("Square clock");
    clockObject.transform().SetPosition(kClockAt);
    clockObject.transform().SetEulerAngles({0, kClockYaw, 0});
    clockObject.AddComponent<engine::MeshRenderer>(part(clockModel, clockModel->post));
    clockObject.AddComponent<engine::BoxCollider>(Vec3(0.5f, clockModel->height, 0.5f),
                                                  Vec3(0, clockModel->height / 2, 0));
    GameObject& face = world.CreateObject("Face", &clockObject.transform());
    face.AddComponent<engine::MeshRenderer>(part(clockModel, clockModel->face));
    const auto hand = [&](const char* name, const engine::Mesh& mesh, float out) -> engine::Transform& {
        GameObject& pivot = world.CreateObject(name, &clockObject.transform());
        pivot.transform().SetLocalPosition(clockModel->pivot + clockModel->axis * out);
        GameObject& figure = world.CreateObject("Hand", &pivot.transform());
        figure.AddComponent<engine::MeshRenderer>(part(clockModel, mesh));
        return pivot.transform();
    };
    engine::Transform& hourHand = hand("Hour hand", clockModel->hourHand, 0.004f);
    engine::Transform& minuteHand = hand("Minute hand", clockModel->minuteHand, 0.008f);
    auto& clock = clockObject.AddComponent<Clock>();
    clock.startHour = 21;
    clock.startMinute = 0;
    auto& hands = clockObject.AddComponent<ClockHands>();
    hands.clock = clock;
    hands.hourHand = hourHand;
    hands.minuteHand = minuteHand;

    // The cart rolls across the square's south side and back; its pinwheel spins on its own.
    GameObject& ends = world.CreateObject("Spinner cart's way");
    GameObject& a = world.CreateObject("Point A", &ends.transform());
    a.transform().SetPosition(kCartFrom);
    GameObject& b = world.CreateObject("Point B", &ends.transform());
    b.transform().SetPosition(kCartTo);
    GameObject& cart = world.CreateObject("Spinner cart");
    cart.transform().SetPosition(kCartFrom);
    cart.transform().SetEulerAngles({0, 90, 0});
    cart.AddComponent<engine::MeshRenderer>(part(cartModel, cartModel->cart));
    auto& travel = cart.AddComponent<Rotator>();
    travel.rotationSpeed = 0;
    travel.pointA = b.transform();
    travel.pointB = a.transform();
    travel.moveDuration = kCartLegSeconds;
    auto& wheels = cart.AddComponent<CartWheels>();
    wheels.radius = cartModel->wheelRadius;
    for (const Vec3& hub : cartModel->wheelHubs) {
        GameObject& w = world.CreateObject("Wheel", &cart.transform());
        w.transform().SetLocalPosition(hub);
        w.AddComponent<engine::MeshRenderer>(part(cartModel, cartModel->wheel));
        wheels.wheels.emplace_back(w.transform());
    }
    // The pinwheel's hub turned so that its axis is the spinner's up, about which it turns.
    GameObject& hub = world.CreateObject("Pinwheel hub", &cart.transform());
    hub.transform().SetLocalPosition(cartModel->pinwheelHub);
    hub.transform().SetLocalRotation(glm::rotation(Vec3(0, 1, 0), glm::normalize(cartModel->pinwheelAxis)));
    auto& spin = hub.AddComponent<Rotator>();
    spin.rotationSpeed = 240;
    GameObject& pinwheel = world.CreateObject("Pinwheel", &hub.transform());
    pinwheel.transform().SetLocalRotation(glm::rotation(glm::normalize(cartModel->pinwheelAxis), Vec3(0, 1, 0)));
    pinwheel.AddComponent<engine::MeshRenderer>(part(cartModel, cartModel->pinwheel));
}

}  // namespace

void CafeNightLights::Start() {
    WorldController* world = WorldController::Instance.Get();
    if (!world) return;
    dayNight_ = world->OnDayNightChange.Connect([this](bool isDay) { Apply(!isDay); });
    Apply(world->WorldCurrentDayState == WorldController::DayState::Night);
}

void CafeNightLights::Reopen() {
    for (Group& g : groups) g.out = false;
    Apply(night_);
}

void CafeNightLights::Apply(bool night) {
    night_ = night;
    for (Group& g : groups) {
        const bool on = night && !g.out;
        for (const engine::Ref<engine::Light>& l : g.lights)
            if (l) l->SetEnabled(on);
        if (g.glow) g.glow->emissionIntensity = on ? glowAtNight : 0.0f;
    }
}

// A group whose lights have all been switched off at night has closed for the evening: its glass goes dark too.
void CafeNightLights::LateUpdate() {
    if (!night_) return;
    for (Group& g : groups) {
        if (g.out || g.lights.empty()) continue;
        bool anyOn = false;
        for (const engine::Ref<engine::Light>& l : g.lights) anyOn = anyOn || (l && l->enabled());
        if (anyOn) continue;
        g.out = true;
        if (g.glow) g.glow->emissionIntensity = 0;
    }
}

void TextMirror::LateUpdate() {
    if (from && to && to->text != from->text) to->text = from->text;
}

void ClockHands::LateUpdate() {
    const Clock* c = clock.Get();
    if (!c) return;
    const float minutes = static_cast<float>(c->minute);
    const float hours = static_cast<float>(c->hour % 12) + minutes / 60;
    // The hands lie in the face's plane pointing up; a positive turn about the face's outward axis, -z, runs
    // clockwise as seen from the front.
    if (hourHand) hourHand->SetLocalEulerAngles({0, 0, -hours * 30});
    if (minuteHand) minuteHand->SetLocalEulerAngles({0, 0, -minutes * 6});
}

void CartWheels::Start() {
    last_ = transform().position();
}

void CartWheels::LateUpdate() {
    const Vec3 now = transform().position();
    const float rolled = glm::dot(now - last_, transform().forward());
    last_ = now;
    angle_ += rolled / std::max(radius, 0.01f) * engine::kRadToDeg;
    for (const engine::Ref<engine::Transform>& w : wheels)
        if (w) w->SetLocalEulerAngles({angle_, 0, 0});
}

void BuildCafeMission(EnergyMissionContext& context, QuestData& entry) {
    engine::World& world = context.world;
    const TownPlan& plan = context.plan;
    if (!context.town.cafe || !plan.buildings.cafe || !context.kit.canvas) return;
    GameObject& cafe = *context.town.cafe;
    const CafeModel& model = *plan.buildings.cafe;
    QuestISO& quest = QuestAssets::Quest("energy.cafe");
    const bool touch = world.input().TouchSupported();
    engine::Transform& frame = cafe.transform();
    const auto toWorld = [&frame](Vec3 local) { return frame.TransformPoint(local); };

    BuildSquareProps(world);

    GameObject& root = world.CreateObject("Café mission");
    auto& controller = root.AddComponent<CoffeQuestController>();
    controller.quest = &quest;
    controller.OpeningHour = kOpeningHour;
    controller.OpeningMinute = kOpeningMinute;
    controller.ClosingHour = kClosingHour;
    controller.ClosingMinute = kClosingMinute;
    if (context.kit.rig.root) controller.Player = *context.kit.rig.root;
    auto& closing = root.AddComponent<LightCloseableAnimation>();
    controller.animator = closing;
    auto& nightLights = root.AddComponent<CafeNightLights>();

    // Each light group gets point lights at a few of its points, and closes in its turn.
    const std::pair<const char*, const LightGroup*> groups[] = {{"Sign light", &model.signLight},
                                                                {"String lights", &model.stringLights},
                                                                {"Ceiling lamps", &model.ceilingLamps},
                                                                {"Window glow", &model.windowGlow}};
    for (const GroupClosing& step : kClosing) {
        const LightGroup* group = nullptr;
        for (const auto& [name, g] : groups)
            if (std::string(name) == step.name) group = g;
        engine::Transform* groupObject = frame.Find(step.name);
        if (!group || !groupObject) continue;
        LightHolder holder;
        holder.Delay = step.delay;
        CafeNightLights::Group lit;
        if (auto* renderer = groupObject->gameObject().GetComponent<engine::MeshRenderer>())
            lit.glow = &renderer->material();
        const size_t count = std::min(group->points.size(), kLightsPerGroup);
        for (size_t i = 0; i < count; ++i) {
            // Spread over the group's points: the first and the last, for a row of bulbs.
            const size_t at = count == 1 ? 0 : i * (group->points.size() - 1) / (count - 1);
            GameObject& o = world.CreateObject("Light", groupObject);
            o.transform().SetLocalPosition(group->points[at]);
            auto& light = o.AddComponent<engine::Light>(engine::Light::Type::Point);
            light.color = pal::kLampLight;
            light.intensity = step.intensity;
            light.range = step.range;
            light.SetEnabled(false);
            holder.Lights.emplace_back(light);
            lit.lights.emplace_back(light);
        }
        closing.LightHolders.push_back(std::move(holder));
        nightLights.groups.push_back(std::move(lit));
    }

    // The sign by the door gives the hours; each tablet's screen shows the time on its card.
    engine::FormatArgs args;
    args.Set("opening", fmt::format("{:02}:{:02}", kOpeningHour, kOpeningMinute));
    args.Set("closing", fmt::format("{:02}:{:02}", kClosingHour, kClosingMinute));
    engine::LocalizedString signHours(cafe_texts::kSign, std::move(args));
    {
        GameObject& sign = ScreenCanvas(world, cafe, "Sign print", model.sign, 0.0025f);
        engine::Text& text = ScreenLabel(sign, 44, pal::kPaper);
        engine::Ref<engine::Text> textRef = text;
        signHours.Subscribe(text, [textRef](const std::string& s) {
            if (textRef) textRef->text = s;
        });
    }

    // The entry on the square in front of the terrace.
    GameObject& entryObject = world.CreateObject("Café entry", &root.transform());
    entryObject.transform().SetPositionAndRotation(toWorld(kEntryAt), frame.rotation());
    MissionEntrySettings entrySettings;
    entrySettings.triggerSize = {2.4f, 1.8f, 1.6f};
    entrySettings.triggerCenter = {0, 0.9f, 0};
    entrySettings.promptKey = "mission.cafe.prompt";
    KitchenInteractable& gate = MakeQuestEntry(entryObject, entrySettings, quest);
    gate.localizedInteractionText = water_prompts::ForDevice(engine::LocalizedString(entrySettings.promptKey), touch);
    gate.OnEnable();

    // The close-up, a play area: the café's front in view above the tablets' cards.
    MissionCloseUpSettings view;
    view.position = toWorld(kEye);
    view.lookAt = toWorld(kLookAt);
    view.fieldOfView = kFieldOfView;
    view.controlsKey = "mission.cafe.controls";
    view.playArea = true;
    view.name = "Café close-up";
    MissionCloseUp& closeUp = BuildMissionCloseUp(world, context.kit.rig, context.kit.guide, *context.kit.canvas, view);
    controller.PlayGround = closeUp.gameObject();
    engine::Ref<GameObject> closeUpObject = closeUp.gameObject();
    gate.OnInteract.Connect(gate, [closeUpObject] {
        if (closeUpObject) closeUpObject->SetActive(true);
    });

    // The cards: the tablets' own times, set with their arrows, and the confirm button between them.
    GameObject& panel = Element(*context.kit.canvas, "Café hours");
    engine::RequireRect(panel).Stretch();
    GameObject& tablets = world.CreateObject("Tablets", &root.transform());
    auto& opening = world.CreateObject("Opening tablet", &tablets.transform()).AddComponent<TabletClockHolder>();
    auto& closingTablet = world.CreateObject("Closing tablet", &tablets.transform()).AddComponent<TabletClockHolder>();
    engine::Text& openingTime = TabletCard(world, panel, "Opening card", cafe_texts::kOpening, -kCardX, opening);
    engine::Text& closingTime = TabletCard(world, panel, "Closing card", cafe_texts::kClosing, kCardX, closingTablet);
    controller.OpeningTime = opening;
    controller.ClosingTime = closingTablet;
    for (size_t i = 0; i < model.tablets.size(); ++i) {
        GameObject& screen =
            ScreenCanvas(world, cafe, "Tablet " + std::to_string(i + 1) + " screen", model.tablets[i].screen, 0.001f);
        {
            auto& glow = screen.AddComponent<engine::UiImage>();
            glow.color = pal::kInk;
            glow.raycastTarget = false;
        }
        engine::Text& shown =
            ScreenLabel(screen, std::min(model.tablets[i].screen.size.y / 0.001f * 0.5f, 80.0f), pal::kSun);
        auto& mirror = screen.AddComponent<TextMirror>();
        mirror.from = i == 0 ? openingTime : closingTime;
        mirror.to = shown;
    }
    {
        GameObject& o = world.CreateObject("Confirm hours", &panel.transform());
        engine::RequireRect(o).Place({0.5f, 0}, {0, kCardBottom + (kCardSize.y - kConfirmSize.y) / 2}, kConfirmSize);
        CardImage(o, look::ActionCard(), 32);
        auto& button = o.AddComponent<engine::Button>();
        button.tints = look::ButtonTints();
        engine::Text& word = Label(o, "Word", look::kTitleText, pal::kPaper, true);
        engine::RequireRect(word.gameObject()).Stretch();
        word.horizontal = engine::HorizontalAlign::Center;
        Localize(word, cafe_texts::kConfirm, "✔ ");
        controller.ConfirmButton = button;
        engine::Ref<CoffeQuestController> controllerRef = controller;
        const engine::LocalizedString notYet("mission.cafe.not_yet");
        button.onClick.Connect(button, [controllerRef, notYet] {
            if (!controllerRef) return;
            controllerRef->CheckQuest();
            // The rule takes wrong hours silently; the child is told where to look.
            if (!controllerRef->Accepted() && UIController::Instance)
                UIController::Instance->ForceShowMessage(notYet.GetLocalizedString());
        });
    }
    // The sign's words, large, under the back button: the small board by the door is hard to read from here.
    {
        GameObject& card = Element(panel, "Sign card");
        engine::RequireRect(card).Place({0.5f, 1}, {0, -88}, {400, 52});
        CardImage(card, look::PaperCard(), 26);
        engine::Text& words = Label(card, "Words", look::kBodyText, pal::kInk, true);
        engine::RequireRect(words.gameObject()).Stretch();
        words.horizontal = engine::HorizontalAlign::Center;
        engine::Ref<engine::Text> wordsRef = words;
        signHours.Subscribe(words, [wordsRef](const std::string& s) {
            if (wordsRef) wordsRef->text = "🕒 " + s;
        });
    }
    panel.SetActive(false);
    engine::Ref<GameObject> panelRef = panel;
    closeUp.onEnter.Connect(panel, [panelRef] {
        if (panelRef) panelRef->SetActive(true);
    });
    closeUp.onLeave.Connect(panel, [panelRef] {
        if (panelRef) panelRef->SetActive(false);
    });

    entry.questISO = &quest;
    entry.PathTransform = entryObject.transform();
    AimPathGuideWhenGiven(entry);
    // Given, it is night and the café burns every light, whatever an earlier quest or visit left behind; a
    // close-up left open is closed.
    engine::Ref<CafeNightLights> lightsRef = nightLights;
    entry.onQuestGive.Connect(
        root, [lightsRef, closeUpObject, controllerRef = engine::Ref<CoffeQuestController>(controller)] {
            if (closeUpObject && closeUpObject->activeSelf()) closeUpObject->SetActive(false);
            if (WorldController::Instance &&
                WorldController::Instance->WorldCurrentDayState != WorldController::DayState::Night)
                WorldController::Instance->ChangeState(WorldController::DayState::Night);
            if (lightsRef && controllerRef && !controllerRef->Accepted()) lightsRef->Reopen();
        });
    (void)context.kit;
}

}  // namespace filiz
