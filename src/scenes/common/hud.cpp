#include "scenes/common/hud.h"

#include "art/palette.h"
#include "art/ui_look.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/floating_score_manager.h"
#include "game/core/fps_counter.h"
#include "game/core/game_manager.h"
#include "game/core/play_time.h"
#include "game/core/ui_controller.h"

namespace filiz {
namespace {

using engine::GameObject;
using engine::Vec2;

GameObject& Element(engine::World& w, const char* name, GameObject& parent) {
    GameObject& o = w.CreateObject(name, &parent.transform());
    engine::RequireRect(o);
    return o;
}

engine::Text& Label(engine::World& w, const char* name, GameObject& parent, float size, engine::Color colour) {
    GameObject& o = Element(w, name, parent);
    engine::RequireRect(o).Stretch();
    auto& t = o.AddComponent<engine::Text>();
    t.fontSize = size;
    t.color = colour;
    t.horizontal = engine::HorizontalAlign::Center;
    t.vertical = engine::VerticalAlign::Middle;
    t.raycastTarget = false;
    return t;
}

/// A paper card at a corner of the screen holding one line: an emoji picture and a value.
engine::Text& CornerCard(engine::World& w, const char* name, GameObject& canvas, Vec2 position, float width,
                         const char* emoji, const char* initial) {
    GameObject& card = Element(w, name, canvas);
    engine::RequireRect(card).Place({1, 1}, position, {width, 60});
    auto& image = card.AddComponent<engine::UiImage>();
    image.style = engine::ImageStyle::Card;
    image.card = look::PaperCard();
    image.raycastTarget = false;
    engine::Text& icon = Label(w, "Icon", card, look::kTitleText, palette::kInk);
    icon.text = emoji;
    engine::RequireRect(icon.gameObject()).Place({0, 0.5f}, {14, 0}, {40, 44});
    engine::Text& value = Label(w, "Value", card, look::kTitleText, palette::kInk);
    value.bold = true;
    value.text = initial;
    engine::RectTransform& r = engine::RequireRect(value.gameObject());
    r.Stretch();
    r.anchoredPosition = {20, 0};
    r.sizeDelta = {-40, 0};
    return value;
}

}  // namespace

GameObject& BuildHud(engine::World& w, const HudOptions& options) {
    GameObject& canvas = w.CreateObject("Interface");
    canvas.AddComponent<engine::Canvas>();
    engine::RectTransform& canvasRect = engine::RequireRect(canvas);

    // Score and clock, top right.
    engine::Text& score = CornerCard(w, "Score", canvas, {-196, -20}, 150, "⭐", "0");
    engine::Text& clock = CornerCard(w, "Clock", canvas, {-20, -20}, 160, "⏱️", "0:00");

    // The message panel, bottom centre, above the hints.
    GameObject& panel = Element(w, "Message panel", canvas);
    engine::RequireRect(panel).Place({0.5f, 0}, {0, 72}, {560, 64});
    auto& panelCard = panel.AddComponent<engine::UiImage>();
    panelCard.style = engine::ImageStyle::Card;
    panelCard.card = look::PaperCard();
    engine::Text& message = Label(w, "Text", panel, look::kBodyText, palette::kInk);
    engine::RectTransform& messageRect = engine::RequireRect(message.gameObject());
    messageRect.sizeDelta = {-32, -8};

    // Hints, bottom left.
    engine::Text& hints = Label(w, "Hints", canvas, 20, palette::kPaper);
    engine::RequireRect(hints.gameObject()).Place({0, 0}, {20, 16}, {520, 32});
    hints.horizontal = engine::HorizontalAlign::Left;
    hints.text = "";

    auto& messages = canvas.AddComponent<UIController>();
    messages.interactMessagePanel = panel;

    auto& flying = canvas.AddComponent<FloatingScoreManager>();
    flying.canvasRectTransform = canvasRect;
    // The points fly to the number, whose label is the counter's text.
    flying.scoreTargetUI = engine::RequireRect(score.gameObject());
    flying.floatingScoreTemplate = engine::Template("Flying score", [](GameObject& o) {
        engine::RequireRect(o).sizeDelta = {120, 48};
        auto& t = o.AddComponent<engine::Text>();
        t.fontSize = look::kTitleText;
        t.bold = true;
        t.color = palette::kSun;
        t.horizontal = engine::HorizontalAlign::Center;
        t.vertical = engine::VerticalAlign::Middle;
        t.raycastTarget = false;
    });

    auto& timer = clock.gameObject().AddComponent<TimeConnector>();
    timer.TimeText = clock;

    w.CreateObject("Game manager").AddComponent<GameManager>();

    if (options.showFrameRate) {
        auto& fps = canvas.AddComponent<FPSCounter>();
        fps.displayMode = FPSCounter::DisplayMode::Overlay;
    }
    return canvas;
}

}  // namespace filiz
