/*
 * Chooses the next quest of an ordered list and passes it to the QuestManager, which marks it
 * running and opens its card. The choice rests on the isActive and isCompleted flags of the shared
 * quest objects, so what the manager writes there decides what is given next. LazyStart makes the
 * first hand-out at the end of the first frame, resuming a running quest before it looks for a
 * fresh one, and GiveQuest makes the later ones. Both then activate the entry's object and raise
 * its event.
 */
#include "game/quests/quest_giver.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/player/path_controller.h"
#include "game/quests/quest_manager.h"

namespace filiz {

engine::Ref<QuestGiver> QuestGiver::Instance;

namespace {

// A null quest is neither free nor completed: the searches for a free quest pass over it, while a
// sequential list stops at it.
bool IsFree(const QuestISO* quest) {
    return quest && !quest->isActive && !quest->isCompleted;
}
bool IsCompleted(const QuestISO* quest) {
    return quest && quest->isCompleted;
}

}  // namespace

void QuestGiver::Awake() {
    Instance = this;
}

void QuestGiver::Start() {
    StartRoutine(LazyStart());
    if (LevelCommunitionHolder::Instance)
        LevelCommunitionHolder::Instance->SetLevelType(levelType);
    else
        engine::LogWarning("[QuestGiver] No level-type holder in the scene; the level type stays as it was.");
}

void QuestGiver::GiveQuest() {
    if (AreAllQuestsCompleted()) {
        engine::LogInfo("Tüm questler bitti");
        return;
    }
    // An empty list also gets this far, since it does not count as completed; the lookup then
    // returns null and nothing is handed out.
    if (QuestData* entry = GetAvailableQuest()) Hand(*entry, true);
}

bool QuestGiver::HasAvailableQuest() {
    // Marks no quest as given, but a sequential giver moves its index during the lookup, so this
    // can't be const.
    return GetAvailableQuest() != nullptr;
}

int QuestGiver::GetCompletedQuestCount() const {
    return static_cast<int>(
        std::count_if(questList.begin(), questList.end(), [](const QuestData& e) { return IsCompleted(e.questISO); }));
}

void QuestGiver::ForceUpdateSequentialIndex() {
    if (questGivingType == QuestGivingType::Sequential) CheckQuestIndex();
}

QuestData* QuestGiver::GetAvailableQuest() {
    switch (questGivingType) {
        case QuestGivingType::Sequential:
            return GetSequentialQuest();
        case QuestGivingType::Parallel:
            return GetParallelQuest();
        case QuestGivingType::PlayerChoice:
            return GetPlayerChoiceQuest();
    }
    return nullptr;
}

QuestData* QuestGiver::GetQuest() {
    for (QuestData& entry : questList)
        if (IsFree(entry.questISO)) return &entry;
    if (questList.empty()) return nullptr;
    // Everything here was done on an earlier visit: the chain starts again.
    for (QuestData& entry : questList) {
        // LazyStart has already ruled out a running quest, so each entry here is either completed
        // or has no quest.
        if (!entry.questISO) continue;
        entry.questISO->isActive = false;
        entry.questISO->isCompleted = false;
    }
    return &questList.front();
}

bool QuestGiver::AreAllQuestsCompleted() const {
    // std::all_of is true for an empty range, so without the first test an empty list would be
    // reported as finished.
    return !questList.empty() &&
           std::all_of(questList.begin(), questList.end(), [](const QuestData& e) { return IsCompleted(e.questISO); });
}

std::pair<bool, QuestData*> QuestGiver::weHaveAnyActiveQuest() {
    for (QuestData& entry : questList)
        if (entry.questISO && entry.questISO->isActive) return {true, &entry};
    return {false, nullptr};
}

void QuestGiver::CheckQuestIndex() {
    // With entries completed, completed, free the index becomes 2. When all are completed it keeps
    // its old value, and the IsFree test in GetSequentialQuest then turns that entry down.
    for (size_t i = 0; i < questList.size(); ++i) {
        if (!IsCompleted(questList[i].questISO)) {
            currentQuestIndex = static_cast<int32_t>(i);
            return;
        }
    }
}

QuestData* QuestGiver::GetSequentialQuest() {
    CheckQuestIndex();
    const auto index = static_cast<size_t>(currentQuestIndex);
    if (currentQuestIndex < 0 || index >= questList.size()) return nullptr;
    QuestData& entry = questList[index];
    // The first uncompleted entry may be running already. With completed, running, free the index
    // is 1 and the result is null, so the third quest waits until the second is done.
    if (!IsFree(entry.questISO)) return nullptr;
    if (index > 0 && !IsCompleted(questList[index - 1].questISO)) return nullptr;
    return &entry;
}

QuestData* QuestGiver::GetParallelQuest() {
    for (QuestData& entry : questList)
        if (IsFree(entry.questISO)) return &entry;
    return nullptr;
}

void QuestGiver::Hand(QuestData& entry, bool aimPathGuide) {
    if (!entry.questISO) {
        engine::LogError("[QuestGiver] {}: an entry of the quest list has no quest.", DebugName());
        return;
    }
    // Comes before the event, so that whatever listens to onQuestGive finds the quest already
    // marked active.
    QuestManager::Instance->AddQuest(*entry.questISO);
    if (entry.questObject) entry.questObject->SetActive(true);
    entry.onQuestGive.Raise();
    if (aimPathGuide) AimPathGuide(entry);
}

void QuestGiver::AimPathGuide(const QuestData& entry) {
    PathController* guide = PathController::Instance.Get();
    if (!guide || !entry.PathTransform) return;
    guide->TargetMission = entry.PathTransform;
    // QuestInteractableStarter sets this flag when the player enters a play area; a newly given
    // quest clears it.
    guide->isInMission = false;
    guide->shouldUpdatePath = true;
}

void AimPathGuideWhenGiven(QuestData& entry) {
    // The handler holds its own copy of the reference, not the entry, which may move when the list
    // grows. A PathTransform assigned after this call is not picked up.
    engine::Ref<engine::Transform> target = entry.PathTransform;
    entry.onQuestGive.ConnectForever([target] {
        if (PathController* guide = PathController::Instance.Get(); guide && target) guide->SetNewTarget(target.Get());
    });
}

engine::Routine QuestGiver::LazyStart() {
    // By the end of the first frame every component of the scene has started.
    co_await engine::EndOfFrame();
    const std::pair<bool, QuestData*> active = weHaveAnyActiveQuest();
    if (active.first) {
        QuestData& entry = *active.second;
        // AddQuest refuses quests it holds or that are completed, not active ones, so a quest left
        // running by an earlier scene gets its card in this one.
        QuestManager::Instance->AddQuest(*entry.questISO);
        // The distance from the start of the list is the entry's index. For the third entry it is
        // 2, and the information card of entry 1, the quest before it, is shown again.
        const auto position = static_cast<size_t>(&entry - questList.data());
        if (position > 0 && questList[position - 1].questISO)
            QuestManager::Instance->AddInfo(*questList[position - 1].questISO);
        if (entry.questObject) entry.questObject->SetActive(true);
        entry.onQuestGive.Raise();
        AimPathGuide(entry);
        co_return;
    }
    // A fresh start leaves the path guide alone: each quest's giving event aims it.
    if (QuestData* entry = GetQuest()) Hand(*entry, false);
}

}  // namespace filiz
