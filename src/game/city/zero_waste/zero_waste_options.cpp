/*
 * Turns a click on an option into progress or a penalty. Initialize stores the answer data that
 * the click handler connected in Start reads later, so one button can serve question after
 * question. A right click goes to the quiz manager, a wrong one to the run's counter and the quest
 * manager.
 */
#include "game/city/zero_waste/zero_waste_options.h"

#include "engine/scene/game_object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/accounts/nick_name_holder.h"
#include "game/city/zero_waste/zero_waste_questio_manager.h"
#include "game/quests/quest_manager.h"

namespace filiz {

void ZeroWasteOptions::Start() {
    myButton = engine::Ref<engine::Button>(gameObject().GetComponent<engine::Button>());
    if (engine::Button* button = myButton.Get()) click_ = button->onClick.Connect([this] { AmITrue(); });
}

void ZeroWasteOptions::Initialize(const ZeroWasteQuestionData& data) {
    if (engine::Text* label = myQuestionText.Get()) label->text = data.Question.GetLocalizedString();
    if (engine::UiImage* picture = myImage.Get()) picture->texture = data.Image;
    WrongAnswer = data.WrongAnswer;
    isTrue_ = data.isTrue;
}

void ZeroWasteOptions::AmITrue() {
    if (isTrue_) {
        // CheckQuestion may call Initialize on this same option, so isTrue_ and WrongAnswer can
        // already belong to the next question when it returns.
        if (ZeroWasteQuestioManager* quiz = ZeroWasteQuestioManager::Instance.Get()) quiz->CheckQuestion();
        return;
    }
    // Every wrong click counts, also after the quiz's end and on the same option again.
    if (NickNameHolder* run = NickNameHolder::Instance.Get()) run->TotalWrongQuestCount += 1;
    // An option without a card still adds to the count above.
    if (WrongAnswer && QuestManager::Instance) QuestManager::Instance->AddInfo(*WrongAnswer);
}

}  // namespace filiz
