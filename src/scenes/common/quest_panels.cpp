#include "scenes/common/quest_panels.h"

#include <algorithm>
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
#include "game/quests/panel_animator.h"
#include "game/quests/quest_card.h"
#include "game/quests/quest_iso.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quest_panels.h"
#include "scenes/common/ui_elements.h"

namespace filiz {
namespace {

using engine::GameObject;
using engine::Vec2;

// Where the panels sit on a 1280×720 layout, from the top corners; the information card clears the score and the
// clock.
constexpr float kQuestWidth = 420;
constexpr float kInfoWidth = 360;
constexpr Vec2 kQuestOpen{look::kMargin, -look::kMargin};
constexpr Vec2 kInfoOpen{-look::kMargin, -100};
constexpr float kCardPadding = 18;

/// A key cap and what the key does, as one row.
void KeyHint(GameObject& row, const char* key, const char* textKey) {
    GameObject& hint = Element(row, "Key hint");
    auto& layout = hint.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 8;
    layout.childForceExpandWidth = false;
    layout.childAlignment = engine::ChildAlignment::MiddleLeft;
    look::KeyCap(hint, key, true);
    engine::Text& what = Label(hint, "What", 20, palette::kInk.WithAlpha(0.8f));
    what.wrap = false;
    Localize(what, textKey);
}

GameObject& HintRow(GameObject& card) {
    GameObject& row = Element(card, "Tips");
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 18;
    layout.childForceExpandWidth = false;
    layout.childControlHeight = true;
    layout.padding.top = 6;
    return row;
}

/// A paper card that lays its children out in a column.
GameObject& Card(GameObject& root, bool touch) {
    auto& image = CardImage(root, look::PaperCard());
    image.raycastTarget = touch;
    auto& column = root.AddComponent<engine::VerticalLayoutGroup>();
    column.padding = {kCardPadding + 4, kCardPadding + 4, kCardPadding, kCardPadding + 2};
    column.spacing = 6;
    auto& motion = root.AddComponent<PanelAnimator>();
    motion.startClosed = false;
    // Hidden until the column's hand-over shows it, which it fades in.
    root.SetActive(false);
    return root;
}

/// The quest card: a caption, the quest's title and what to do, and the keys that help.
void BuildQuestCard(GameObject& root, bool touch) {
    Card(root, touch);
    auto& holder = root.AddComponent<QuestCanvasUIHolder>();
    holder.Animator = root.GetComponent<PanelAnimator>();
    engine::Text& caption = TextBlock(root, "Caption", 20, palette::kAction, true);
    Localize(caption, "quest.heading", "🎯 ");
    holder.QuestHeader = TextBlock(root, "Title", look::kTitleText, palette::kInk, true);
    holder.QuestDescription = TextBlock(root, "Description", look::kBodyText, palette::kInk);
    // On a touch screen the buttons show what they do; the keys mean nothing there.
    if (touch) return;
    GameObject& tips = HintRow(root);
    KeyHint(tips, "H", "quest.hint.path");
    KeyHint(tips, "Q", "quest.hint.toggle");
    tips.SetActive(false);
    holder.Tips = tips;
}

/// The information card: the fact behind a quest, or why an answer was not right.
void BuildInfoCard(GameObject& root, bool touch) {
    Card(root, touch);
    auto& holder = root.AddComponent<QuestCanvasUIHolder>();
    holder.Animator = root.GetComponent<PanelAnimator>();
    engine::Text& caption = TextBlock(root, "Caption", 20, palette::kTeal, true);
    Localize(caption, "info.heading", "💡 ");
    holder.QuestHeader = TextBlock(root, "Title", look::kTitleText - 2, palette::kInk, true);
    holder.QuestDescription = TextBlock(root, "Description", look::kBodyText, palette::kInk);
    if (touch) return;
    GameObject& tips = HintRow(root);
    KeyHint(tips, "T", "info.hint.toggle");
}

/// A column of cards hanging from a top corner, which slides out of view to that side when folded away.
GameObject& Column(GameObject& canvas, const char* name, Vec2 corner, Vec2 open, float width) {
    GameObject& panel = Element(canvas, name);
    engine::RequireRect(panel).Place(corner, open, {width, 0});
    auto& column = panel.AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = 12;
    auto& fit = panel.AddComponent<engine::ContentSizeFitter>();
    fit.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    panel.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    auto& motion = panel.AddComponent<PanelAnimator>();
    motion.openPosition = open;
    const float away = (width + 2 * look::kMargin) * (corner.x < 0.5f ? -1.0f : 1.0f);
    motion.closedPosition = {open.x + away, open.y};
    return panel;
}

/// What stays of a folded panel: a small card at its corner with its emoji and, where there are keys, the key that
/// brings it back. A tap on it, or on the open panel, folds the panel the other way.
GameObject& FoldedChip(GameObject& canvas, GameObject& panel, const char* name, Vec2 corner, Vec2 position,
                       const char* emoji, const char* key, bool touch) {
    GameObject& chip = Element(canvas, name);
    engine::RequireRect(chip).Place(corner, position, {0, look::kTouchTarget});
    CardImage(chip, look::PaperCard(), look::kTouchTarget / 2);
    auto& row = chip.AddComponent<engine::HorizontalLayoutGroup>();
    row.padding = {14, 14, 0, 0};
    row.spacing = 8;
    row.childForceExpandWidth = false;
    row.childAlignment = engine::ChildAlignment::MiddleCenter;
    chip.AddComponent<engine::ContentSizeFitter>().horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    engine::Text& icon = TextBlock(chip, "Icon", look::kTitleText, palette::kInk);
    icon.text = emoji;
    icon.wrap = false;
    icon.vertical = engine::VerticalAlign::Middle;
    if (!touch) look::KeyCap(chip, key, false);
    chip.AddComponent<engine::Button>();
    chip.SetActive(false);
    engine::Ref<GameObject> chipRef = chip;
    panel.GetComponent<PanelAnimator>()->onOpenChanged.Connect(chip, [chipRef](bool open) {
        if (chipRef) chipRef->SetActive(!open);
    });
    return chip;
}

/// The panel answers taps on its cards, and so does its folded chip.
template <class Toggle>
void TapToFold(GameObject& panel, GameObject& chip, Toggle toggle, bool touch) {
    chip.GetComponent<engine::Button>()->onClick.Connect(chip, toggle);
    if (!touch) return;
    panel.GetComponent<engine::CanvasGroup>()->blocksRaycasts = true;
    panel.AddComponent<engine::Button>().onClick.Connect(panel, toggle);
}

}  // namespace

const std::vector<QuestHolder>* CardHandOver::Records() const {
    if (const QuestCanvasController* q = quest.Get()) return &q->Quests;
    if (const InfoCanvasController* i = info.Get()) return &i->Quests;
    return nullptr;
}

void CardHandOver::LateUpdate() {
    const std::vector<QuestHolder>* records = Records();
    if (!records) return;
    auto held = [records](const GameObject& card) {
        return std::any_of(records->begin(), records->end(),
                           [&card](const QuestHolder& h) { return h.QuestObject.Get() == &card; });
    };
    // A shown card that the panel no longer holds is playing its removal.
    for (engine::Transform* child : transform().children())
        if (child->gameObject().activeSelf() && !held(child->gameObject())) return;
    for (const QuestHolder& h : *records)
        if (GameObject* card = h.QuestObject.Get(); card && !card->activeSelf()) card->SetActive(true);
}

QuestPanels BuildQuestPanels(engine::World& world, GameObject& canvas) {
    const bool touch = world.input().TouchSupported();
    QuestAssets::SetTouchControls(touch);
    QuestPanels panels;

    GameObject& quest = Column(canvas, "Quest panel", {0, 1}, kQuestOpen, kQuestWidth);
    auto& questController = quest.AddComponent<QuestCanvasController>();
    questController.QuestTemplate =
        engine::Template("Quest card", [touch](GameObject& root) { BuildQuestCard(root, touch); });
    questController.QuestParent = quest.transform();
    quest.AddComponent<CardHandOver>().quest = questController;

    GameObject& info = Column(canvas, "Information panel", {1, 1}, kInfoOpen, kInfoWidth);
    auto& infoController = info.AddComponent<InfoCanvasController>();
    infoController.InfoTemplate =
        engine::Template("Information card", [touch](GameObject& root) { BuildInfoCard(root, touch); });
    infoController.InfoParent = info.transform();
    info.AddComponent<CardHandOver>().info = infoController;

    engine::Ref<QuestCanvasController> questRef = questController;
    engine::Ref<InfoCanvasController> infoRef = infoController;
    GameObject& questChip = FoldedChip(canvas, quest, "Quest panel folded", {0, 1}, kQuestOpen, "🎯", "Q", touch);
    TapToFold(
        quest, questChip,
        [questRef] {
            if (questRef) questRef->UpdateQuestAnimatorMobile();
        },
        touch);
    GameObject& infoChip = FoldedChip(canvas, info, "Information panel folded", {1, 1}, kInfoOpen, "💡", "T", touch);
    TapToFold(
        info, infoChip,
        [infoRef] {
            if (infoRef) infoRef->UpdateAnimatorMobile();
        },
        touch);

    GameObject& managerObject = world.CreateObject("Quest manager");
    auto& manager = managerObject.AddComponent<QuestManager>();
    manager.questCanvasController = questController;
    manager.infoCanvasController = infoController;

    panels.questPanel = &quest;
    panels.infoPanel = &info;
    panels.quest = &questController;
    panels.info = &infoController;
    panels.manager = &manager;
    return panels;
}

QuestGiver& BuildQuestGiver(engine::World& world, LevelType level, std::vector<QuestData> quests) {
    if (!world.FindObjectOfType<LevelCommunitionHolder>())
        world.CreateObject("Level type").AddComponent<LevelCommunitionHolder>();
    auto& giver = world.CreateObject("Quest giver").AddComponent<QuestGiver>();
    giver.levelType = level;
    for (QuestData& entry : quests) AimPathGuideWhenGiven(entry);
    giver.questList = std::move(quests);
    return giver;
}

}  // namespace filiz
