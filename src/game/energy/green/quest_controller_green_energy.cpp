#include "game/energy/green/quest_controller_green_energy.h"

#include "engine/core/log.h"
#include "game/accounts/nick_name_holder.h"
#include "game/quests/answer_marker.h"
#include "game/quests/quest_manager.h"

namespace filiz {

void QuestController_GreenEnergy::AmITrue(const IsAnswerTrue& answer) {
    if (!answer.isTrue) {
        // Counted every time; without the run's record (a level started on its own) the card still shows.
        if (NickNameHolder* run = NickNameHolder::Instance.Get()) run->IncraseTotalWrongCount(1);
        if (!WrongAnswer) {
            engine::LogError("{}: no wrong-answer card is set.", DebugName());
            return;
        }
        QuestManager::Instance->AddInfo(*WrongAnswer);
        return;
    }
    // A second right answer (a double tap before the panel has closed) would run the closing steps and ask for
    // the next scene again.
    if (answered_) return;
    answered_ = true;
    OnQuestTrue.Raise();
}

void QuestController_GreenEnergy::SetQuestDone() {
    if (questDone_) return;
    if (!myQuest) {
        engine::LogError("{}: no quest is set, so it cannot complete.", DebugName());
        return;
    }
    questDone_ = true;
    CompleteQuest(*myQuest);
}

void QuestController_GreenEnergy::SetAnimatorCloseAndWait(float Delay) {
    StartRoutine(SwapAfter(Delay));
}

engine::Routine QuestController_GreenEnergy::SwapAfter(float delay) {
    co_await engine::Seconds(delay);
    for (const engine::Ref<engine::GameObject>& object : OpenOnQuestDone) object->SetActive(true);
    for (const engine::Ref<engine::GameObject>& object : CloseOnQuestDone) object->SetActive(false);
}

void QuestController_GreenEnergy::ExposeMethods(engine::MethodList& methods) {
    methods.Add("SetQuestDone", [this] { SetQuestDone(); });
    methods.Add("SetAnimatorCloseAndWait", [this](const engine::MethodArg& arg) {
        const float* seconds = std::get_if<float>(&arg);
        const int* whole = std::get_if<int>(&arg);
        SetAnimatorCloseAndWait(seconds ? *seconds : whole ? static_cast<float>(*whole) : 0.0f);
    });
}

}  // namespace filiz
