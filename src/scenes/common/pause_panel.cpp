#include "scenes/common/pause_panel.h"

#include <algorithm>
#include <string>

#include "art/palette.h"
#include "art/ui_look.h"
#include "engine/input/input.h"
#include "engine/locale/localization.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/menus/player_menu_listener.h"
#include "game/menus/screen_animation.h"
#include "scenes/common/ui_elements.h"

namespace filiz {
namespace {

using engine::GameObject;
using engine::Vec2;

// The card on a 1280×720 layout whose height always spans 720 units, so that it fits a wide, low window too.
constexpr float kCardWidth = 400;
/// Where the card's right edge, its pivot, stands when open: its left edge a margin in from the screen's.
constexpr float kOpenX = look::kMargin * 2 + kCardWidth;
constexpr float kCardPadding = 26;
constexpr float kButtonHeight = 64;  // above the smallest touch target, with room for the emoji
constexpr float kCloseSize = look::kTouchTarget;
/// Above the level's interface and its cards, below the leaderboard.
constexpr int kSortOrder = 20;
/// How dark the world behind the open card gets.
constexpr float kVeilAlpha = 0.32f;

/// A full-width button of the card: an emoji and a word, in the action colour for the way back to the game and
/// on paper for the rest.
engine::Button& CardButton(GameObject& card, const char* name, const char* emoji, const char* key, bool primary) {
    GameObject& o = Element(card, name);
    CardImage(o, primary ? look::ActionCard() : look::OptionCard());
    auto& size = o.AddComponent<engine::LayoutElement>();
    size.preferredHeight = kButtonHeight;
    auto& row = o.AddComponent<engine::HorizontalLayoutGroup>();
    row.padding = {22, 18, 0, 0};
    row.spacing = 14;
    row.childForceExpandWidth = false;
    row.childAlignment = engine::ChildAlignment::MiddleLeft;
    const engine::Color ink = primary ? palette::kPaper : palette::kInk;
    Label(o, "Icon", look::kTitleText, ink).text = emoji;
    engine::Text& word = Label(o, "Word", look::kBodyText + 2, ink, true);
    word.wrap = false;
    Localize(word, key);
    auto& button = o.AddComponent<engine::Button>();
    button.tints = look::ButtonTints();
    return button;
}

/// The key that does the same as the first button, as a cap and a word; a touch screen has no keys to show.
void EscapeHint(GameObject& card) {
    GameObject& hint = Element(card, "PauseHint");
    auto& row = hint.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 10;
    row.childForceExpandWidth = false;
    row.childAlignment = engine::ChildAlignment::MiddleCenter;
    row.padding.top = 4;
    look::KeyCap(hint, "Esc", true, 50);
    engine::Text& what = Label(hint, "What", 20, palette::kInk.WithAlpha(0.75f));
    what.wrap = false;
    Localize(what, "pause.hint");
}

/// Darkens the world behind the card as far as the card has come in, whichever way it is going.
class PauseVeil : public engine::Component {
public:
    engine::Ref<engine::RectTransform> card;
    engine::Ref<ScreenAnimation> panel;
    engine::Ref<engine::UiImage> image;
    float openX = 1;  ///< the card's anchored position when open, canvas units

