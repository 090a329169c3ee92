// The bath as a first-timer plays it: use the bath, turn its tap in the close-up, watch the tub fill, guess the
// question wrong once, read why, and answer again.
#include <string>

#include "app/scripted_answers.h"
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

    // A first guess that is too long, and its card, then five minutes; the close-up gives the child back.
    return AnswerWrongThenRight(player, kScene, kAnswers, SaysFiveMinutes, "bath", 0.5, failure);
}

}  // namespace filiz
