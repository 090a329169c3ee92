/*
 * Drives the quiz by a question index that moves forward with each right answer. StartGame resets
 * the index and ShowQuestion fills the option buttons from it; a right click comes back through
 * CheckQuestion, which shows the next question or runs EndQuiz. EndQuiz clears CanInteract, and
 * from then on CheckQuestion ignores clicks.
 */
#include "game/city/zero_waste/zero_waste_questio_manager.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/accounts/nick_name_holder.h"
#include "game/accounts/score_show_manager.h"
#include "game/city/zero_waste/end_game_score_shower.h"
#include "game/city/zero_waste/home_door_interaction.h"
#include "game/city/zero_waste/object_controller_zero_waste.h"
#include "game/city/zero_waste/zero_waste_options.h"
#include "game/quests/quest_manager.h"

namespace filiz {

engine::Ref<ZeroWasteQuestioManager> ZeroWasteQuestioManager::Instance;

void ZeroWasteQuestioManager::Awake() {
    Instance = engine::Ref<ZeroWasteQuestioManager>(this);
}

void ZeroWasteQuestioManager::ExposeMethods(engine::MethodList& methods) {
    methods.Add("StartGame", [this] { StartGame(); });
}

void ZeroWasteQuestioManager::StartGame() {
    currentQuestionIndex = 0;
    ShowQuestion();
}

void ZeroWasteQuestioManager::ShowQuestion() {
    // This also covers an empty QuestionDatas: StartGame then only logs and leaves the buttons as
    // they are.
    if (currentQuestionIndex < 0 || currentQuestionIndex >= static_cast<int>(QuestionDatas.size())) {
        engine::LogInfo("All questions completed!");
        return;
    }
    const DataHolderQuestion& question = QuestionDatas[currentQuestionIndex];
    for (std::size_t i = 0; i < myOptions.size(); ++i) {
        ZeroWasteOptions* option = myOptions[i].Get();
        if (!option) continue;
        // A question with fewer options than buttons hides the buttons it has nothing for.
        const bool has = i < question.Questions.size();
        option->gameObject().SetActive(has);
        if (has) option->Initialize(question.Questions[i]);
    }
}

void ZeroWasteQuestioManager::CheckQuestion() {
    if (!CanInteract) return;
    currentQuestionIndex += 1;
    // With 3 questions, the right answers take the index from 0 to 1 to 2; the third makes it 3,
    // which fails this test and ends the quiz.
    if (currentQuestionIndex < static_cast<int>(QuestionDatas.size())) {
        ShowQuestion();
        // The room changes only when another question follows, so the last room stays shown while
        // the quiz ends.
        if (ObjectControllerZeroWaste* rooms = objectControllerZeroWaste.Get()) rooms->SwitchNext();
        return;
    }
    EndQuiz();
}

void ZeroWasteQuestioManager::EndQuiz() {
    if (HomeDoorInteraction* second = secondHomeDoorInteraction.Get()) second->SetIsMissionActive(false);
    if (HomeDoorInteraction* door = homeDoorInteraction.Get()) {
        engine::Routine fade = door->FadeInOut(HomeDoorInteraction::kEnterFade);
        StartRoutine(std::move(fade));
    }
    if (myQuest && QuestManager::Instance) {
        QuestManager::Instance->AddInfo(*myQuest);
        QuestManager::Instance->RemoveQuest(*myQuest);
    }
    engine::Input& input = world().input();
    input.SetCursorLock(engine::CursorLockMode::Locked);
    input.SetCursorVisible(false);
    // Without this, another right click would raise the index again and run the whole ending a
    // second time.
    CanInteract = false;
    NickNameHolder* holder = NickNameHolder::Instance.Get();
    ScoreShowManager* board = ScoreShowManager::Instance.Get();
    // The finish time is set before the holder is passed to ShowScore, so the score display gets a
    // holder already updated.
    if (holder) holder->SetTotalFinishTime();
    if (board)
        if (EndGameScoreShower* end = shower.Get()) end->ShowScore(board, holder);
}

}  // namespace filiz
