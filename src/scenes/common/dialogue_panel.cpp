#include "scenes/common/dialogue_panel.h"

#include <memory>
#include <string>

#include "art/palette.h"
#include "art/ui_look.h"
#include "engine/locale/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_manager.h"
#include "game/player/v_third_person_controller.h"
#include "game/quests/npc_talk_controller.h"
#include "scenes/common/ui_elements.h"

namespace filiz {
namespace {

using engine::GameObject;
using engine::Vec2;

// On a 1280×720 layout: a wide card along the bottom, over the message panel, leaving the middle of the screen to
// the speaker.
constexpr Vec2 kPanelSize{940, 196};
constexpr float kPanelBottom = 24;
constexpr float kPortrait = 148;
constexpr float kInset = 24;

/// Freezes or frees the scene's active character, if it has one.
void HoldCharacter(bool hold) {
    GameManager* game = GameManager::Instance.Get();
    engine::Transform* player = game ? game->Player.Get() : nullptr;
    if (!player) return;
    if (auto* controller = player->gameObject().GetComponent<vThirdPersonController>()) controller->forceStop = hold;
}

}  // namespace

DialoguePanel BuildDialoguePanel(engine::World& world, GameObject& canvas) {
    DialoguePanel parts;
    GameObject& panel = Element(canvas, "Dialogue panel");
    engine::RequireRect(panel).Place({0.5f, 0}, {0, kPanelBottom}, kPanelSize);
    CardImage(panel, look::PaperCard(), 24);
    auto& button = panel.AddComponent<engine::Button>();
    // The card only darkens a little when pressed; it is a page being turned, not a button to aim at.
    button.tints.highlighted = button.tints.normal;
    button.tints.pressed = button.tints.normal.Scaled(0.96f);

    // The speaker, on a round sun-coloured card at the left.
    GameObject& frame = Element(panel, "Portrait frame");
    engine::RequireRect(frame).Place({0, 0.5f}, {kInset, 0}, {kPortrait, kPortrait});
    auto& round = CardImage(frame, look::PaperCard());
    round.card.fill = palette::kSun;
    round.card.radius = kPortrait / 2;
    round.card.shadowSoftness = 6;
    round.raycastTarget = false;
    engine::Text& speaker = TextBlock(frame, "Speaker", 84, palette::kInk);
    engine::RequireRect(speaker.gameObject()).Stretch();
    speaker.horizontal = engine::HorizontalAlign::Center;
    speaker.vertical = engine::VerticalAlign::Middle;
    speaker.wrap = false;
    speaker.text = "🙂";
    GameObject& pictureObject = Element(frame, "Portrait");
    engine::RequireRect(pictureObject).Stretch();
    engine::RequireRect(pictureObject).sizeDelta = {-16, -16};
    auto& picture = pictureObject.AddComponent<engine::UiImage>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    picture.color = picture.color.WithAlpha(0);  // until the speaker has a picture

    // The line, to the right of the portrait, above the prompt.
    engine::Text& line = TextBlock(panel, "Line", look::kBodyText + 4, palette::kInk);
    engine::RectTransform& lineRect = engine::RequireRect(line.gameObject());
    lineRect.anchorMin = {0, 0};
    lineRect.anchorMax = {1, 1};
    lineRect.pivot = {0, 1};
    const float left = kInset * 2 + kPortrait;
    lineRect.anchoredPosition = {left, -kInset};
    lineRect.sizeDelta = {-left - kInset, -kInset * 2 - 40};
    line.lineSpacing = 1.1f;
    line.rich = false;

    // "Press Space to go on", bottom right, shown once the line is complete.
    GameObject& prompt = Element(panel, "Continue");
    engine::RequireRect(prompt).Place({1, 0}, {-kInset + 6, 14}, {0, 40});
    auto& pill = CardImage(prompt, look::ActionCard(), 20);
    pill.card.shadowSoftness = 6;
    pill.raycastTarget = false;
    auto& row = prompt.AddComponent<engine::HorizontalLayoutGroup>();
    row.padding = {18, 18, 0, 0};
    row.childAlignment = engine::ChildAlignment::MiddleCenter;
    auto& fit = prompt.AddComponent<engine::ContentSizeFitter>();
    fit.horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    engine::Text& promptText = TextBlock(prompt, "Text", 20, palette::kPaper);
    promptText.bold = true;
    promptText.wrap = false;
    promptText.vertical = engine::VerticalAlign::Middle;
    Localize(promptText, world.input().TouchSupported() ? "dialogue.continue_touch" : "dialogue.continue");
    prompt.SetActive(false);

    panel.SetActive(false);
    parts.panel = &panel;
    parts.line = &line;
    parts.portrait = &picture;
    parts.speaker = &speaker;
    parts.continuePrompt = &prompt;
    parts.button = &button;
    return parts;
}

void ConnectDialogue(NPCTalkController& talk, const DialoguePanel& panel) {
    talk.dialogueText = *panel.line;
    talk.dialoguePanel = *panel.panel;
    talk.continuePrompt = *panel.continuePrompt;
    talk.NPCIcon = *panel.portrait;
    if (talk.npcIcon.width > 0) {
        panel.portrait->color = panel.portrait->color.WithAlpha(1);
        panel.speaker->gameObject().SetActive(false);
    }
    engine::Ref<NPCTalkController> target = talk;
    panel.button->onClick.Connect(talk, [target] {
        if (target) target->HandleSpaceInput();
    });
    // Space turns the pages, so the character stands still and does not jump while it listens.
    talk.onDialogueStart.Connect(talk, [] { HoldCharacter(true); });
    talk.onDialogueEnd.Connect(talk, [] { HoldCharacter(false); });
}

}  // namespace filiz
