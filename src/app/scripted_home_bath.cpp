// The bath as a first-timer plays it: use the bath, turn its tap in the close-up, watch the tub fill, guess the
// question wrong once, read why, and answer again.
#include <string>

#include "app/scripted_missions.h"
#include "app/scripted_player.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace filiz {
namespace {

constexpr const char* kScene = "MainScene";
constexpr const char* kBack = "Back";
constexpr int kAnswers = 3;

std::string AnswerName(int i) {
    return "Answer " + std::to_string(i + 1);
}

/// The words on an answer's button, as the eye reads them.
std::string AnswerWords(engine::World& world, int i) {
    engine::GameObject* button = world.Find(AnswerName(i));
    if (!button) return {};
    for (engine::Transform* child : button->transform().children())
        if (child->gameObject().name == "Words")
            if (auto* text = child->gameObject().GetComponent<engine::Text>()) return text->text;
    return {};
}

/// Five minutes, in either language, begins with the figure.
bool SaysFiveMinutes(const std::string& words) {
    return words.rfind("5 ", 0) == 0;
}

}  // namespace

bool PlayBathMission(ScriptedPlayer& player, std::string& failure) {
    engine::World& world = player.world();
    player.Use();
    if (!player.WaitFor(3, [&] { return player.Sees(kBack); })) {
        failure = "using the bath opened no close-up";
        return false;
    }
    player.Wait(0.6);
    player.Shot(kScene, "bath_closeup");

    // The mixer on the tub's end: point at it where it shows, and press.
    engine::GameObject* tap = world.Find("Bath tap");
    if (!tap) {
        failure = "the close-up shows no tap";
        return false;
    }
    const auto at = player.ScreenPointOf(tap->transform().position() + engine::Vec3(0, 0.05f, 0));
    if (!at) {
        failure = "the bath's tap is out of the picture";
        return false;
    }
    player.PointAt(*at);
    player.PressAt(*at);
    if (!player.WaitFor(3, [&] { return player.SeesReady(AnswerName(0)); })) {
        failure = "the tap was pressed, but no question came";
        return false;
    }
    // A moment to watch the water run before reading the question.
    player.Wait(1.5);
    player.Shot(kScene, "bath_question");

    int right = -1, wrong = -1;
    for (int i = 0; i < kAnswers; ++i) {
        if (SaysFiveMinutes(AnswerWords(world, i)))
            right = i;
        else if (wrong < 0)
            wrong = i;
    }
    if (right < 0 || wrong < 0) {
        failure = "the question's answers do not read as expected";
        return false;
    }
    // A first guess that is too long, and its card.
    if (!player.Click(AnswerName(wrong))) {
        failure = "a wrong answer could not be pressed";
        return false;
    }
    player.Wait(1.5);
    player.Shot(kScene, "bath_wrong");
    if (!player.WaitFor(3, [&] { return player.SeesReady(AnswerName(right)); })) {
        failure = "after a wrong answer the right one cannot be pressed";
        return false;
    }
    if (!player.Click(AnswerName(right))) {
        failure = "the right answer could not be pressed";
        return false;
    }
    player.Wait(1.0);
    player.Shot(kScene, "bath_right");
    // The question goes, and the close-up gives the child back, once the quest is done.
    if (!player.WaitFor(4, [&] { return !player.Sees(AnswerName(right)); })) {
        failure = "the close-up stayed after the right answer";
        return false;
    }
    player.Wait(0.5);
    player.Shot(kScene, "bath_done");
    return true;
}

}  // namespace filiz
