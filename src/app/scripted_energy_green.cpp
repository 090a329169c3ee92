// Green energy as a first-timer plays it: talk to Engineer Ece, read each of her lines and go on with Space or a
// tap on the card, guess her question wrong once, read why, answer again, and watch the field rise.
#include <algorithm>
#include <cctype>
#include <string>

#include "app/scripted_answers.h"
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

/// The answer that names the wind, in either language.
bool NamesTheWind(std::string words) {
    std::transform(words.begin(), words.end(), words.begin(), [](unsigned char c) { return std::tolower(c); });
    return words.find("wind") != std::string::npos || words.find("rüzg") != std::string::npos;
}

}  // namespace

bool PlayGreenEnergyMission(ScriptedPlayer& player, std::string& failure) {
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
    // The card goes after the right answer, and the camera watches the panels rise and the turbine turn.
    return AnswerWrongThenRight(player, kScene, kAnswers, NamesTheWind, "green", 2.0, failure);
}

}  // namespace filiz
