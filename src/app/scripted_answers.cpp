/*
 * Finds answer buttons by name and lets the caller's isRight judge the words read off them. Both
 * buttons are picked before the first press, so the panel must already be up. The first step that
 * fails sets failure and returns at once.
 */
#include "app/scripted_answers.h"

#include "app/scripted_player.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace filiz {

std::string AnswerName(int i) {
    // Names count from 1, indices from 0: i = 0 gives "Answer 1".
    return "Answer " + std::to_string(i + 1);
}

std::string AnswerWords(engine::World& world, int i) {
    engine::GameObject* button = world.Find(AnswerName(i));
    if (!button) return {};
    for (engine::Transform* child : button->transform().children())
        if (child->gameObject().name == "Words")
            if (auto* text = child->gameObject().GetComponent<engine::Text>()) return text->text;
    return {};
}

bool AnswerWrongThenRight(ScriptedPlayer& player, const char* scene, int answers,
                          const std::function<bool(const std::string&)>& isRight, const std::string& shots,
                          double settle, std::string& failure) {
    int right = -1, wrong = -1;
    for (int i = 0; i < answers; ++i) {
        // The last accepted button wins, but the first rejected one: with three answers and only
        // the second accepted, right = 1 and wrong = 0. A missing button reads as empty words and
        // goes through isRight too.
        if (isRight(AnswerWords(player.world(), i))) {
            right = i;
        } else if (wrong < 0) {
            wrong = i;
        }
    }
    if (right < 0 || wrong < 0) {
        failure = "the question's answers do not read as expected";
        return false;
    }
    // A first guess that is wrong, and its card.
    if (!player.Click(AnswerName(wrong))) {
        failure = "a wrong answer could not be pressed";
        return false;
    }
    player.CountWrongAnswer();
    player.Wait(1.5);
    player.Shot(scene, shots + "_wrong");
    // The right button has to be ready again before its press.
    if (!player.WaitFor(3, [&] { return player.SeesReady(AnswerName(right)); })) {
        failure = "after a wrong answer the right one cannot be pressed";
        return false;
    }
    if (!player.Click(AnswerName(right))) {
        failure = "the right answer could not be pressed";
        return false;
    }
    player.Wait(1.0);
    player.Shot(scene, shots + "_right");
    if (!player.WaitFor(4, [&] { return !player.Sees(AnswerName(right)); })) {
        failure = "the question stayed after the right answer";
        return false;
    }
    player.Wait(settle);
    player.Shot(scene, shots + "_done");
    return true;
}

}  // namespace filiz
