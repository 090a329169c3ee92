/*
 * Runs the quest panel and the information panel, each with an open flag, an optional motion and a
 * list of records that pair a quest's data with its card. Creating a card opens the panel if it is
 * closed, builds the card from a template, fetches the texts and then fills them in. Removing one
 * drops the record first and leaves the rest to the card. The keys and the exposed methods share
 * Toggle, which keeps flag and motion in step.
 */
#include "game/quests/quest_panels.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/quests/panel_animator.h"
#include "game/quests/quest_card.h"

namespace filiz {

namespace {

/// Flips a panel's state and plays the matching motion; without a motion only the state flips.
void Toggle(bool& open, const engine::Ref<PanelAnimator>& animator) {
    // The trigger depends on the state before the flip: an open panel gets "Close" and then counts
    // as closed.
    if (animator) animator->SetTrigger(open ? "Close" : "Open");
    open = !open;
}

/// Makes a card from the template inside the container and keeps its record.
QuestCanvasUIHolder* MakeCard(engine::World& world, const engine::Template& recipe,
                              const engine::Ref<engine::Transform>& parent, IInformationData& data,
                              std::vector<QuestHolder>& records) {
    engine::GameObject& card = world.Instantiate(recipe, parent.Get());
    // Recorded before the holder is looked up, so a card without one can still be found and
    // destroyed by RemoveCard.
    records.push_back({&data, card});
    // Must run before the caller reads the titles and descriptions, because it writes the strings
    // they return.
    data.SubscribeLocolizedChange();
    return card.GetComponentInChildren<QuestCanvasUIHolder>(true);
}

/// Removes the first record of the data and plays its card's removal; false when there is none.
bool RemoveCard(IInformationData& data, std::vector<QuestHolder>& records) {
    auto it = std::find_if(records.begin(), records.end(), [&](const QuestHolder& h) { return h.QuestInfo == &data; });
    if (it == records.end()) return false;
    data.UnsubscribeLocalizedChange();
    // Copied out because erasing the record invalidates the iterator. The record goes before the
    // motion ends, so the same data can get a new card meanwhile.
    engine::Ref<engine::GameObject> card = it->QuestObject;
    records.erase(it);
    // The card's object is already gone, but a record was found and dropped, so this counts as a
    // removal.
    if (!card) return true;
    if (auto* holder = card->GetComponentInChildren<QuestCanvasUIHolder>(true))
        holder->DestroyQuest();
    else
        card->world().Destroy(*card);
    return true;
}

}  // namespace

void QuestCanvasController::Start() {
    // The giver's first quest waits for the end of the first frame, by which time this has run and
    // CreateQuest can play the opening motion.
    myAnimator = gameObject().GetComponent<PanelAnimator>();
}

void QuestCanvasController::Update() {
    if (world().input().GetKeyDown(engine::Key::Q)) Toggle(isQuestPanelOpen, myAnimator);
}

void QuestCanvasController::CreateQuest(IInformationData& questInfo) {
    // Toggle would close a panel that is already open, so the flag is tested and set here.
    if (!isQuestPanelOpen) {
        isQuestPanelOpen = true;
        if (myAnimator) myAnimator->SetTrigger("Open");
    }
    QuestCanvasUIHolder* card = MakeCard(world(), QuestTemplate, QuestParent, questInfo, Quests);
    // The panel stays open and the record stays in the list; only the texts are not filled in.
    if (!card) {
        engine::LogError("[QuestCanvasController] {}: the quest card has no QuestCanvasUIHolder.", DebugName());
        return;
    }
    card->IntializeQuest(questInfo.Title(), questInfo.Description());
}

void QuestCanvasController::RemoveQuest(IInformationData& questInfo) {
    // A quest without a card is passed over silently here, while the information panel logs a
    // warning.
    RemoveCard(questInfo, Quests);
}

void QuestCanvasController::UpdateQuestAnimatorMobile() {
    Toggle(isQuestPanelOpen, myAnimator);
}

void QuestCanvasController::ExposeMethods(engine::MethodList& methods) {
    methods.Add("UpdateQuestAnimatorMobile", [this] { UpdateQuestAnimatorMobile(); });
}

void InfoCanvasController::Start() {
    myAnimator = gameObject().GetComponent<PanelAnimator>();
}

void InfoCanvasController::Update() {
    if (world().input().GetKeyDown(engine::Key::T)) Toggle(isInfoPanelOpen, myAnimator);
}

void InfoCanvasController::CreateInfo(IInformationData& questInfo) {
    if (!isInfoPanelOpen) {
        isInfoPanelOpen = true;
        if (myAnimator) myAnimator->SetTrigger("Open");
    }
    QuestCanvasUIHolder* card = MakeCard(world(), InfoTemplate, InfoParent, questInfo, Quests);
    if (!card) {
        engine::LogError("[InfoCanvasController] {}: the information card has no QuestCanvasUIHolder.", DebugName());
        return;
    }
    // The same quest object serves both panels; this one reads its information texts, the quest
    // panel its title and description.
    card->IntializeInfo(questInfo.InfoTitle(), questInfo.InfoDescription());
}

void InfoCanvasController::RemoveQuest(IInformationData& questInfo) {
    if (!RemoveCard(questInfo, Quests)) engine::LogWarning("Quest not found: {}", questInfo.InfoTitle());
}

void InfoCanvasController::RemoveLastQuest() {
    // The argument refers to the data object, not to the record, so it remains valid when
    // RemoveCard erases the record.
    if (!Quests.empty()) RemoveQuest(*Quests.back().QuestInfo);
}

void InfoCanvasController::UpdateAnimatorMobile() {
    Toggle(isInfoPanelOpen, myAnimator);
}

void InfoCanvasController::ExposeMethods(engine::MethodList& methods) {
    // Lets the panel be toggled by method name, with the same effect as the T key.
    methods.Add("UpdateAnimatorMobile", [this] { UpdateAnimatorMobile(); });
}

}  // namespace filiz
