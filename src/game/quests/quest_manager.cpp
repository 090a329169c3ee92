/*
 * Takes quests from free to running to completed and shows one information card at a time.
 * AddQuest sets the active flag, opens the card and starts a timer; RemoveQuest sets the completed
 * flag and takes the card away. The timer, currentQuest and currentQuestInfoGiven all follow the
 * quest added last, and AddInfo marks its fact as given so that the timer doesn't show it again.
 */
#include "game/quests/quest_manager.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/quests/quest_giver.h"
#include "game/quests/quest_panels.h"

namespace filiz {

engine::Ref<QuestManager> QuestManager::Instance;

namespace {

bool Holds(const std::vector<QuestISO*>& list, const QuestISO* quest) {
    return std::find(list.begin(), list.end(), quest) != list.end();
}

}  // namespace

void QuestManager::Awake() {
    if (!Instance) {
        Instance = this;
    } else if (Instance.Get() != this) {
        // The first manager keeps the place, and a later one asks for its own removal.
        world().Destroy(*this);
    }
    if (!questCanvasController) questCanvasController = world().FindObjectOfType<QuestCanvasController>();
    if (!infoCanvasController) infoCanvasController = world().FindObjectOfType<InfoCanvasController>();
}

void QuestManager::AddQuest(QuestISO& quest) {
    // Being active is no reason to refuse: the giver resumes a quest whose flag is still set from
    // an earlier scene.
    if (Holds(quests, &quest) || quest.isCompleted) return;
    quest.isActive = true;
    quests.push_back(&quest);
    questCanvasController->CreateQuest(quest);
    // Only the newest quest is timed. If a second one comes after 50 seconds, the first loses its
    // timer and the second gets the full InfoGiveTime.
    if (QuestInfoGiver) StopRoutine(QuestInfoGiver);
    currentQuest = &quest;
    currentQuestInfoGiven = false;
    QuestInfoGiver = StartRoutine(QuestionInfoGive());
}

engine::Routine QuestManager::QuestionInfoGive() {
    co_await engine::Seconds(InfoGiveTime);
    // The routine is about to end, so its handle is dropped and no later call tries to stop it.
    QuestInfoGiver = {};
    if (currentQuest && !currentQuestInfoGiven && currentQuest->isActive) AddInfo(*currentQuest);
}

void QuestManager::RemoveQuest(QuestISO& quest) {
    if (!Holds(quests, &quest)) return;
    quest.isActive = false;
    quest.isCompleted = true;
    std::erase(quests, &quest);
    questCanvasController->RemoveQuest(quest);
    if (currentQuest == &quest) {
        if (QuestInfoGiver) StopRoutine(QuestInfoGiver);
        QuestInfoGiver = {};
        currentQuest = nullptr;
        currentQuestInfoGiven = false;
    }
}

void QuestManager::AddInfo(QuestISO& info) {
    if (Holds(infos, &info)) return;
    // One information card at a time: the one shown makes way.
    while (!infos.empty()) RemoveInfo(*infos.front());
    infos.push_back(&info);
    infoCanvasController->CreateInfo(info);
    if (currentQuest == &info) currentQuestInfoGiven = true;
}

void QuestManager::RemoveInfo(QuestISO& info) {
    if (!Holds(infos, &info)) return;
    std::erase(infos, &info);
    infoCanvasController->RemoveQuest(info);
}

bool QuestManager::isQuestActive(const QuestISO& quest) const {
    return Holds(quests, &quest) && quest.isActive;
}

bool QuestManager::isAnyQuestActive() const {
    return std::any_of(quests.begin(), quests.end(), [](const QuestISO* q) { return q->isActive; });
}

void CompleteQuest(QuestISO& quest, QuestGiver* giver) {
    // Has to come before GiveQuest: the giver reads the completed flag set here, and a sequential
    // giver hands out nothing while this quest is still active.
    QuestManager::Instance->RemoveQuest(quest);
    QuestManager::Instance->AddInfo(quest);
    if (giver)
        giver->GiveQuest();
    else
        QuestGiver::Instance->GiveQuest();
}

}  // namespace filiz
