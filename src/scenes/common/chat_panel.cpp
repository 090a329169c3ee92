#include "scenes/common/chat_panel.h"

#include <algorithm>

#include "art/palette.h"
#include "art/ui_look.h"
#include "engine/core/settings.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/chat/gemini_chat_manager.h"
#include "game/player/mobile_input.h"
#include "scenes/common/ui_elements.h"

namespace filiz {

using engine::GameObject;
using engine::Vec2;

namespace {

// Above the levels' panels, the pause screen and the menu, under the leaderboard.
constexpr int kSortOrder = 60;
constexpr float kCardWidth = 460;
constexpr float kCardTop = 96;     // canvas units from the top, under the score
constexpr float kCardBottom = 72;  // from the bottom, above the key hints
constexpr float kHeaderHeight = 56;
constexpr float kFieldHeight = 60;
constexpr float kPadding = 16;
constexpr float kBubbleShare = 0.8f;  // of the conversation's width that a bubble may take
constexpr float kBubblePadding = 12;
// The chat button, beside the score; on a touch screen the pause button stands there, so it moves one place left.
constexpr Vec2 kChatButtonAt{-356, -22};
constexpr Vec2 kChatButtonAtTouch{-434, -22};

/// What the conversation shows before the first question: what the assistant is for, with an example question, so
/// that a child does not face an empty box.
class ChatWelcome : public engine::Component {
public:
    engine::Ref<engine::GameObject> messages;
    engine::Ref<engine::GameObject> welcome;

    void LateUpdate() override {
        const engine::GameObject* m = messages.Get();
        engine::GameObject* w = welcome.Get();
        if (!m || !w) return;
        const bool empty = m->transform().childCount() == 0;
        if (w->activeSelf() != empty) w->SetActive(empty);
    }
};

/// Keeps the chat button clear of the touch pause button: the input mode is chosen at the start screen, after the
/// button is made, and the button outlives every scene.
class ChatButtonPlace : public engine::Component {
public:
    void LateUpdate() override {
        const bool touch = world().input().TouchSupported() || StoredMobileMode();
        engine::RectTransform* rect = gameObject().GetComponent<engine::RectTransform>();
        if (rect) rect->anchoredPosition = touch ? kChatButtonAtTouch : kChatButtonAt;
    }
};

/// A message's row across the conversation: as tall as its bubble, which it sizes to its text up to a share of
/// the row's width and leaves where the bubble's own anchors put it, at the left or the right.
class BubbleRow final : public engine::LayoutGroup {
public:
    engine::Ref<engine::RectTransform> bubble;
    float share = kBubbleShare;

