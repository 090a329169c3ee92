#pragma once
// The quiz card of a mission: a question and two to four answers as large buttons. Each button carries an
// `IsAnswerTrue` marker that its click hands to the handler; after a choice the right and the chosen answers show
// by emoji as well as by colour, so that they read without colour too.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {
class Button;
class Text;
class World;
}  // namespace engine

namespace filiz {

class IsAnswerTrue;

struct MissionAnswer {
    std::string textKey;  ///< localization key of the answer
    bool isTrue = false;
};

struct MissionQuestion {
    std::string questionKey;             ///< localization key of the question
    std::vector<MissionAnswer> answers;  ///< two to four
};

/// Told which answer was clicked.
using AnswerHandler = std::function<void(IsAnswerTrue&)>;

struct MissionAnswerButton {
    engine::Button* button = nullptr;
    IsAnswerTrue* marker = nullptr;
    engine::Text* label = nullptr;
    engine::Text* mark = nullptr;  ///< the ✅ or ❌ shown once answered
};

struct MissionAnswerPanel {
    engine::GameObject* panel = nullptr;
    engine::Text* question = nullptr;
    std::vector<MissionAnswerButton> answers;
};

/// Fewest and most answers a card takes.
inline constexpr int kMinAnswers = 2;
inline constexpr int kMaxAnswers = 4;

/// Builds the card, shown, in the middle of `canvas`, a screen canvas laid out for 1280×720. Answers past the
/// fourth are dropped with a warning; fewer than two is refused with an error and gives an empty panel.
MissionAnswerPanel BuildMissionAnswerPanel(engine::World& world, engine::GameObject& canvas,
                                           const MissionQuestion& question, AnswerHandler onAnswer);

/// Shows which answer was right and, if another was chosen, marks it wrong; all buttons stop answering.
void RevealAnswers(MissionAnswerPanel& panel, const IsAnswerTrue& chosen);
/// Makes every button answer again and clears the marks, for another try.
void ResetAnswers(MissionAnswerPanel& panel);
/// A wrong answer that was chosen: its button turns the wrong colour with a cross and stops answering, while the
/// others stay open for another try.
void MarkWrongAnswer(const MissionAnswerPanel& panel, const IsAnswerTrue& chosen);
/// The right answer: its tick shows, and no button answers any more.
void MarkRightAnswer(const MissionAnswerPanel& panel);

}  // namespace filiz
