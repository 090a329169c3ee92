#include "scenes/common/mission_answer_panel.h"

#include <algorithm>
#include <memory>

#include "art/palette.h"
#include "art/ui_look.h"
#include "engine/core/log.h"
#include "engine/locale/localization.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/quests/answer_marker.h"
#include "scenes/common/ui_elements.h"

namespace filiz {
namespace {

using engine::GameObject;

// The card sits a little right of the middle of a 1280×720 layout, clear of the quest card in the top left and
// narrow enough to leave the play area's sides in view.
constexpr float kCardWidth = 600;
constexpr engine::Vec2 kCardAt{120, 0};
constexpr float kPadding = 24;
constexpr float kAnswerHeight = 64;  ///< above the smallest touch target, for a line of text and its margins
// Inside an answer: its padding, the mark's column and the room left for the words, which wrap within it.
constexpr float kAnswerPadLeft = 18;
constexpr float kAnswerPadRight = 20;
constexpr float kMarkWidth = 36;
constexpr float kMarkGap = 12;
constexpr float kWordsWidth = kCardWidth - 2 * kPadding - kAnswerPadLeft - kAnswerPadRight - kMarkWidth - kMarkGap;
constexpr const char* kRightMark = "✅";
constexpr const char* kWrongMark = "❌";
constexpr const char* kOpenMark = "🔘";

/// An answer as a wide rounded button: its mark on the left, its words wrapping beside it.
MissionAnswerButton AnswerButton(GameObject& card, const MissionAnswer& answer, int index) {
    GameObject& root = Element(card, "Answer");
    CardImage(root, look::ActionCard(), 18);
    auto& size = root.AddComponent<engine::LayoutElement>();
    size.minHeight = kAnswerHeight;
    auto& row = root.AddComponent<engine::HorizontalLayoutGroup>();
    row.padding = {kAnswerPadLeft, kAnswerPadRight, 12, 12};
    row.spacing = kMarkGap;
    row.childForceExpandWidth = false;
    row.childAlignment = engine::ChildAlignment::MiddleLeft;

    MissionAnswerButton made;
    made.mark = &TextBlock(root, "Mark", look::kTitleText, palette::kPaper, false);
    made.mark->text = kOpenMark;
    made.mark->wrap = false;
    made.mark->vertical = engine::VerticalAlign::Middle;
    made.mark->horizontal = engine::HorizontalAlign::Center;
    made.mark->gameObject().AddComponent<engine::LayoutElement>().preferredWidth = kMarkWidth;
    made.label = &TextBlock(root, "Words", look::kBodyText, palette::kPaper, true);
    made.label->vertical = engine::VerticalAlign::Middle;
    // A row lays out its children at their preferred widths, which for words is one long line: fixing the width
    // makes them wrap inside the button.
    made.label->gameObject().AddComponent<engine::LayoutElement>().preferredWidth = kWordsWidth;
    Localize(*made.label, answer.textKey);
    made.marker = &root.AddComponent<IsAnswerTrue>();
    made.marker->isTrue = answer.isTrue;
    made.button = &root.AddComponent<engine::Button>();
    root.name = "Answer " + std::to_string(index + 1);
    return made;
}

/// How a button shows its state: open, the right answer, or the wrong one that was chosen.
enum class Shown { Open, Right, Wrong, Faded };

void Show(const MissionAnswerButton& b, Shown shown) {
    auto* image = b.button->gameObject().GetComponent<engine::UiImage>();
    engine::CardStyle card = look::ActionCard();
    card.radius = 18;
    b.mark->text = kOpenMark;
    b.label->color = palette::kPaper;
    switch (shown) {
        case Shown::Open:
            break;
        case Shown::Right:
            b.mark->text = kRightMark;
            break;
        case Shown::Wrong:
            card.fill = palette::kWrong;
            b.mark->text = kWrongMark;
            break;
        case Shown::Faded:
            card = look::PaperCard();
            card.radius = 18;
            b.mark->text = "";
            b.label->color = palette::kInk.WithAlpha(0.6f);
            break;
    }
    if (image) image->card = card;
    b.button->interactable = shown == Shown::Open;
}

}  // namespace

MissionAnswerPanel BuildMissionAnswerPanel(engine::World& world, engine::GameObject& canvas,
                                           const MissionQuestion& question, AnswerHandler onAnswer) {
    MissionAnswerPanel panel;
    const int count = static_cast<int>(question.answers.size());
    if (count < kMinAnswers) {
        engine::LogError("The question \"{}\" has {} answers; a quiz card needs at least {}.", question.questionKey,
                         count, kMinAnswers);
        return panel;
    }
    if (count > kMaxAnswers)
        engine::LogWarning("The question \"{}\" has {} answers; the card shows the first {}.", question.questionKey,
                           count, kMaxAnswers);

    GameObject& root = world.CreateObject("Answer card", &canvas.transform());
    engine::RequireRect(root).Place({0.5f, 0.5f}, kCardAt, {kCardWidth, 0});
    CardImage(root, look::PaperCard());
    auto& column = root.AddComponent<engine::VerticalLayoutGroup>();
    column.padding = {kPadding, kPadding, kPadding, kPadding};
    column.spacing = 12;
    root.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    panel.panel = &root;

    engine::Text& caption = TextBlock(root, "Caption", 20, palette::kAction, true);
    caption.text = "❓";
    panel.question = &TextBlock(root, "Question", look::kTitleText, palette::kInk, true);
    Localize(*panel.question, question.questionKey);

    // The handler is shared by every button; a button hands over its own marker.
    auto handler = std::make_shared<AnswerHandler>(std::move(onAnswer));
    for (int i = 0; i < std::min(count, kMaxAnswers); ++i) {
        MissionAnswerButton made = AnswerButton(root, question.answers[static_cast<size_t>(i)], i);
        engine::Ref<IsAnswerTrue> marker = *made.marker;
        made.button->onClick.Connect(*made.button, [handler, marker] {
            if (marker && *handler) (*handler)(*marker);
        });
        panel.answers.push_back(made);
    }
    return panel;
}

void RevealAnswers(MissionAnswerPanel& panel, const IsAnswerTrue& chosen) {
    for (const MissionAnswerButton& b : panel.answers) {
        if (b.marker->isTrue)
            Show(b, Shown::Right);
        else
            Show(b, b.marker == &chosen ? Shown::Wrong : Shown::Faded);
    }
}

void ResetAnswers(MissionAnswerPanel& panel) {
    for (const MissionAnswerButton& b : panel.answers) Show(b, Shown::Open);
}

void MarkWrongAnswer(const MissionAnswerPanel& panel, const IsAnswerTrue& chosen) {
    for (const MissionAnswerButton& b : panel.answers) {
        if (b.marker != &chosen) continue;
        if (auto* image = b.button->gameObject().GetComponent<engine::UiImage>()) image->card.fill = palette::kWrong;
        b.mark->text = kWrongMark;
        b.button->interactable = false;
    }
}

void MarkRightAnswer(const MissionAnswerPanel& panel) {
    for (const MissionAnswerButton& b : panel.answers) {
        if (b.marker->isTrue) b.mark->text = kRightMark;
        b.button->interactable = false;
    }
}

}  // namespace filiz
