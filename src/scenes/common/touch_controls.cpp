#include "scenes/common/touch_controls.h"

#include "game/menus/mobile_menu_input_binding.h"
#include "game/menus/mobile_path_binding.h"

#include "art/palette.h"
#include "art/ui_look.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/menus/mobile_jump_bind.h"
#include "game/player/mobile_input.h"
#include "game/player/touch_buttons.h"
#include "game/player/virtual_joystick.h"
#include "scenes/common/ui_elements.h"

namespace filiz {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr float kStick = 220;  // canvas units across the stick's ring
constexpr float kKnob = 96;
constexpr float kButton = 84;  // well above the smallest touch target
constexpr float kEdge = 40;    // from the screen's edges
// The pause button: as tall as the score and clock cards, left of them with the same gap as between them.
constexpr float kMenuSize = 60;
constexpr Vec2 kMenuAt{-362, -20};

engine::UiImage& Disc(GameObject& o, float size, engine::Color fill, float outline) {
    auto& image = CardImage(o, look::PaperCard());
    image.card.fill = fill;
    image.card.radius = size * 0.5f;
    image.card.outlineWidth = outline;
    return image;
}

/// A ring with its knob. The ring's pivot is its bottom right corner, which the stick's mapping needs.
VirtualJoystick& MakeStick(engine::World& w, GameObject& parent, const char* name, Vec2 anchor, Vec2 position) {
    GameObject& ring = w.CreateObject(name, &parent.transform());
    engine::RectTransform& r = engine::RequireRect(ring);
    r.Place(anchor, position, {kStick, kStick});
    r.pivot = {1, 0};
    Disc(ring, kStick, palette::kInk.WithAlpha(0.22f), 3).card.outlineColor = palette::kPaper.WithAlpha(0.7f);
    GameObject& knob = w.CreateObject("Knob", &ring.transform());
    engine::RequireRect(knob).Place({0.5f, 0.5f}, {0, 0}, {kKnob, kKnob});
    Disc(knob, kKnob, palette::kPaper.WithAlpha(0.92f), 1.5f).raycastTarget = false;
    return ring.AddComponent<VirtualJoystick>();
}

engine::Button& MakeButton(engine::World& w, GameObject& parent, const char* name, const char* emoji, Vec2 position) {
    GameObject& o = w.CreateObject(name, &parent.transform());
    engine::RequireRect(o).Place({1, 0}, position, {kButton, kButton});
    Disc(o, kButton, palette::kAction, 0);
    auto& button = o.AddComponent<engine::Button>();
    GameObject& label = w.CreateObject("Icon", &o.transform());
    engine::RequireRect(label).Stretch();
    auto& text = label.AddComponent<engine::Text>();
    text.text = emoji;
    text.fontSize = look::kTitleText * 1.4f;
    text.color = palette::kPaper;
    text.horizontal = engine::HorizontalAlign::Center;
    text.vertical = engine::VerticalAlign::Middle;
    text.raycastTarget = false;
    return button;
}

/// Pause sits in the top row, left of the score and the clock and of the same height, and stays while a
/// mission's close-up plays.
engine::Button& MakeMenuButton(engine::World& w, GameObject& parent) {
    GameObject& menu = w.CreateObject("MenuButton", &parent.transform());
    engine::RequireRect(menu).Place({1, 1}, kMenuAt, {kMenuSize, kMenuSize});
    CardImage(menu, look::PaperCard());
    GameObject& menuIcon = w.CreateObject("Icon", &menu.transform());
    engine::RequireRect(menuIcon).Stretch();
    auto& pauseSign = menuIcon.AddComponent<engine::Text>();
    pauseSign.text = "⏸️";
    pauseSign.fontSize = look::kTitleText;
    pauseSign.horizontal = engine::HorizontalAlign::Center;
    pauseSign.vertical = engine::VerticalAlign::Middle;
    pauseSign.raycastTarget = false;
    auto& button = menu.AddComponent<engine::Button>();
    button.tints = look::ButtonTints();
    menu.AddComponent<MobileMenuInputBinding>();
    return button;
}

}  // namespace

TouchControls BuildTouchControls(engine::World& w, GameObject& canvas) {
    TouchControls c;
    c.root = &w.CreateObject("TouchControls", &canvas.transform());
    engine::RequireRect(*c.root).Stretch();
    c.root->AddComponent<MobileInputGetter>();

    c.moveStick = &MakeStick(w, *c.root, VirtualJoystick::kMovementName, {0, 0}, {kEdge + kStick, kEdge});
    c.lookStick = &MakeStick(w, *c.root, VirtualJoystick::kCameraName, {1, 0}, {-kEdge, kEdge});

    // A column left of the look stick, clear of the message panel in the middle.
    const float column = -(kEdge + kStick + 10);
    c.jump = &MakeButton(w, *c.root, "JumpButton", "⬆️", {column, kEdge});
    c.jump->gameObject().AddComponent<MobileJumpBind>();
    c.interact = &MakeButton(w, *c.root, "InteractButton", "✋", {column, kEdge + kButton + 16});
    c.sprint =
        &MakeButton(w, *c.root, kSprintButtonName, "🏃", {-kEdge - (kStick - kButton) * 0.5f, kEdge + kStick + 16});
    c.sprint->gameObject().AddComponent<MobileSprintHold>();
    // The way to the quest, beside the sprint button; it stays whether or not a child is shown.
    c.path = &MakeButton(w, *c.root, "PathButton", "🧭",
                         {-kEdge - (kStick - kButton) * 0.5f - kButton - 16, kEdge + kStick + 16});
    c.path->gameObject().AddComponent<MobilePathBinding>().path = *c.path;

    c.menu = &MakeMenuButton(w, *c.root);

    auto& shownWithCharacter = c.root->AddComponent<CharacterButtons>();
    shownWithCharacter.buttons = {&c.jump->gameObject(), &c.interact->gameObject()};
    return c;
}

}  // namespace filiz
