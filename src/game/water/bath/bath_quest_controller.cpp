#include "game/water/bath/bath_quest_controller.h"

#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/accounts/nick_name_holder.h"
#include "game/core/cursor_keeper.h"
#include "game/core/floating_score_manager.h"
#include "game/core/scene_load_manager.h"
#include "game/quests/answer_marker.h"
#include "game/quests/quest_giver.h"
#include "game/quests/quest_manager.h"

namespace filiz {

void Bath_QuestController::Start() {
    if (!canvasRectTransform) canvasRectTransform = gameObject().GetComponent<engine::RectTransform>();
}

void Bath_QuestController::IsQuestDone(const IsAnswerTrue& answer) {
    if (!answer.isTrue) {
        // Counted every time, also after the right answer.
        if (NickNameHolder* run = NickNameHolder::Instance.Get()) run->TotalWrongQuestCount += 1;
        if (WrongAnswer && QuestManager::Instance) QuestManager::Instance->AddInfo(*WrongAnswer);
        return;
    }
    if (!OneTime) return;
    OneTime = false;
    if (FloatingScoreManager* score = FloatingScoreManager::Instance.Get()) {
        const engine::RectTransform* from = canvasRectTransform.Get();
        score->SpawnScoreEffectFromCanvas(from ? from->anchoredPosition : engine::Vec2(0), kPoints);
    }
    CursorKeeper::Of(world()).Settle();
    StartRoutine(Invoker());
}

engine::Routine Bath_QuestController::Invoker() {
    co_await engine::Seconds(kCompletionDelay);
    OnQuestTrue.Raise();
    if (quest && QuestManager::Instance) {
        QuestManager::Instance->RemoveQuest(*quest);
        QuestManager::Instance->AddInfo(*quest);
    }
    if (filiz::QuestGiver* giver = questGiver.Get() ? questGiver.Get() : filiz::QuestGiver::Instance.Get())
        giver->GiveQuest();
    // The scene changes only now: the points have arrived and the card has had its time to be read.
    co_await engine::Seconds(kLoadDelay);
    if (SceneLoadManager* loader = SceneLoadManager::Instance.Get()) {
        engine::Routine load = loader->LoadSceneRoutine(kNextScene);
        loader->StartRoutine(std::move(load));
    }
}

}  // namespace filiz
