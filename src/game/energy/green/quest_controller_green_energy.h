#pragma once
// The green-energy question's answers. A wrong one counts against the player and shows why; the first right one
// raises OnQuestTrue, to which the scene ties the closing steps: the quest's completion, the delayed swap of
// objects, the rising panels, the turbine and the school.
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace filiz {

class IsAnswerTrue;
class QuestISO;

class QuestController_GreenEnergy : public engine::Component {
public:
    QuestISO* myQuest = nullptr;
    QuestISO* WrongAnswer = nullptr;                                ///< the card that says why an answer was wrong
    std::vector<engine::Ref<engine::GameObject>> OpenOnQuestDone;   ///< activated by the delayed swap
    std::vector<engine::Ref<engine::GameObject>> CloseOnQuestDone;  ///< deactivated by it, after the others
    engine::Event<> OnQuestTrue;                                    ///< raised by the first right answer only

    /// An answer button was pressed with its marker.
    void AmITrue(const IsAnswerTrue& answer);
    /// Completes the quest and gives the next one; once.
    void SetQuestDone();
    /// After `Delay` seconds of game time, activates OpenOnQuestDone, then deactivates CloseOnQuestDone.
    void SetAnimatorCloseAndWait(float Delay);

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    engine::Routine SwapAfter(float delay);

    bool answered_ = false;
    bool questDone_ = false;
};

}  // namespace filiz
