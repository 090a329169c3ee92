#include "scenes/common/hud.h"

#include <string>
#include <string_view>
#include <vector>

#include "art/palette.h"
#include "art/ui_look.h"
#include "engine/locale/localization.h"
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
#include "game/player/touch_buttons.h"
#include "scenes/common/ui_elements.h"

namespace filiz {
namespace {

using engine::GameObject;
using engine::Vec2;

// The world is the parent's; these keep the order of the calls below.
GameObject& Element(engine::World&, const char* name, GameObject& parent) {
    return filiz::Element(parent, name);
}

engine::Text& Label(engine::World&, const char* name, GameObject& parent, float size, engine::Color colour) {
    engine::Text& t = filiz::Label(parent, name, size, colour);
    engine::RequireRect(t.gameObject()).Stretch();
    t.horizontal = engine::HorizontalAlign::Center;
    return t;
}

/// A paper card at a corner of the screen holding one line: an emoji picture and a value.
engine::Text& CornerCard(engine::World& w, const char* name, GameObject& canvas, Vec2 position, float width,
                         const char* emoji, const char* initial) {
    GameObject& card = Element(w, name, canvas);
    engine::RequireRect(card).Place({1, 1}, position, {width, 60});
    auto& image = CardImage(card, look::PaperCard());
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

/// One hint of the row: the caps of its keys, then what they do.
struct KeyHint {
    std::vector<const char*> keys;  ///< the caps' names, or text keys of names that differ by language
    float capWidth;                 ///< canvas units; 0 for a square cap
    const char* what;               ///< text key
};

}  // namespace

GameObject& BuildKeyHints(engine::World& w, GameObject& canvas) {
    GameObject& row = Element(w, "Key hints", canvas);
    engine::RequireRect(row).Place({0.5f, 0}, {0, 12}, {0, look::kKeyCap + 12});
    auto& strip = CardImage(row, look::PaperCard());
    // Quiet: a faint strip without a lifted shadow, which the world shows through a little.
    strip.card.fill = palette::kPaper.WithAlpha(0.82f);
    strip.card.radius = (look::kKeyCap + 12) / 2;
    strip.card.shadowSoftness = 0;
    strip.card.shadowColor = palette::kInk.WithAlpha(0);
    strip.raycastTarget = false;
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.padding = {18, 18, 6, 6};
    layout.spacing = 6;
    layout.childForceExpandWidth = false;
    layout.childAlignment = engine::ChildAlignment::MiddleCenter;
    row.AddComponent<engine::ContentSizeFitter>().horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;

    const KeyHint hints[] = {
        {{"W", "A", "S", "D"}, 0, "hint.move"},
        {{"Shift"}, 62, "hint.sprint"},
        {{"key.space"}, 84, "hint.jump"},
        {{"E"}, 0, "hint.use"},
        {{"H"}, 0, "hint.path"},
        {{"C"}, 0, "hint.chat"},
        {{"Esc"}, 50, "hint.pause"},
    };
    bool first = true;
    for (const KeyHint& hint : hints) {
        if (!first) {
            // A wider gap between one hint and the next than between a cap and its words.
            GameObject& gap = Element(w, "Gap", row);
            gap.AddComponent<engine::LayoutElement>().preferredWidth = 12;
        }
        first = false;
        for (const char* key : hint.keys) {
            engine::Text& name =
                look::KeyCap(row, std::string_view(key).starts_with("key.") ? "" : key, false, hint.capWidth);
            if (std::string_view(key).starts_with("key.")) Localize(name, key);
        }
        engine::Text& what = Label(w, "What", row, 20, palette::kInk.WithAlpha(0.85f));
        what.wrap = false;
        what.horizontal = engine::HorizontalAlign::Left;
        Localize(what, hint.what);
    }
    // On the canvas, which stays active while the row comes and goes.
    canvas.AddComponent<KeyHintsVisibility>().hints = row;
    return row;
}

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
    CardImage(panel, look::PaperCard());
    engine::Text& message = Label(w, "Text", panel, look::kBodyText, palette::kInk);
    engine::RectTransform& messageRect = engine::RequireRect(message.gameObject());
    messageRect.sizeDelta = {-32, -8};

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
