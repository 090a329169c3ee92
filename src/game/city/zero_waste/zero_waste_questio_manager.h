#pragma once
// The zero-waste house's quiz: each question offers its options on the panel's buttons; a right answer moves
// on to the next question and room, and the last one ends the run: the quest's card, the upload of the final
// result, the leaderboard and the way back to the main menu.
#include <string>
#include <vector>

#include "engine/locale/localization.h"
#include "engine/render/canvas_draw.h"
#include "engine/scene/component.h"

namespace filiz {

class EndGameScoreShower;
class HomeDoorInteraction;
class ObjectControllerZeroWaste;
class QuestISO;
class ZeroWasteOptions;

/// One option of a question.
struct ZeroWasteQuestionData {
    QuestISO* WrongAnswer = nullptr;  ///< its card says why this option is not the right one
    engine::LocalizedString Question;
    engine::TextureId Image = 0;
    bool isTrue = false;
};

/// One question: entry i of Questions goes on option button i.
struct DataHolderQuestion {
    std::string Area;  ///< a label for the designers
    std::vector<ZeroWasteQuestionData> Questions;
};

class ZeroWasteQuestioManager : public engine::Component {
public:
    /// The quiz that woke last.
    static engine::Ref<ZeroWasteQuestioManager> Instance;

    engine::Ref<EndGameScoreShower> shower;
    std::vector<engine::Ref<ZeroWasteOptions>> myOptions;  ///< in display order
    std::vector<DataHolderQuestion> QuestionDatas;
    engine::Ref<ObjectControllerZeroWaste> objectControllerZeroWaste;
    engine::Ref<HomeDoorInteraction> homeDoorInteraction;        ///< the door whose fade runs at the end
    engine::Ref<HomeDoorInteraction> secondHomeDoorInteraction;  ///< the door switched off at the end
    int currentQuestionIndex = 0;
    bool CanInteract = true;  ///< false from the quiz's end on
    QuestISO* myQuest = nullptr;

    /// Starts from the first question.
    void StartGame();
    /// The right option was chosen.
    void CheckQuestion();
    /// Fills the option buttons with the current question; buttons without an option of it are hidden.
    void ShowQuestion();

    void Awake() override;

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    void EndQuiz();
};

}  // namespace filiz