    [[nodiscard]] Vec2 Preferred(engine::LayoutContext& context, float width) override {
        return {width, BubbleSize(context, width).y};
    }
    void Arrange(engine::LayoutContext& context) override {
        if (!bubble) return;
        const float width = engine::RequireRect(gameObject()).rect().width;
        bubble->sizeDelta = BubbleSize(context, width);
    }

private:
    Vec2 BubbleSize(engine::LayoutContext& context, float width) const {
        if (!bubble) return {0, 0};
        GameObject& b = bubble->gameObject();
        const float most = std::max(1.0f, width * share);
        const float w = std::min(most, engine::PreferredSizeOf(b, context, 0).x);
        return {w, engine::PreferredSizeOf(b, context, w).y};
    }
};

/// A bubble: a rounded card in the background colour the manager gives it, with the text in it.
engine::Template BubbleTemplate() {
    return engine::Template("Chat message", [](GameObject& row) {
        engine::RequireRect(row);
        auto& fit = row.AddComponent<BubbleRow>();
        GameObject& bubble = Element(row, "Bubble");
        engine::RectTransform& rect = engine::RequireRect(bubble);
        auto& image = CardImage(bubble, look::PaperCard());
        image.card.fill = engine::Color{1, 1, 1, 1};  // the image's colour is the bubble's
        image.card.radius = 16;
        image.card.shadowSoftness = 4;
        auto& column = bubble.AddComponent<engine::VerticalLayoutGroup>();
        column.padding = {kBubblePadding + 2, kBubblePadding + 2, kBubblePadding, kBubblePadding};
        engine::Text& text = TextBlock(bubble, "Text", look::kBodyText, palette::kPaper);
        text.wrap = true;
        text.rich = false;
        fit.bubble = rect;
    });
}

GameObject& Card(GameObject& canvas) {
    GameObject& card = Element(canvas, "ChatPanel");
    engine::RectTransform& rect = engine::RequireRect(card);
    rect.anchorMin = {1, 0};
    rect.anchorMax = {1, 1};
    rect.pivot = {1, 0};
    rect.anchoredPosition = {-look::kMargin, kCardBottom};
    rect.sizeDelta = {kCardWidth, -(kCardTop + kCardBottom)};
    CardImage(card, look::PaperCard(), 24);
    return card;
}

engine::Button& RoundButton(GameObject& parent, const char* name, const char* glyph, float side) {
    GameObject& o = Element(parent, name);
    CardImage(o, look::ActionCard(), side / 2);
    engine::Text& label = Label(o, "Glyph", look::kTitleText, palette::kPaper, true);
    engine::RequireRect(label.gameObject()).Stretch();
    label.horizontal = engine::HorizontalAlign::Center;
    label.text = glyph;
    auto& button = o.AddComponent<engine::Button>();
    button.tints = look::ButtonTints();
    return button;
}

}  // namespace

ChatPanel BuildChatPanel(engine::World& world, const engine::ChatSettings& settings) {
    ChatPanel p;
    GameObject& root = world.CreateObject("Chat");
    p.root = &root;
    auto& manager = root.AddComponent<GeminiChatManager>();
    p.manager = &manager;
    manager.UseSettings(settings);
    // T is the information card's key: on one key the two would swap places at every press.
    manager.ActiveKey = engine::Key::C;

    GameObject& canvasObject = world.CreateObject("ChatCanvas", &root.transform());
    ScreenCanvas(canvasObject, kSortOrder);

    // The button that opens and closes the panel, beside the score.
    engine::Button& open = RoundButton(canvasObject, "ChatButton", "💬", look::kTouchTarget);
    engine::RequireRect(open.gameObject()).Place({1, 1}, kChatButtonAt, {look::kTouchTarget, look::kTouchTarget});
    open.gameObject().AddComponent<ChatButtonPlace>();
    p.open = &open;

    GameObject& card = Card(canvasObject);
    p.panel = &card;

    GameObject& header = Element(card, "Header");
    engine::RectTransform& headerRect = engine::RequireRect(header);
    headerRect.anchorMin = {0, 1};
    headerRect.anchorMax = {1, 1};
    headerRect.pivot = {0.5f, 1};
    headerRect.anchoredPosition = {0, -kPadding + 4};
    headerRect.sizeDelta = {-2 * kPadding, kHeaderHeight};
    engine::Text& title = Label(header, "Title", look::kTitleText, palette::kInk, true);
    engine::RequireRect(title.gameObject()).Place({0, 0.5f}, {4, 0}, {kCardWidth - 120, kHeaderHeight});
    Localize(title, "chat.title", "💬 ");
    p.close = &CloseCross(header, "ChatClose", look::kTouchTarget - 8);

    // The conversation: a view that clips, with the bubbles stacked from its top.
    GameObject& view = Element(card, "ChatView");
    engine::RectTransform& viewRect = engine::RequireRect(view);
    viewRect.anchorMin = {0, 0};
    viewRect.anchorMax = {1, 1};
    viewRect.pivot = {0.5f, 0.5f};
    viewRect.anchoredPosition = {0, (kFieldHeight + kPadding - kHeaderHeight - kPadding) / 2};
    viewRect.sizeDelta = {-2 * kPadding + 8, -(kHeaderHeight + kFieldHeight + 3 * kPadding)};
    auto& viewImage = view.AddComponent<engine::UiImage>();
    viewImage.color = palette::kWallLight.WithAlpha(0.6f);
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    GameObject& content = Element(view, "ChatMessages");
    engine::RectTransform& contentRect = engine::RequireRect(content);
    contentRect.anchorMin = {0, 1};
    contentRect.anchorMax = {1, 1};
    contentRect.pivot = {0.5f, 1};
    contentRect.sizeDelta = {0, 0};
    auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
    column.padding = {0, 0, 10, 10};
    column.spacing = 10;
    column.childForceExpandHeight = false;
    content.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = contentRect;
    p.messages = &content;
    engine::Text& welcome = TextBlock(view, "ChatWelcome", look::kBodyText, palette::kInk.WithAlpha(0.8f));
    engine::RectTransform& welcomeRect = engine::RequireRect(welcome.gameObject());
    welcomeRect.Stretch();
    welcomeRect.sizeDelta = {-2 * kPadding, -2 * kPadding};
    welcome.horizontal = engine::HorizontalAlign::Center;
    welcome.vertical = engine::VerticalAlign::Middle;
    Localize(welcome, "chat.welcome", "🌱 ");
    auto& greeting = view.AddComponent<ChatWelcome>();
    greeting.messages = content;
    greeting.welcome = welcome.gameObject();

    // The field and the send button along the bottom.
    GameObject& fieldObject = Element(card, "ChatField");
    engine::RequireRect(fieldObject)
        .Place({0, 0}, {kPadding, kPadding}, {kCardWidth - 3 * kPadding - kFieldHeight - 30, kFieldHeight});
    auto& box = CardImage(fieldObject, look::PaperCard());
    box.card.fill = palette::kWallLight;
    box.card.radius = 14;
    box.card.outlineWidth = 2;
    box.card.outlineColor = palette::kAction.WithAlpha(0.8f);
    box.card.shadowSoftness = 0;
    auto& field = fieldObject.AddComponent<engine::InputField>();
    field.characterLimit = 300;
    field.deactivateOnSubmit = false;
    field.caretColor = palette::kAction;
    field.caretWidth = 2;
    engine::Text& typed = Label(fieldObject, "Text", look::kBodyText, palette::kInk);
    engine::RectTransform& typedRect = engine::RequireRect(typed.gameObject());
    typedRect.Stretch();
    typedRect.sizeDelta = {-28, -8};
    typed.wrap = false;
    engine::Text& placeholder = Label(fieldObject, "Placeholder", look::kBodyText, palette::kInk.WithAlpha(0.45f));
    engine::RectTransform& placeholderRect = engine::RequireRect(placeholder.gameObject());
    placeholderRect.Stretch();
    placeholderRect.sizeDelta = {-28, -8};
    placeholder.wrap = false;
    Localize(placeholder, "chat.placeholder");
    field.textComponent = typed;
    field.placeholder = placeholder;
    p.field = &field;

    engine::Button& send = RoundButton(card, "ChatSend", "", kFieldHeight + 30);
    if (auto* word = send.gameObject().GetComponentInChildren<engine::Text>()) {
        word->fontSize = look::kBodyText;
        Localize(*word, "chat.send");
    }
    engine::RequireRect(send.gameObject()).Place({1, 0}, {-kPadding, kPadding}, {kFieldHeight + 30, kFieldHeight});
    p.send = &send;

    manager.inputField = field;
    manager.sendButton = send;
    manager.contentParent = contentRect;
    manager.scrollRect = scroll;
    manager.messageTemplate = BubbleTemplate();
    manager.ChatParent = card;

    engine::Ref<GeminiChatManager> self = manager;
    open.onClick.Connect(manager, [self] {
        if (!self) return;
        if (self->IsOpen()) {
            self->DeActiveChat();
        } else {
            self->ActiveChat();
        }
    });
    p.close->onClick.Connect(manager, [self] {
        if (self) self->DeActiveChat();
    });
    card.SetActive(false);
    world.DontDestroyOnLoad(root);
    return p;
}

}  // namespace filiz
