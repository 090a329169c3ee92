#pragma once
// The bath's question: how long a shower should take. A wrong answer counts against the player and shows why;
// the first right answer pays 10 points and completes the quest 2 seconds later, and 5 seconds after that the
// energy scene is loaded, so that the points are in and the card has been read.
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace filiz {

class IsAnswerTrue;
class QuestGiver;
class QuestISO;

class Bath_QuestController : public engine::Component {
public:
    static constexpr int kPoints = 10;
    static constexpr float kCompletionDelay = 2;  ///< seconds of game time from the right answer
    static constexpr float kLoadDelay = 5;        ///< seconds of game time from the completion
    static constexpr const char* kNextScene = "EnergyScene";

    engine::Ref<filiz::QuestGiver> questGiver;  ///< the giver of the quest after the bath; the scene's when empty
    QuestISO* quest = nullptr;
    QuestISO* WrongAnswer = nullptr;                         ///< its card says why an answer was wrong
    engine::Ref<engine::RectTransform> canvasRectTransform;  ///< the points start here; own rectangle at start
    engine::Event<> OnQuestTrue;
    bool OneTime = true;

    /// An answer button was pressed.
    void IsQuestDone(const IsAnswerTrue& answer);
    /// The completion, then the energy scene.
    engine::Routine Invoker();

    void Start() override;
};

}  // namespace filiz
