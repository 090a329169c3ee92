#pragma once
// How the scripted player answers a question on an answer panel, as a child does: it reads the buttons' words,
// tries a wrong one first, reads its card, then presses the right one and watches the question go.
#include <functional>
#include <string>

namespace engine {
class World;
}

namespace filiz {

class ScriptedPlayer;

/// The name of the answer panel's button `i`, from 0.
[[nodiscard]] std::string AnswerName(int i);
/// The words on the button, as the eye reads them; empty when the button is not there.
[[nodiscard]] std::string AnswerWords(engine::World& world, int i);

/// Finds among the panel's `answers` buttons the one whose words `isRight` accepts and a wrong one; presses the
/// wrong one, then the right one, and waits for the question to go. Pictures `<shots>_wrong`, `_right` and, after
/// `settle` more seconds, `_done` of `scene`. False with the reason in `failure`.
bool AnswerWrongThenRight(ScriptedPlayer& player, const char* scene, int answers,
                          const std::function<bool(const std::string&)>& isRight, const std::string& shots,
                          double settle, std::string& failure);

}  // namespace filiz
