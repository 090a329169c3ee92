// Green energy as a first-timer plays it: talk to Engineer Ece, read each of her lines and go on with Space or a
// tap on the card, guess her question wrong once, read why, answer again, and watch the field rise.
#include <algorithm>
#include <cctype>
#include <string>

#include "app/scripted_missions.h"
#include "app/scripted_player.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace filiz {
namespace {

constexpr const char* kScene = "EnergyScene";
constexpr const char* kDialogue = "Dialogue panel";
constexpr const char* kContinue = "Continue";
constexpr int kAnswers = 3;
constexpr int kMostLines = 12;        ///< more presses than that, and the talk does not end
constexpr double kReadSeconds = 0.8;  ///< a look at a line once it is all written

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

/// The answer that names the wind, in either language.
bool NamesTheWind(std::string words) {
    std::transform(words.begin(), words.end(), words.begin(), [](unsigned char c) { return std::tolower(c); });
    return words.find("wind") != std::string::npos || words.find("rüzg") != std::string::npos;
}

}  // namespace

bool PlayGreenEnergyMission(ScriptedPlayer& player, std::string& failure) {
    engine::World& world = player.world();
    player.Shot(kScene, "green_engineer");
    player.Use();
    if (!player.WaitFor(3, [&] { return player.Sees(kDialogue); })) {
        failure = "talking to the engineer showed no dialogue";
        return false;
    }
    // Each line is read once it is written out, then Space, or a tap on the card, goes on.
    for (int line = 0; player.Sees(kDialogue); ++line) {
        if (line == kMostLines) {
            failure = "the engineer's talk did not end";
            return false;
        }
        player.WaitFor(8, [&] { return player.Sees(kContinue) || !player.Sees(kDialogue); });
        if (line == 1) player.Shot(kScene, "green_talk");
        player.Wait(kReadSeconds);
        if (player.touch()) {
            player.Tap(kDialogue);
        } else {
            player.Press(engine::Key::Space);
        }
        player.Wait(0.2);
    }
    if (!player.WaitFor(3, [&] { return player.SeesReady(AnswerName(0)); })) {
        failure = "after the talk no question came";
        return false;
    }
    player.Wait(1.0);
    player.Shot(kScene, "green_question");
    int right = -1, wrong = -1;
    for (int i = 0; i < kAnswers; ++i) {
        if (NamesTheWind(AnswerWords(world, i)))
            right = i;
        else if (wrong < 0)
            wrong = i;
    }
    if (right < 0 || wrong < 0) {
        failure = "the question's answers do not read as expected";
        return false;
    }
    if (!player.Click(AnswerName(wrong))) {
        failure = "a wrong answer could not be pressed";
        return false;
    }
    player.Wait(1.5);
    player.Shot(kScene, "green_wrong");
    if (!player.Click(AnswerName(right))) {
        failure = "the right answer could not be pressed";
        return false;
    }
    player.Wait(0.5);
    player.Shot(kScene, "green_right");
    // The card goes, and the camera watches the panels rise and the turbine turn.
    if (!player.WaitFor(3, [&] { return !player.Sees(AnswerName(right)); })) {
        failure = "the question stayed after the right answer";
        return false;
    }
    player.Wait(2.0);
    player.Shot(kScene, "green_field");
    return true;
}

}  // namespace filiz
