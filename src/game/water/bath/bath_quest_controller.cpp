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

namespace {

engine::Routine LoadLater(engine::Ref<SceneLoadManager> loader, float seconds) {
    co_await engine::Seconds(seconds);
    if (!loader) co_return;
    engine::Routine load = loader->LoadSceneRoutine(Bath_QuestController::kNextScene);
    co_await load;
}

}  // namespace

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
    // The scene changes only after the points have arrived and the card has had its time. The wait runs on the
    // loader, which lives for the whole run, so that hiding the question at completion does not cancel it.
    if (SceneLoadManager* loader = SceneLoadManager::Instance.Get()) {
        engine::Routine later = LoadLater(engine::Ref<SceneLoadManager>(loader), kLoadDelay);
        loader->StartRoutine(std::move(later));
    }
}

}  // namespace filiz