    void LateUpdate() override {
        if (!card || !panel || !image) return;
        const float shown = std::clamp(card->anchoredPosition.x / openX, 0.0f, 1.0f);
        image->color = palette::kInk.WithAlpha(kVeilAlpha * shown);
        // Only the open card's veil takes the pointer: a tap beside the card closes it, as the cross does.
        image->raycastTarget = panel->IsOpen() && shown > 0.5f;
    }
};

}  // namespace

PausePanel BuildPausePanel(engine::World& world) {
    PausePanel p;
    GameObject& canvasObject = world.CreateObject("PauseCanvas");
    ScreenCanvas(canvasObject, kSortOrder);
    p.canvas = &canvasObject;

    GameObject& veilObject = Element(canvasObject, "PauseVeil");
    engine::RequireRect(veilObject).Stretch();
    auto& veilImage = veilObject.AddComponent<engine::UiImage>();
    veilImage.color = palette::kInk.WithAlpha(0);
    veilImage.raycastTarget = false;
    auto& veilButton = veilObject.AddComponent<engine::Button>();
    veilButton.tints = look::FlatTints();

    // The open place: the card's left edge a margin in from the screen's. Closed, the card waits left of the
    // screen; its right edge is its pivot, so any place left of the edge keeps it out of sight at every size.
    GameObject& openPlace = Element(canvasObject, "PauseOpenPlace");
    engine::RequireRect(openPlace).Place({0, 0.5f}, {kOpenX, 0}, {0, 0});
    openPlace.SetActive(false);

    GameObject& card = Element(canvasObject, "PausePanel");
    engine::RectTransform& cardRect = engine::RequireRect(card);
    cardRect.Place({0, 0.5f}, {0, 0}, {kCardWidth, 0});
    cardRect.pivot = {1, 0.5f};
    CardImage(card, look::PaperCard(), 24);
    auto& column = card.AddComponent<engine::VerticalLayoutGroup>();
    column.padding = {kCardPadding, kCardPadding, kCardPadding - 4, kCardPadding};
    column.spacing = 12;
    auto& fit = card.AddComponent<engine::ContentSizeFitter>();
    fit.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;

    GameObject& header = Element(card, "Header");
    header.AddComponent<engine::LayoutElement>().preferredHeight = kCloseSize;
    engine::Text& title = Label(header, "Title", look::kTitleText + 4, palette::kInk, true);
    engine::RectTransform& titleRect = engine::RequireRect(title.gameObject());
    titleRect.Stretch();
    titleRect.sizeDelta = {-kCloseSize - 8, 0};
    titleRect.pivot = {0, 0.5f};
    titleRect.anchoredPosition = {0, 0};
    title.wrap = false;
    Localize(title, "pause.title", "⏸️ ");
    p.close = &CloseCross(header, "PauseClose", kCloseSize);

    engine::Text& note = Label(card, "Note", 20, palette::kInk.WithAlpha(0.8f));
    Localize(note, "pause.note");
    // A child whose progress cannot be kept is told so where they stop to look, rather than finding it gone.
    if (engine::Prefs::Current().SavingFailed()) {
        engine::Text& unsaved = Label(card, "UnsavedNote", 20, palette::kInk);
        Localize(unsaved, "pause.unsaved", "⚠️ ");
    }

    p.resume = &CardButton(card, "PauseResume", "▶️", "pause.resume", true);
    p.leaderboard = &CardButton(card, "PauseLeaderboard", "🏆", "pause.leaderboard", false);
    p.mainMenu = &CardButton(card, "PauseMainMenu", "🏠", "pause.main_menu", false);
    p.exit = &CardButton(card, "PauseExit", "🚪", "pause.exit", false);
    if (!world.input().TouchSupported()) EscapeHint(card);

    auto& screen = card.AddComponent<ScreenAnimation>();
    screen.EndPos = engine::RequireRect(openPlace);
    screen.Key = engine::Key::Escape;
    auto& listener = card.AddComponent<PlayerMenuListener>();
    p.screen = &screen;
    p.listener = &listener;

    auto& veil = veilObject.AddComponent<PauseVeil>();
    veil.card = cardRect;
    veil.panel = screen;
    veil.image = veilImage;
    veil.openX = kOpenX;

    engine::Ref<ScreenAnimation> self = screen;
    auto toggle = [self] {
        if (self) self->MobileOpen_Close();
    };
    p.resume->onClick.Connect(screen, toggle);
    p.close->onClick.Connect(screen, toggle);
    veilButton.onClick.Connect(screen, toggle);
    p.mainMenu->onClick.Connect(screen, [self] {
        if (self) self->GoToMainMenu();
    });
    p.exit->onClick.Connect(screen, [self] {
        if (self) self->ExitGame();
    });
    engine::Ref<PlayerMenuListener> menu = listener;
    p.leaderboard->onClick.Connect(listener, [menu] {
        if (menu) menu->ShowList();
    });
    return p;
}

}  // namespace filiz
